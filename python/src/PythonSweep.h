#pragma once

#include "RunsTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace junction::python {

// One swept setting as Python gives it: the setting (an index into the
// settings boxes) and the texts its box takes, in order, written with '.'.
struct TSweepValues {
    std::size_t Setting = 0;
    std::vector<std::string> Values;
};

// A sweep as junction-sim runs it: args is its command line without the
// sweeps (the initial texts, --ticks, --seeds or --seed-list, --detector,
// --jobs, ...). An axis whose values are FROM, FROM + STEP, ... TO is given
// to junction-sim's parser as --sweep; a grid of any other values becomes
// the same axes with those values. Returns the runs in grid order, the very
// rows of junction-sim's runs file. Raises sim::EUsageError for a refused
// command line, experiment::EExperimentError for a refused grid and
// ESettingText for a value or initial text that does not convert.
experiment::TRunsTable RunSweep(const std::vector<std::string>& args, const std::vector<TSweepValues>& axes);

// The rows of runs files, as junction-sim's --from-runs reads them.
experiment::TRunsTable ReadRuns(const std::vector<std::string>& paths);

}  // namespace junction::python
