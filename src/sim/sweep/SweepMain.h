#pragma once

#include "experiment/RunOptions.h"

#include <cstdio>
#include <string_view>

namespace junction::sim {

// A sweep, or the aggregate of runs files: checks the grid's values, the
// metric and the plot before any run, opens the outputs, runs the shard of
// the grid on the pool, then writes the runs file, the aggregate (to
// standard output when no output is named) and the plot. Progress goes to
// err while it is a terminal. Returns the exit status.
int RunSweep(const experiment::TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err);

}  // namespace junction::sim
