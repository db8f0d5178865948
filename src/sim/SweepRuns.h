#pragma once

#include "Grid.h"
#include "Options.h"
#include "RunsTable.h"
#include "Shard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace junction::sim {

// The runs of a sweep, each the very run that junction-sim makes of its
// settings and seed alone: a runner and a summary counter of its own, and
// nothing else shared between runs but the options they copy.

// The keys of the runs file after the settings and the seed: the summary's,
// in the order of SummaryFields, then those of the options' detectors, in
// their order (see RunFields).
std::vector<std::string> RunKeys(const TRunOptions& options);

// Those of RunKeys that hold numbers: all but the texts.
std::vector<std::string> NumericRunKeys(const TRunOptions& options);

// base with the run's five texts and seed: the options of the single run.
TRunOptions RunOptions(const TRunOptions& base, const experiment::TGridRun& run);

// Runs one run of the grid, measuring the options' detectors as a single
// run does, and returns its row.
experiment::TRunRow RunRow(const TRunOptions& base, const experiment::TGridRun& run);

// Runs the grid's runs [range.Begin, range.End) on jobs threads (0: one per
// hardware thread) and returns their rows in grid order, whatever the number
// of jobs; progress(done) as RunPool calls it.
std::vector<experiment::TRunRow> RunGrid(const TRunOptions& base, const experiment::TGrid& grid,
                                         experiment::TRunRange range, unsigned jobs,
                                         const std::function<void(std::uint64_t)>& progress = {});

// The grid that the options describe: the boxes' texts as the base, the
// sweeps, and the seeds (Seed alone when none are listed), with the boxes'
// decimal separator.
experiment::TGrid OptionsGrid(const TRunOptions& options);

}  // namespace junction::sim
