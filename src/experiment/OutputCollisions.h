#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace junction::experiment {

// The files a run names: each with the option that names it.
struct TRunFiles {
    std::vector<std::pair<std::string, std::string>> Outputs;  // "-" for standard output; empty when not asked
    std::vector<std::pair<std::string, std::string>> Inputs;   // the files it reads
    std::vector<std::string> Folders;                          // inputs that may be folders of runs files (--from-runs)
    std::string FramesDir;                                     // --frames, empty when not asked
    std::uint64_t Every = 1;                                   // the ticks apart of --frames' frames
    std::uint64_t Ticks = 0;                                   // the run's ticks
};

// Whether two outputs of a run would write one file, so that one of them
// would be lost: both to standard output; two paths that name one file,
// compared as resolved paths (".", "..", links followed) and, for files that
// exist, by their identity (device and inode), so that hard links and
// /dev/stdout count too; a path that names standard output while the summary
// or a CSV on "-" goes there; a path that names a frame that --frames
// writes, or the folder of --frames itself. Character devices (/dev/null, a
// terminal) lose nothing when written twice and are not compared by
// identity. No output may name a file that the run reads (the scenario
// file, a runs file of --from-runs or a list of them, the files of --resume),
// compared the same way, nor be a ".csv" file in a folder that --from-runs
// reads, which a second merge would read as a runs file. Returns the line
// that refuses the run, naming both options; nothing when they are all
// apart.
std::optional<std::string> OutputCollision(const TRunFiles& run);

}  // namespace junction::experiment
