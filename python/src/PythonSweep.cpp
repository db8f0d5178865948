/*
 * Runs grids of simulations for Python through the experiment code and returns the results as the
 * text of a runs file. RunSweep turns the axes into options and a grid, lets a pool fill one row
 * per run, and then writes the finished rows in grid order. The functions after it work on runs
 * that exist already: two pass them through the merge, with callbacks that collect text, and the
 * last sorts out a table's column names. No state is kept between calls.
 */
#include "PythonSweep.h"

#include "experiment/Aggregate.h"
#include "experiment/ExperimentError.h"
#include "experiment/Grid.h"
#include "experiment/RunPool.h"
#include "experiment/RunsMerge.h"
#include "experiment/RunsTable.h"
#include "run/SettingTexts.h"
#include "experiment/Shard.h"
#include "run/SweepAxis.h"
#include "PythonRun.h"
#include "experiment/RunOptions.h"
#include "experiment/SweepRuns.h"
#include "Version.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <exception>
#include <sstream>
#include <fstream>
#include <optional>
#include <system_error>
#include <string_view>

namespace junction::python {

namespace {

// The axis of junction-sim's --sweep that gives exactly these values, if any.
std::optional<TSweepAxis> ProgressionAxis(const TSweepValues& axis)
{
    if (axis.Values.empty())
        return std::nullopt;
    try {
        // The ends are the first and last value, and the step is the difference of the first two:
        // 10, 12.5, 15 gives 10 to 15 by 2.5. A single value is its own start and end, with a step
        // of 1.
        const std::string& from = axis.Values.front();
        const std::string& to = axis.Values.back();
        std::string step = "1";
        if (axis.Values.size() > 1) {
            double first = 0.0;
            double second = 0.0;
            const std::string& next = axis.Values[1];
            if (std::from_chars(from.data(), from.data() + from.size(), first).ec != std::errc()
                || std::from_chars(next.data(), next.data() + next.size(), second).ec != std::errc())
                return std::nullopt;
            step = ShortestDecimal(second - first);
        }
        TSweepAxis made = MakeSweepAxis(axis.Setting, from, to, step, "grid");
        // The axis counts only if it gives back the very same texts in the same order. Values such
        // as 10, 12, 15, or numbers spelt otherwise than MakeSweepAxis writes them, therefore stay
        // a plain list.
        if (made.Values == axis.Values)
            return made;
    } catch (const std::exception&) {
        // Not plain decimals, or not a progression.
    }
    return std::nullopt;
}

}  // namespace

TSweepResult RunSweep(const std::vector<std::string>& args, const std::vector<TSweepValues>& axes,
                      const TSweepPoll& poll)
{
    // This comes before anything else because a plain list of values is later described by its
    // front() and back(), which an empty one does not have.
    for (const TSweepValues& axis : axes)
        if (axis.Values.empty())
            throw experiment::EExperimentError("the grid's " + std::string(SettingKey(axis.Setting))
                                               + " has no values");
    std::vector<std::string> line = args;
    std::vector<std::optional<TSweepAxis>> progressions;
    bool allProgressions = true;
    for (const TSweepValues& axis : axes) {
        progressions.push_back(ProgressionAxis(axis));
        allProgressions = allProgressions && progressions.back().has_value();
    }
    // It is all or nothing: the sweeps go on the command line only when every axis is a
    // progression, each as NAME=FROM:TO:STEP. With a single plain list among them the parser sees
    // args alone, and the axes are put into the options afterwards.
    if (allProgressions)
        for (const auto& axis : progressions)
            line.push_back("--sweep=" + std::string(SettingOptionName(axis->Setting)) + "=" + axis->From
                           + ":" + axis->To + ":" + axis->Step);
    // The views point into the strings of line, so line must not change while they are in use.
    const std::vector<std::string_view> views(line.begin(), line.end());
    experiment::TRunOptions options = experiment::ParseOptions(views);
    if (!allProgressions) {
        // All axes are entered anew in the caller's order, progressions included, since none of
        // them went through the parser.
        options.Sweeps.clear();
        for (std::size_t i = 0; i < axes.size(); ++i) {
            if (progressions[i])
                options.Sweeps.push_back(*progressions[i]);
            else
                options.Sweeps.push_back(
                    {axes[i].Setting, axes[i].Values.front(), axes[i].Values.back(), "", axes[i].Values});
        }
    }
    const experiment::TGrid grid = experiment::OptionsGrid(options);
    // The texts are tried before the pool starts, so a value that does not convert is raised
    // before any run is made.
    if (const auto error = experiment::SweepTextError(options, grid))
        throw ESettingText(*error);
    const experiment::TRunsLayout layout = experiment::RunsLayout(options, grid);
    const experiment::TSweepIdentity identity = experiment::SweepIdentity(options, grid, ProjectVersion);
    TSweepResult result;
    result.Total = grid.RunCount();
    // Each run writes its own row and nothing else; a run not done stays
    // without its line.
    std::vector<experiment::TRunRow> rows(static_cast<std::size_t>(result.Total));
    std::vector<char> done(rows.size(), 0);
    // The workers read stop through RunRow while the polling sets it, hence the atomic. The count
    // of consumed runs and the time of the last poll are plain variables, so the callbacks that
    // touch them must stay on one thread.
    std::atomic<bool> stop{false};
    std::uint64_t consumed = 0;
    auto lastPoll = std::chrono::steady_clock::now();
    std::exception_ptr failure;
    // Passes on at most one poll per 100 ms: asked 40 ms after the last one it returns at once,
    // asked after 120 ms it calls poll. Without a poll nothing sets stop.
    const auto asked = [&](bool last) {
        const auto now = std::chrono::steady_clock::now();
        if (!poll || (!last && now - lastPoll < std::chrono::milliseconds(100)))
            return;
        lastPoll = now;
        if (!poll(consumed, result.Total))
            stop = true;
    };
    try {
        // The first callback makes a row, the second marks it done and counts it, and the third
        // polls and tells the pool whether to stop.
        experiment::OrderedRunPool(
            rows.size(), options.Jobs == 0 ? experiment::DefaultJobs() : options.Jobs, rows.size(),
            [&](std::uint64_t i, std::size_t) { rows[i] = experiment::RunRow(options, grid, i, &stop); },
            [&](std::uint64_t i, std::size_t) {
                done[i] = 1;
                ++consumed;
            },
            [&] {
                asked(false);
                return stop.load();
            });
    } catch (const experiment::ERunStopped&) {
        // The runs under way when the sweep was stopped.
    } catch (...) {
        // Anything but a stopped run is a failure: it is raised again below, and the rows made so
        // far are not returned.
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    // The closing poll skips the 100 ms wait, so even a very short sweep reports its final count.
    if (!stop)
        asked(true);
    result.Stopped = stop;
    result.Runs = experiment::RunsCsvHeader(layout);
    // Going by index puts the lines in grid order whatever order the runs ended in, and leaves out
    // rows that were never finished.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (done[i]) {
            result.Runs += experiment::RunsCsvLine(layout, identity, rows[i]);
            ++result.Done;
        }
    return result;
}

std::string ReadRuns(const std::vector<std::string>& paths, bool partial)
{
    if (paths.empty())
        throw experiment::EExperimentError("--from-runs: no runs file to read");
    std::string csv;
    experiment::TMergeSink sink;
    // Start writes the header and Row appends each record's line as the merge hands it over, not
    // formatted anew. The statistics per point are not needed here and are dropped.
    sink.Start = [&csv](const experiment::TRunsLayout& layout) { csv = experiment::RunsCsvHeader(layout); };
    sink.Point = [](experiment::TPointStatistics&&) {};
    sink.Row = [&csv](const experiment::TRunRow&, const std::string& line) { csv += line; };
    experiment::MergeRunsFiles(experiment::RunsSources(paths), partial, sink);
    return csv;
}

std::string AggregateRuns(const std::string& runs, const std::string& name, bool partial)
{
    std::istringstream input(runs);
    std::string csv;
    experiment::TRunsLayout layout;
    experiment::TMergeSink sink;
    // The layout is kept because the lines of each point are written with it, so Start must have
    // been called before the first Point.
    sink.Start = [&](const experiment::TRunsLayout& read) {
        layout = read;
        csv = experiment::AggregateLongCsvHeader(layout);
    };
    sink.Point = [&](experiment::TPointStatistics&& point) { csv += experiment::AggregateLongCsvLines(layout, point); };
    // The text is read from memory through the stream passed along with the "-" source, so no file
    // is needed.
    experiment::MergeRunsFiles({"-"}, partial, sink, {&input, name});
    return csv;
}

std::vector<std::string> RunsFileColumnsOf(const std::vector<std::string>& columns)
{
    const auto has = [&columns](const std::string& name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    // Starts from an empty layout and enters only the columns found in the table; RunsColumns then
    // puts them in a runs file's order.
    experiment::TRunsLayout layout;
    for (std::size_t s = 0; s < SettingCount; ++s)
        layout.TextColumns[s] = has(std::string(SettingKey(s)) + "_text");
    // The figures' keys: the summary's, and those of detectors, in the order
    // the columns have them.
    const std::vector<std::string> summary = experiment::RunKeys(experiment::TRunOptions{});
    for (const std::string& name : columns) {
        // Both ends of the name must fit: detector_1_passages is a figure, while a caller's own
        // detector_note is not.
        const bool detector = name.starts_with("detector_")
                              && (name.ends_with("_passages") || name.ends_with("_flow_per_hour")
                                  || name.ends_with("_mean_speed_kmh"));
        if (detector || std::find(summary.begin(), summary.end(), name) != summary.end())
            layout.Keys.push_back(name);
    }
    return experiment::RunsColumns(layout);
}

}  // namespace junction::python
