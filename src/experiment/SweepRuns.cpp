/*
 * Runs the points of a sweep's grid and turns each run into a row of the runs file. OptionsGrid
 * builds the grid from the options; RunsLayout and SweepIdentity then describe the whole sweep
 * without running it, and RunRow runs one index of the grid, which RunGrid does for a range on
 * several threads. The header's keys and a row's values both come from RunsFileFields, which keeps
 * them in step. The base options are shared by the runs and never changed: each run works on its
 * own copy.
 */
#include "experiment/SweepRuns.h"

#include "run/DecimalSeparator.h"
#include "experiment/RunPool.h"
#include "experiment/Seeds.h"
#include "run/SettingTexts.h"
#include "experiment/RunFields.h"
#include "experiment/RunSummary.h"
#include "experiment/RunOptions.h"
#include "measure/Measurements.h"
#include "run/ModelRun.h"

#include <QCryptographicHash>
#include <QVariant>

#include <charconv>
#include <memory>
#include <optional>
#include <utility>

namespace junction::experiment {

namespace {

// The shortest decimal text that reads back to the same double, with a '.' whatever the locale.
// Such a text takes at most 24 characters, so the buffer cannot run out and the error code is not
// looked at.
std::string Shortest(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

experiment::TRunValue RunValue(const QJsonValue& value)
{
    using TKind = experiment::TRunValue::TKind;
    if (value.isString())
        return {TKind::Text, value.toString().toStdString()};
    if (!value.isDouble())
        return {};
    // A value held as an integer is written with all its digits. Through Shortest, 100000 would
    // become "1e+05", which is not the plain whole number that a count column must hold.
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return {TKind::Number, std::to_string(value.toInteger())};
    return {TKind::Number, Shortest(value.toDouble())};
}

// The summary of a run that counted nothing, with an entry for each of the
// options' detectors: the shape of every run's row.
TSummary BlankSummary(const TRunOptions& options)
{
    TSummary summary;
    summary.Detectors.resize(options.Detectors.size());
    return summary;
}

// A run's fields as the runs file holds them (see RunKeys).
std::vector<TRunField> RunsFileFields(const TSummary& summary, const std::vector<measure::TDetectorPlace>& places)
{
    std::vector<TRunField> fields;
    for (TRunField& field : RunFields(summary, places)) {
        if (field.Key == "cars_per_hour_text")
            continue;
        if (field.Key == "turning_share") {
            // The share becomes a percentage, 0.25 giving 25. The key changes even when the value
            // is null, so that the column's name does not depend on the run.
            field.Key = "turning_percent";
            if (field.Value.isDouble())
                field.Value = field.Value.toDouble() * 100.0;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

// Gets the keys from a blank summary, without running anything. This relies on RunFields giving
// the same keys in the same order whatever was counted.
std::vector<std::string> RunKeys(const TRunOptions& options)
{
    std::vector<std::string> keys;
    for (const TRunField& field : RunsFileFields(BlankSummary(options), options.Detectors))
        keys.push_back(field.Key);
    return keys;
}

// Looks at the values of the whole grid and not of one shard, so that all shards of a sweep write
// the same header and their files can be joined.
experiment::TRunsLayout RunsLayout(const TRunOptions& options, const experiment::TGrid& grid)
{
    experiment::TRunsLayout layout;
    layout.Keys = RunKeys(options);
    const std::string& separator = options.InitialBoxes.Separator;
    const TSettingTexts base = grid.PointTexts(0);
    // A null entry marks a setting that no axis sweeps; its text at point 0 then holds for the
    // whole grid.
    std::array<const TSweepAxis*, SettingCount> axes{};
    for (const TSweepAxis& axis : grid.Axes())
        axes[axis.Setting] = &axis;
    for (std::size_t s = 0; s < SettingCount; ++s) {
        // With ',' as the separator, "12,5" has the number "12.5" and differs, while "12" is its
        // own number and needs no text column.
        const auto differs = [&](const std::string& text) { return SettingNumber(s, text, separator) != text; };
        if (!axes[s])
            layout.TextColumns[s] = differs(base[s]);
        else
            for (const std::string& value : axes[s]->Values)
                if (differs(WithSeparator(value, separator))) {
                    // One differing value is enough, since the column is there for all rows or for
                    // none.
                    layout.TextColumns[s] = true;
                    break;
                }
    }
    return layout;
}

experiment::TSweepIdentity SweepIdentity(const TRunOptions& options, const experiment::TGrid& grid,
                                         std::string_view version)
{
    experiment::TSweepIdentity identity;
    identity.Runs = grid.RunCount();
    identity.Seeds = grid.SeedList().size();
    identity.TickMs = options.TickMs;
    identity.Width = options.Width;
    identity.Height = options.Height;
    identity.ClockStart = options.ClockStart;
    identity.Version = std::string(version);

    // Every item as "name=value\n", lists item by item, hashed.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The names, the order of the calls and the form of each value are all part of the hash.
    // Changing any of them gives the same sweep another identity, which no longer matches runs
    // files already written.
    const auto add = [&hash](std::string_view name, std::string_view value) {
        hash.addData(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        hash.addData(QByteArrayView("=", 1));
        hash.addData(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
        hash.addData(QByteArrayView("\n", 1));
    };
    add("version", identity.Version);
    const TSettingTexts base = grid.PointTexts(0);
    for (std::size_t s = 0; s < SettingCount; ++s)
        add(SettingKey(s), base[s]);
    for (const TSweepAxis& axis : grid.Axes())
        add("sweep", std::string(SettingOptionName(axis.Setting)) + "=" + axis.From + ":" + axis.To + ":" + axis.Step);
    // The seeds count in the order given: "3,7," and "7,3," are different sweeps, as their runs
    // have different indices.
    std::string seeds;
    for (std::uint32_t seed : grid.SeedList())
        seeds += std::to_string(seed) + ",";
    add("seeds", seeds);
    add("ticks", std::to_string(options.Ticks));
    // The identity's other fields must be filled in by now; Sweep itself is still empty and is set
    // from the finished hash.
    for (const auto& [name, value] : experiment::IdentityItems(identity))
        add(name, value);
    add("decimal_separator", options.InitialBoxes.Separator);
    for (const TSetCommand& set : options.Sets)
        add("set", std::to_string(set.Tick) + ":" + std::string(BoxOptionName(set.Box)) + "=" + set.Text);
    for (const measure::TDetectorPlace& place : options.Detectors)
        add("detector", measure::DetectorKeyStem(place));
    // Keeps the first 16 of the 64 hexadecimal digits, that is 64 bits of the SHA-256.
    identity.Sweep = hash.result().toHex().left(16).toStdString();
    return identity;
}

TRunOptions RunOptions(const TRunOptions& base, const experiment::TGridRun& run)
{
    TRunOptions options = base;
    for (std::size_t i = 0; i < SettingCount; ++i)
        options.InitialBoxes.SetText(SettingBoxes[i], run.Texts[i]);
    // The grid's seed is the number of a stream, while the options hold the generator's raw start.
    // Seed 0 stays 0; seed 1 becomes the state 0x9E3779B9 draws further on.
    options.Seed = experiment::SeedStart(run.Seed);
    return options;
}

// Checks the swept values first, then the initial texts of run 0, which stands for all runs
// because unswept texts do not change between them.
std::optional<std::string> SweepTextError(const TRunOptions& options, const experiment::TGrid& grid)
{
    if (auto error = grid.ValueError())
        return error;
    // The texts that no axis sweeps must convert as well.
    return InitialTextError(RunOptions(options, grid.Run(0)));
}

namespace {

// Gives up a run once its sweep is stopped.
class TStopCheck final : public TTickObserver {
public:
    explicit TStopCheck(const std::atomic<bool>& stop) : Stop(stop) {}
    void AfterTick(const TTickView&) override
    {
        // Relaxed order is enough, as the flag only asks to stop and guards no other data. The
        // exception leaves RunRow from within the run, so no row is returned.
        if (Stop.load(std::memory_order_relaxed))
            throw ERunStopped();
    }

private:
    // Held by reference, so the flag must outlive the run.
    const std::atomic<bool>& Stop;
};

}  // namespace

// Runs index i of the whole grid, not of a shard, and builds its row. Observers are added in the
// order they depend on each other: measurements, the writers that read them, the counter, then the
// stop check.
experiment::TRunRow RunRow(const TRunOptions& base, const experiment::TGrid& grid, std::uint64_t i,
                           const std::atomic<bool>* stop, const TRunFilesMaker& files)
{
    const experiment::TGridRun run = grid.Run(i);
    const TRunOptions options = RunOptions(base, run);
    // The run's own series and passages, where asked, are the caller's to write.
    const bool series = !options.RunsSeriesDir.empty();
    const bool passages = !options.RunsPassagesDir.empty();
    // Checked before the model is set up, so a missing maker fails at once and not after a long
    // run.
    if ((series || passages) && !files)
        throw std::invalid_argument("a run's own series and passages need a writer of its files");
    TModelRun runner(RunSetup(options));
    // The detectors are measured as a single run measures them, told each
    // tick before the counter; the road's figures are for outputs that a
    // sweep does not write.
    std::optional<measure::TMeasurements> measurements;
    if (!options.Detectors.empty()) {
        measurements.emplace(DetectorOptions(options), false);
        runner.AddObserver(*measurements);
    }
    // The run's own files, told after the measurements they read; they get
    // their names as the run ends.
    std::optional<measure::TMeasurements> ownMeasurements;
    // What the writers read: the detectors' measurements, replaced below by the fuller ones when
    // series are asked for, or null when there are passages to write but no detectors.
    const measure::TMeasurements* measured = measurements ? &*measurements : nullptr;
    if (series) {
        // The series need the road's figures as well.
        ownMeasurements.emplace(DetectorOptions(options), true);
        runner.AddObserver(*ownMeasurements);
        measured = &*ownMeasurements;
    }
    // Declared after both measurements and so destroyed before them, since the writers may hold
    // the pointer to them.
    std::unique_ptr<TRunFileWriters> writers;
    if (series || passages) {
        writers = files(options, i, grid.RunCount(), measured);
        for (TTickObserver* writer : writers->Writers())
            runner.AddObserver(*writer);
    }
    TSummaryCounter counter(options.TickMs);
    runner.AddObserver(counter);
    std::optional<TStopCheck> stopCheck;
    if (stop) {
        stopCheck.emplace(*stop);
        runner.AddObserver(*stopCheck);
    }
    runner.Run(options.Ticks);
    runner.Finish();
    // Reached only when the run has ended normally. A stopped or failed run throws earlier, and
    // its files are not committed.
    if (writers)
        writers->Commit();
    TSummary summary = counter.Summary(runner.Boxes());
    // Without detectors the list stays empty, as in BlankSummary, so the row has as many values as
    // RunKeys has keys.
    if (measurements)
        summary.Detectors = DetectorSummaries(*measurements, summary.Ticks);
    experiment::TRunRow row;
    row.Run = i;
    row.Settings = run.Texts;
    for (std::size_t s = 0; s < SettingCount; ++s)
        row.Numbers[s] = SettingNumber(s, run.Texts[s], options.InitialBoxes.Separator);
    // The row keeps both the sweep's seed and the raw start made from it; TRunsReader refuses a
    // row whose two do not agree.
    row.Seed = run.Seed;
    row.Start = options.Seed;
    for (const TRunField& field : RunsFileFields(summary, options.Detectors))
        row.Values.push_back(RunValue(field.Value));
    return row;
}

std::vector<experiment::TRunRow> RunGrid(const TRunOptions& base, const experiment::TGrid& grid,
                                         experiment::TRunRange range, unsigned jobs)
{
    // All rows exist before the pool starts and the vector is not resized while it works, so
    // threads can fill different elements without a lock. With Begin 20, element 3 holds run 23.
    std::vector<experiment::TRunRow> rows(range.End - range.Begin);
    // Each run writes its own row and nothing else.
    experiment::OrderedRunPool(
        rows.size(), jobs == 0 ? experiment::DefaultJobs() : jobs, static_cast<std::size_t>(rows.size()),
        [&](std::uint64_t i, std::size_t) { rows[i] = RunRow(base, grid, range.Begin + i); },
        [](std::uint64_t, std::size_t) {});
    return rows;
}

// Without a list of seeds the grid gets the single seed of the options, which RunOptions then
// treats as a stream number like any other.
experiment::TGrid OptionsGrid(const TRunOptions& options)
{
    TSettingTexts base;
    for (std::size_t i = 0; i < SettingCount; ++i)
        base[i] = InitialText(options, SettingBoxes[i]);
    return experiment::TGrid(base, options.Sweeps, options.Seeds.value_or(std::vector<std::uint32_t>{options.Seed}),
                             options.InitialBoxes.Separator);
}

}  // namespace junction::experiment
