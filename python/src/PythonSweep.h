#pragma once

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
// the same axes with those values. Returns the runs file that junction-sim
// writes of the sweep (--runs), its header and a line per run in grid order,
// written by junction-sim's writer. Raises sim::EUsageError for a refused
// command line, experiment::EExperimentError for a refused grid and
// ESettingText for a value or initial text that does not convert.
std::string RunSweep(const std::vector<std::string>& args, const std::vector<TSweepValues>& axes);

// Runs files (of one sweep, or of its shards) read as junction-sim's
// --from-runs reads them, as one runs file: the header once, then every
// record as its file holds it. Raises experiment::EExperimentError naming
// the file and line of a fault, and for files of other columns.
std::string ReadRuns(const std::vector<std::string>& paths);

// The tidy long aggregate (junction-sim's --aggregate-long) of a runs file's
// text, points that lack some of their seeds included.
std::string AggregateRuns(const std::string& runs);

}  // namespace junction::python
