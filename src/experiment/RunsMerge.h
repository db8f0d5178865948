#pragma once

#include "experiment/Aggregate.h"
#include "experiment/RunsTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace junction::experiment {

// The runs files of one sweep merged: the aggregate of their runs, in grid
// order whatever the order of the files and of the rows in them.
struct TMergedRuns {
    TAggregate Aggregate;
    TSweepIdentity Identity;    // the sweep's, as its rows carry it
    std::uint64_t Present = 0;  // runs read
    std::string Missing;        // empty when every run is there; else what lacks, for messages
};

// Reads the sources (files, "-" for standard input) one record at a time.
// Refuses, with EExperimentError naming two files and what differs, files
// whose columns differ, and rows of another sweep (another identity),
// naming the first of the identity's items that differs; refuses a run that
// is there twice (how many, the first few and their files), and a sweep
// whose runs are not all there (how many lack, the first few stretches of
// them) unless partial is set, when the points present are aggregated over
// the runs they have and Missing says what lacks. A source without rows
// (a header-only shard) adds no run and changes no column.
//
// With a sink, Start gets the columns once the first file's header is read,
// and every point goes to Point as soon as it is done (see TAggregator)
// rather than into the result's aggregate.
// Row, when given, gets every row taken (none twice), with its line as the
// file holds it, in the order read.
struct TMergeSink {
    std::function<void(const TRunsLayout& layout)> Start;
    TAggregator::TEmit Point;
    std::function<void(const TRunRow& row, const std::string& line)> Row;
};
// What "-" reads, when not standard input (a caller's text), and its name
// in messages.
struct TMergeInput {
    std::istream* Stream = nullptr;
    std::string Name = "standard input";
};
TMergedRuns MergeRunsFiles(const std::vector<std::string>& sources, bool partial, const TMergeSink& sink = {},
                           const TMergeInput& input = {});

// "runs 30..39, 52 and 70..79" of the sorted indices, the first few
// stretches, then "and N more".
std::string RunStretches(const std::vector<std::uint64_t>& sorted, std::size_t most = 5);

}  // namespace junction::experiment
