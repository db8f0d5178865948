#pragma once

#include "experiment/Aggregate.h"
#include "experiment/RunsTable.h"
#include "experiment/RunOptions.h"
#include "sim/outputs/OutputFile.h"
#include "sim/outputs/Provenance.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace junction::sim {

// Writes text whole into file.
void Write(TOutputFile& file, const std::string& text);

// An output written whole or not at all, even to a stream: a file is written
// under its temporary name as it comes (see TOutputFile), while what goes to
// standard output, a device or a pipe waits in an unnamed temporary file and
// goes there only at Commit, so that an interrupted or refused sweep or merge
// writes nothing there, and the memory stays that of a few blocks.
class TWholeOutput {
public:
    // Opens the output as TOutputFile does; raises EOutputError.
    TWholeOutput(const std::string& path, std::FILE* out);
    TWholeOutput(const TWholeOutput&) = delete;
    TWholeOutput& operator=(const TWholeOutput&) = delete;
    ~TWholeOutput();

    void Write(const std::string& text);
    void Commit();

private:
    std::string Path;
    TOutputFile File;
    std::FILE* Spool = nullptr;  // for a stream
};

// The aggregate's outputs of a sweep or a merge: the wide CSV (to standard
// output when nothing else is asked for), the long one and the plot, opened
// before the work and written point by point as the points are done, each
// whole or not at all (see TWholeOutput).
class TAggregateOutputs {
public:
    // runsFile: the sweep writes a runs file, so that the wide CSV is no
    // longer the default output. Raises EOutputError naming a file that
    // cannot be opened.
    TAggregateOutputs(const experiment::TRunOptions& options, std::FILE* out, bool runsFile);

    // The columns, before the first point; refuses a metric that is not one.
    void Start(const experiment::TRunsLayout& layout);

    void Add(experiment::TPointStatistics&& point);

    // Draws the plot, then names the files; a plot that cannot be drawn
    // leaves them all unwritten and is returned as one line.
    std::string Finish(const TProvenance& provenance);

    const experiment::TAggregate& Plot() const { return Plotted; }

private:
    std::string Metric;
    std::unique_ptr<TWholeOutput> Wide;
    std::unique_ptr<TWholeOutput> Long;
    std::string PlotPath;
    experiment::TAggregate Plotted;  // the points, kept for the plot alone
};

}  // namespace junction::sim
