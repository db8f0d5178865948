#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace junction::python {

// One swept setting as Python gives it: the setting (an index into the
// settings boxes) and the texts its box takes, in order, written with '.'.
struct TSweepValues {
    std::size_t Setting = 0;
    std::vector<std::string> Values;
};

// What a sweep ran: the runs file that junction-sim writes of it (--runs),
// its header and a line per run in grid order, of every run or, when it was
// stopped, of the runs that finished.
struct TSweepResult {
    std::string Runs;
    std::uint64_t Done = 0;   // runs in Runs
    std::uint64_t Total = 0;  // runs of the sweep
    bool Stopped = false;     // poll said stop before every run was done
};

// Asked on the calling thread about every 0.1 s while a sweep's runs go,
// and once at the end, with the runs done and of the sweep; false stops the
// sweep: no further run starts, the running ones stop at their next tick,
// and the sweep returns the runs done.
using TSweepPoll = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// A sweep as junction-sim runs it: args is its command line without the
// sweeps (the initial texts, --ticks, --seeds or --seed-list, --detector,
// --jobs, ...). An axis whose values are FROM, FROM + STEP, ... TO is given
// to junction-sim's parser as --sweep; a grid of any other values becomes
// the same axes with those values. The lines are junction-sim's writer's.
// Raises experiment::EUsageError for a refused command line,
// experiment::EExperimentError for a refused grid and ESettingText for a
// value or initial text that does not convert; what poll raises, once the
// runs under way have stopped.
TSweepResult RunSweep(const std::vector<std::string>& args, const std::vector<TSweepValues>& axes,
                      const TSweepPoll& poll = {});

// Runs files (of one sweep, or of its shards) read by junction-sim's merge
// (--from-runs), with every check it makes, as one runs file: the header
// once, then every run's record as its file holds it, the files in the
// order the merge reads them. partial: --allow-partial. Raises
// experiment::EExperimentError with the merge's words.
std::string ReadRuns(const std::vector<std::string>& paths, bool partial);

// The tidy long aggregate (junction-sim's --aggregate-long) of a runs file's
// text, read as the merge reads a runs file (name: its name in messages).
std::string AggregateRuns(const std::string& runs, const std::string& name, bool partial);

// Of columns (a table's names), those of a runs file, in a runs file's
// order: the fixed ones, the settings' text columns, the summary's and
// detectors' figures, the identity's; the others are a caller's own.
std::vector<std::string> RunsFileColumnsOf(const std::vector<std::string>& columns);

}  // namespace junction::python
