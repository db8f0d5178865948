#pragma once

#include "experiment/Grid.h"
#include "experiment/RunsTable.h"
#include "experiment/Shard.h"
#include "experiment/RunOptions.h"
#include "measure/Measurements.h"
#include "run/TickObserver.h"

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// The runs of a sweep, each the very run that junction-sim makes of its
// settings and start alone: a runner and a summary counter of its own, and
// nothing else shared between runs but the options they copy.

// The keys of the runs file after the settings, the seed and the start: the
// summary's, in the order of SummaryFields, then those of the options'
// detectors, in their order (see RunFields), except that the runs file
// holds the share of turning cars as turning_percent (per cent, as the turn
// setting is) and leaves out cars_per_hour_text (the display's text, whose
// number cars_per_hour is).
std::vector<std::string> RunKeys(const TRunOptions& options);

// The runs file's columns of the sweep: its keys, and a SETTING_text column
// for each setting whose typed text somewhere in the grid is not the plain
// number it gives (a ',' typed for the point, say).
experiment::TRunsLayout RunsLayout(const TRunOptions& options, const experiment::TGrid& grid);

// What defines the sweep's runs, as every row carries it; the hash covers
// the grid, the seeds, the ticks, the field, the tick's length, the clock's
// start, the decimal separator, the timeline, the detectors and version.
experiment::TSweepIdentity SweepIdentity(const TRunOptions& options, const experiment::TGrid& grid,
                                         std::string_view version);

// base with the run's five texts and the start of its seed: the options of
// the single run that `junction-sim --seed START` with those texts makes.
TRunOptions RunOptions(const TRunOptions& base, const experiment::TGridRun& run);

// The first text of the sweep that does not convert: a value of the grid,
// else a text that no axis sweeps, in the words of the grid or of
// InitialTextError; nothing when all convert.
std::optional<std::string> SweepTextError(const TRunOptions& options, const experiment::TGrid& grid);

// A run given up because its sweep was stopped (see RunRow).
class ERunStopped : public std::runtime_error {
public:
    ERunStopped() : std::runtime_error("the sweep was stopped") {}
};

// The files that one run of a sweep writes beside its row (junction-sim's
// --runs-series-dir and --runs-passages-dir), as their writer makes them.
class TRunFileWriters {
public:
    virtual ~TRunFileWriters() = default;
    // Told every tick after the run's measurements, in this order.
    virtual std::vector<TTickObserver*> Writers() = 0;
    // After the run's last tick: the files get their names.
    virtual void Commit() = 0;
};

// Makes the writers of the files of run i of runs, over its measurements:
// with the road's figures where options ask for a series, else the
// detectors' (null when there are none).
using TRunFilesMaker = std::function<std::unique_ptr<TRunFileWriters>(
    const TRunOptions& options, std::uint64_t i, std::uint64_t runs, const measure::TMeasurements* measured)>;

// Runs run i of the grid, measuring the options' detectors as a single run
// does, and returns its row. With stop, the run looks at it after every tick
// and gives up, raising ERunStopped, once it is set. The run's own files,
// when the options ask for them, are written by the writers that files
// makes; without it, such options raise std::invalid_argument.
experiment::TRunRow RunRow(const TRunOptions& base, const experiment::TGrid& grid, std::uint64_t i,
                           const std::atomic<bool>* stop = nullptr, const TRunFilesMaker& files = {});

// Runs the grid's runs [range.Begin, range.End) on jobs threads (0: one per
// hardware thread) and returns their rows in grid order, whatever the number
// of jobs: all in memory, for the benchmarks and small sweeps; junction-sim
// streams them instead.
std::vector<experiment::TRunRow> RunGrid(const TRunOptions& base, const experiment::TGrid& grid,
                                         experiment::TRunRange range, unsigned jobs);

// The grid that the options describe: the boxes' texts as the base, the
// sweeps, and the seeds (Seed alone when none are listed), with the boxes'
// decimal separator.
experiment::TGrid OptionsGrid(const TRunOptions& options);

}  // namespace junction::experiment
