#include "PythonSweep.h"

#include "experiment/Aggregate.h"
#include "experiment/ExperimentError.h"
#include "experiment/Grid.h"
#include "experiment/RunPool.h"
#include "experiment/RunsTable.h"
#include "run/SettingTexts.h"
#include "experiment/Shard.h"
#include "run/SweepAxis.h"
#include "PythonRun.h"
#include "sim/options/Options.h"
#include "sim/sweep/SweepRuns.h"
#include "Version.h"

#include <charconv>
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
        if (made.Values == axis.Values)
            return made;
    } catch (const std::exception&) {
        // Not plain decimals, or not a progression.
    }
    return std::nullopt;
}

}  // namespace

std::string RunSweep(const std::vector<std::string>& args, const std::vector<TSweepValues>& axes)
{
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
    if (allProgressions)
        for (const auto& axis : progressions)
            line.push_back("--sweep=" + std::string(SettingOptionName(axis->Setting)) + "=" + axis->From
                           + ":" + axis->To + ":" + axis->Step);
    const std::vector<std::string_view> views(line.begin(), line.end());
    sim::TRunOptions options = sim::ParseOptions(views);
    if (!allProgressions) {
        options.Sweeps.clear();
        for (std::size_t i = 0; i < axes.size(); ++i) {
            if (progressions[i])
                options.Sweeps.push_back(*progressions[i]);
            else
                options.Sweeps.push_back(
                    {axes[i].Setting, axes[i].Values.front(), axes[i].Values.back(), "", axes[i].Values});
        }
    }
    const experiment::TGrid grid = sim::OptionsGrid(options);
    if (const auto error = grid.ValueError())
        throw ESettingText(*error);
    if (const auto error = sim::InitialTextError(sim::RunOptions(options, grid.Run(0))))
        throw ESettingText(*error);
    const experiment::TRunsLayout layout = sim::RunsLayout(options, grid);
    const experiment::TSweepIdentity identity = sim::SweepIdentity(options, grid, ProjectVersion);
    // Each run writes its own row and nothing else.
    std::vector<experiment::TRunRow> rows(grid.RunCount());
    experiment::RunPool(rows.size(), options.Jobs == 0 ? experiment::DefaultJobs() : options.Jobs,
                        [&](std::uint64_t i) { rows[i] = sim::RunRow(options, grid, i); });
    std::string csv = experiment::RunsCsvHeader(layout);
    for (const experiment::TRunRow& row : rows)
        csv += experiment::RunsCsvLine(layout, identity, row);
    return csv;
}

std::string ReadRuns(const std::vector<std::string>& paths)
{
    std::string csv;
    std::optional<experiment::TRunsLayout> layout;
    std::string first;
    for (const std::string& path : experiment::RunsSources(paths)) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw experiment::EExperimentError(path + ": cannot be read");
        experiment::TRunsReader reader(file, path);
        if (!layout) {
            layout = reader.Layout();
            first = path;
            csv = experiment::RunsCsvHeader(*layout);
        } else if (reader.Layout() != *layout) {
            throw experiment::EExperimentError(path + ": its columns differ from those of " + first);
        }
        experiment::TRunRow row;
        experiment::TSweepIdentity identity;
        std::string line;
        while (reader.Next(row, identity, &line))
            csv += line;
    }
    return csv;
}

std::string AggregateRuns(const std::string& runs)
{
    const experiment::TRunsTable table = experiment::ParseRunsCsv(runs, "runs");
    const std::uint64_t seeds = table.Identities.empty() ? 1 : table.Identities.front().Seeds;
    return experiment::AggregateLongCsv(experiment::Aggregate(table, seeds, true));
}

}  // namespace junction::python
