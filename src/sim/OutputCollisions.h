#pragma once

#include "Options.h"

#include <optional>
#include <string>

namespace junction::sim {

// Whether two outputs of a run would write one file, so that one of them
// would be lost: both to standard output; two paths that name one file,
// compared as resolved paths (".", "..", links followed) and, for files that
// exist, by their identity (device and inode), so that hard links and
// /dev/stdout count too; a path that names standard output while the summary
// or a CSV on "-" goes there; a path that names a frame that --frames
// writes, or the folder of --frames itself. Character devices (/dev/null, a
// terminal) lose nothing when written twice and are not compared by
// identity. No output may name a file that the run reads (the scenario
// file, a runs file of --from-runs), compared the same way. Returns the line
// that refuses the run, naming both options; nothing when they are all
// apart.
std::optional<std::string> OutputCollision(const TRunOptions& options);

}  // namespace junction::sim
