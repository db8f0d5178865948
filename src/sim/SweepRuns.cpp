/*
 * Turns a sweep's options into a grid and each run of the grid into a row of values. OptionsGrid
 * builds the grid, RunGrid spreads its runs over threads, and RunRow makes one run from its own
 * copy of the options. Keys and values both come from RunFields, the keys from a blank summary and
 * the values from the real one, so a row's values match RunKeys by position.
 */
#include "SweepRuns.h"

#include "MeasureWriters.h"
#include "RunFields.h"
#include "RunPool.h"
#include "Runner.h"
#include "SettingTexts.h"
#include "Summary.h"

#include <QVariant>

#include <charconv>
#include <optional>

namespace junction::sim {

namespace {

// A JSON value that is neither text nor number, such as null, becomes a default TRunValue.
// Integers are tested for apart, because isDouble holds for them too and a trip through double
// would lose digits beyond 2^53.
experiment::TRunValue RunValue(const QJsonValue& value)
{
    using TKind = experiment::TRunValue::TKind;
    if (value.isString())
        return {TKind::Text, value.toString().toStdString()};
    if (!value.isDouble())
        return {};
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return {TKind::Number, std::to_string(value.toInteger())};
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble()).ptr;
    return {TKind::Number, std::string(buffer, end)};
}

// The summary of a run that counted nothing, with an entry for each of the
// options' detectors: the shape of every run's row.
TSummary BlankSummary(const TRunOptions& options)
{
    TSummary summary;
    summary.Detectors.resize(options.Detectors.size());
    return summary;
}

}  // namespace

std::vector<std::string> RunKeys(const TRunOptions& options)
{
    std::vector<std::string> keys;
    for (const TRunField& field : RunFields(BlankSummary(options), options.Detectors))
        keys.push_back(field.Key);
    return keys;
}

// Judges by the blank summary, where a figure that has no value yet is null. Null is not a string,
// so its key is kept as numeric.
std::vector<std::string> NumericRunKeys(const TRunOptions& options)
{
    std::vector<std::string> keys;
    for (const TRunField& field : RunFields(BlankSummary(options), options.Detectors))
        if (!field.Value.isString())
            keys.push_back(field.Key);
    return keys;
}

// The run's texts are matched to boxes by index, so run.Texts must be in the order of
// SettingBoxes.
TRunOptions RunOptions(const TRunOptions& base, const experiment::TGridRun& run)
{
    TRunOptions options = base;
    for (std::size_t i = 0; i < experiment::SettingCount; ++i)
        options.InitialBoxes.SetText(experiment::SettingBoxes[i], run.Texts[i]);
    options.Seed = run.Seed;
    return options;
}

experiment::TRunRow RunRow(const TRunOptions& base, const experiment::TGridRun& run)
{
    const TRunOptions options = RunOptions(base, run);
    TRunner runner(options);
    // The detectors are measured as a single run measures them, told each
    // tick before the counter; the road's figures are for outputs that a
    // sweep does not write.
    std::optional<TMeasurements> measurements;
    if (!options.Detectors.empty()) {
        measurements.emplace(DetectorOptions(options), false);
        runner.AddObserver(*measurements);
    }
    TSummaryCounter counter(options.TickMs);
    runner.AddObserver(counter);
    runner.Run(options.Ticks);
    runner.Finish();
    // The summary is taken after Finish, when the counts and the boxes' last texts are final.
    // Detector results are filled in separately, since the counter does not measure them.
    TSummary summary = counter.Summary(runner.Boxes());
    if (measurements)
        summary.Detectors = DetectorSummaries(*measurements, summary.Ticks);
    experiment::TRunRow row{run.Texts, run.Seed, {}};
    for (const TRunField& field : RunFields(summary, options.Detectors))
        row.Values.push_back(RunValue(field.Value));
    return row;
}

std::vector<experiment::TRunRow> RunGrid(const TRunOptions& base, const experiment::TGrid& grid,
                                         experiment::TRunRange range, unsigned jobs,
                                         const std::function<void(std::uint64_t)>& progress)
{
    // All rows exist before the threads start, so each can write its element without a lock;
    // growing the vector during the runs would break that. With the range [10, 15), i = 2 is run
    // 12 of the grid and lands in rows[2].
    std::vector<experiment::TRunRow> rows(range.End - range.Begin);
    // Each run writes its own row and nothing else.
    experiment::RunPool(
        rows.size(), jobs == 0 ? experiment::DefaultJobs() : jobs,
        [&](std::uint64_t i) { rows[i] = RunRow(base, grid.Run(range.Begin + i)); }, progress);
    return rows;
}

experiment::TGrid OptionsGrid(const TRunOptions& options)
{
    experiment::TSettingTexts base;
    for (std::size_t i = 0; i < experiment::SettingCount; ++i)
        base[i] = InitialText(options, experiment::SettingBoxes[i]);
    // A list of seeds replaces options.Seed; it is not added to it.
    return experiment::TGrid(base, options.Sweeps, options.Seeds.value_or(std::vector<std::uint32_t>{options.Seed}),
                             options.InitialBoxes.Separator);
}

}  // namespace junction::sim
