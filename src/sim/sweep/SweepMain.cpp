#include "sim/sweep/SweepMain.h"

#include "sim/outputs/Failures.h"
#include "experiment/Aggregate.h"
#include "experiment/EarlierRuns.h"
#include "experiment/ExperimentError.h"
#include "experiment/Progress.h"
#include "experiment/RunPool.h"
#include "experiment/RunsMerge.h"
#include "experiment/RunsTable.h"
#include "experiment/Seeds.h"
#include "sim/options/MessageText.h"
#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/MeasureWriters.h"
#include "sim/outputs/OutputFile.h"
#include "sim/outputs/PictureApplication.h"
#include "sim/outputs/Provenance.h"
#include "sim/runner/Interruption.h"
#include "sim/sweep/AggregateOutputs.h"
#include "sim/sweep/RunsJournal.h"
#include "sim/sweep/SweepPlot.h"
#include "experiment/SweepRuns.h"
#include "sim/sweep/SweepRunsFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace junction::sim {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The provenance of a sweep's or a merge's aggregate and plot: the sweep's
// identity, as its runs carry it, and the command that made the output.
TProvenance SweepProvenance(const experiment::TRunOptions& options, std::string_view version,
                            const experiment::TSweepIdentity& identity, const experiment::TAggregate& aggregate,
                            std::uint64_t present, const std::string& missing)
{
    TProvenance p;
    p.Items.emplace_back("program", "junction-sim");
    p.Items.emplace_back("version", Text(version));
    p.Items.emplace_back("sweep", Text(identity.Sweep));
    p.Items.emplace_back("sweep_version", Text(identity.Version));
    p.Items.emplace_back("sweep_runs", static_cast<qint64>(identity.Runs));
    p.Items.emplace_back("sweep_seeds", static_cast<qint64>(identity.Seeds));
    p.Items.emplace_back("runs", static_cast<qint64>(present));
    if (!missing.empty())
        p.Items.emplace_back("partial", Text(missing));
    // The runs' ticks, as they counted them.
    const auto& keys = aggregate.Layout.Keys;
    const auto ticks = std::find(keys.begin(), keys.end(), "ticks");
    if (ticks != keys.end() && !aggregate.Points.empty()) {
        const auto& figure = aggregate.Points.front().Figures[static_cast<std::size_t>(ticks - keys.begin())];
        if (figure.Count > 0)
            p.Items.emplace_back("ticks", static_cast<qint64>(figure.Mean));
    }
    for (const auto& [name, value] : experiment::IdentityItems(identity))
        if (name != "sweep_runs" && name != "sweep_seeds" && name != "version")
            p.Items.emplace_back(Text(name), static_cast<qint64>(std::stoll(value)));
    // The typed texts of the sweep read as they do only with their separator.
    if (!experiment::IsMerge(options) && options.InitialBoxes.Separator != ".")
        p.Items.emplace_back("decimal_separator", Text(options.InitialBoxes.Separator));
    std::vector<std::string> words{"junction-sim"};
    words.insert(words.end(), options.CommandLine.begin(), options.CommandLine.end());
    p.Items.emplace_back("command_line", Text(ShellLine(words)));
    if (!options.ScenarioPath.empty())
        p.Items.emplace_back("scenario", Text(options.ScenarioPath));
    return p;
}

int RunMerge(const experiment::TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    std::optional<TPictureApplication> application;
    if (!options.PlotPath.empty())
        application.emplace(true);
    const TInterruptGuard interruptGuard;
    experiment::TMergedRuns merged;
    try {
        std::vector<std::string> names = options.FromRuns;
        for (const std::string& list : options.FromRunsLists) {
            const std::vector<std::string> listed = experiment::ReadRunsList(list);
            names.insert(names.end(), listed.begin(), listed.end());
        }
        const std::vector<std::string> sources = experiment::RunsSources(names);
        const auto stdinReaders = std::count(sources.begin(), sources.end(), "-")
                                  + std::count(options.FromRunsLists.begin(), options.FromRunsLists.end(), "-");
        if (stdinReaders > 1)
            throw experiment::EExperimentError("standard input ('-') can be read once, and is named "
                                               + std::to_string(stdinReaders) + " times");
        TAggregateOutputs outputs(options, out, false);
        experiment::TMergeSink sink;
        sink.Start = [&outputs](const experiment::TRunsLayout& layout) { outputs.Start(layout); };
        sink.Point = [&outputs](experiment::TPointStatistics&& point) {
            ThrowIfInterrupted();
            outputs.Add(std::move(point));
        };
        merged = experiment::MergeRunsFiles(sources, options.AllowPartial, sink);
        const std::string refusal = outputs.Finish(
            SweepProvenance(options, version, merged.Identity, outputs.Plot(), merged.Present, merged.Missing));
        if (!refusal.empty()) {
            Message(err, refusal);
            return ExitStatus(TEnding::Refused);
        }
    } catch (...) {
        const TFailure failure = CurrentFailure();
        switch (failure.Kind) {
        case TFailureKind::Interrupted:
        case TFailureKind::OutOfMemory: Message(err, failure.Text + "; nothing was written"); break;
        case TFailureKind::BrokenPipe: break;
        default: Message(err, failure.Text); break;
        }
        return failure.Status();
    }
    if (!merged.Missing.empty())
        Message(err, "a partial aggregate (--allow-partial): " + merged.Missing);
    return ExitStatus(TEnding::Done);
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// What a sweep runs, known before its first run: the grid, the shard's range
// of runs, the runs file's columns, the sweep's identity, the runs file, and
// the runs to run, which with --resume leave out those the file holds.
struct TSweepPlan {
    std::optional<experiment::TGrid> Grid;
    experiment::TRunRange Range;
    experiment::TRunsLayout Layout;
    experiment::TSweepIdentity Identity;
    std::string RunsPath;  // --runs, or the file of --resume; empty for none
    std::string Separator;  // the decimal separator of the typed texts
    std::unique_ptr<experiment::TEarlierRuns> Earlier;
    std::vector<std::uint64_t> Todo;  // runs of the grid, in grid order

    std::uint64_t ShardRuns() const { return Range.End - Range.Begin; }
};

// The runs that the files of --resume hold: the runs file (or the
// FILE.incomplete that a sweep that stopped left of it) and the journal.
std::unique_ptr<experiment::TEarlierRuns> ReadEarlierRuns(const TSweepPlan& plan)
{
    const std::string target = FollowLinks(plan.RunsPath);
    const std::string incomplete = target + ".incomplete";
    const std::string journal = target + ".journal";
    std::vector<experiment::TEarlierRuns::TSource> sources;
    if (Exists(incomplete))
        sources.push_back({incomplete, false});
    else if (Exists(plan.RunsPath))
        sources.push_back({plan.RunsPath, false});
    if (Exists(journal))
        sources.push_back({journal, true});
    // None there: a sweep that had not begun, which the same command starts
    // (a batch system's retry, a task run again).
    if (sources.empty())
        return nullptr;
    const std::vector<std::string> columns = experiment::RunsColumns(plan.Layout);
    const auto column = [&columns](const std::string& name) {
        return "column " + std::to_string(std::find(columns.begin(), columns.end(), name) - columns.begin() + 1) + " ("
               + name + "): ";
    };
    const auto misfit = [&](const experiment::TRunRow& row) -> std::string {
        const experiment::TGridRun run = plan.Grid->Run(row.Run);
        const std::string of = "run " + std::to_string(row.Run) + " has ";
        for (std::size_t s = 0; s < SettingCount; ++s) {
            const std::string key(SettingKey(s));
            const std::string number = SettingNumber(s, run.Texts[s], plan.Separator);
            if (row.Numbers[s] != number)
                return column(key) + of + key + " " + row.Numbers[s] + " where this sweep's run "
                       + std::to_string(row.Run) + " has " + number;
            if (plan.Layout.TextColumns[s] && row.Settings[s] != run.Texts[s])
                return column(key + "_text") + of + key + "_text " + row.Settings[s] + " where this sweep's run "
                       + std::to_string(row.Run) + " has " + run.Texts[s];
        }
        if (row.Seed != run.Seed)
            return column("seed") + of + "seed " + std::to_string(row.Seed) + " where this sweep's run "
                   + std::to_string(row.Run) + " has " + std::to_string(run.Seed);
        return {};
    };
    return std::make_unique<experiment::TEarlierRuns>(std::move(sources), plan.Layout, plan.Identity, plan.Range, misfit);
}

// The earlier files of --resume that hold runs besides the journal, as a
// message names them before it: "FILE.incomplete and ", or nothing.
std::string EarlierFiles(const TSweepPlan& plan)
{
    if (!plan.Earlier)
        return {};
    const std::string target = FollowLinks(plan.RunsPath);
    if (Exists(target + ".incomplete"))
        return target + ".incomplete and ";
    if (Exists(plan.RunsPath))
        return plan.RunsPath + " and ";
    return {};
}

// Makes the plan of the options' sweep. Raises EExperimentError for a sweep
// that is refused: a grid's value or a text that does not convert, a shard or
// a --resume file that does not fit; EOutputError for a path that cannot be
// followed.
void PlanSweep(const experiment::TRunOptions& options, std::string_view version, TSweepPlan& plan)
{
    plan.Grid.emplace(experiment::OptionsGrid(options));
    if (const auto error = experiment::SweepTextError(options, *plan.Grid))
        throw experiment::EExperimentError(*error);
    plan.Range = experiment::ShardRange(plan.Grid->RunCount(), options.Shard.value_or(experiment::TShard{}));
    plan.Layout = experiment::RunsLayout(options, *plan.Grid);
    plan.Identity = experiment::SweepIdentity(options, *plan.Grid, version);
    plan.RunsPath = options.ResumePath.empty() ? options.RunsPath : options.ResumePath;
    plan.Separator = options.InitialBoxes.Separator;
    if (!options.ResumePath.empty())
        plan.Earlier = ReadEarlierRuns(plan);
    else if (!plan.RunsPath.empty() && plan.RunsPath != "-") {
        // A journal of finished runs is never written over.
        const std::string journal = FollowLinks(plan.RunsPath) + ".journal";
        if (experiment::JournalHoldsRows(journal))
            throw experiment::EExperimentError("--runs " + plan.RunsPath + ": " + journal
                                               + " holds the finished runs of an earlier sweep; --resume "
                                               + plan.RunsPath + " runs the rest (or remove " + journal
                                               + " to start anew)");
    }
    for (std::uint64_t i = plan.Range.Begin; i < plan.Range.End; ++i)
        if (!plan.Earlier || !plan.Earlier->Has(i, plan.Range))
            plan.Todo.push_back(i);
}

// Why --plot cannot draw the sweep's metric, from the keys the runs will have
// and the settings the grid varies; empty when it can.
std::string PlotRefusal(const experiment::TRunOptions& options, const TSweepPlan& plan)
{
    if (options.PlotPath.empty())
        return {};
    experiment::TAggregate shape{plan.Layout, {}};
    const std::uint64_t points = plan.Grid->PointCount();
    for (std::uint64_t p = 0; p < points; ++p) {
        experiment::TPointStatistics point{p, {}, plan.Grid->PointTexts(p), 1, {}};
        for (std::size_t s = 0; s < SettingCount; ++s)
            point.Numbers[s] = SettingNumber(s, point.Settings[s], options.InitialBoxes.Separator);
        shape.Points.push_back(std::move(point));
    }
    return PlotError(shape, options.Metric);
}

// Warns on err when the sweep's seeds start so close on the turning
// generator's cycle that runs of its ticks may share part of their stream.
void SeedWarning(const experiment::TRunOptions& options, const TSweepPlan& plan, std::FILE* err)
{
    const std::vector<std::uint32_t>& seeds = plan.Grid->SeedList();
    const std::uint64_t draws =
        options.Ticks == std::numeric_limits<std::uint64_t>::max() ? options.Ticks : options.Ticks + 1;
    const experiment::TSeedCrowding crowding = experiment::SeedCrowding(seeds, draws);
    if (crowding.Crowded == 0)
        return;
    Message(err, "warning: " + std::to_string(crowding.Crowded) + " of the " + std::to_string(seeds.size())
                     + " seeds start fewer than " + std::to_string(draws) + " draws (what a run of "
                     + std::to_string(options.Ticks)
                     + " ticks may draw) after another seed on the turning generator's cycle, so their runs may "
                       "share part of their random stream (closest: seeds "
                     + std::to_string(crowding.First) + " and " + std::to_string(crowding.Second) + ", "
                     + std::to_string(crowding.Distance) + " draws apart); these seeds stay apart in runs of up to "
                     + std::to_string(crowding.Distance - 1) + " ticks");
}

// Creates the folders of --runs-series and --runs-passages when missing; says
// why one cannot be, or nothing.
std::string MakeRunFolders(const experiment::TRunOptions& options)
{
    for (const std::string* dir : {&options.RunsSeriesDir, &options.RunsPassagesDir}) {
        std::error_code error;
        if (!dir->empty() && !std::filesystem::is_directory(*dir, error)
            && !std::filesystem::create_directories(*dir, error))
            return "cannot create the folder " + *dir + ": " + error.message();
    }
    return {};
}

// What every run copies: the options without the grid's axes and seeds,
// which the grid holds, so a run costs the same however large the grid.
experiment::TRunOptions RunBase(const experiment::TRunOptions& options)
{
    experiment::TRunOptions base = options;
    base.Sweeps.clear();
    base.Seeds.reset();
    base.CommandLine.clear();
    return base;
}

// A run's own series and passages (--runs-series-dir, --runs-passages-dir):
// a CSV file each, named by the run's index, which get their names together
// as the run ends.
class TRunCsvFiles final : public experiment::TRunFileWriters {
public:
    TRunCsvFiles(const experiment::TRunOptions& options, std::uint64_t i, std::uint64_t runs,
                 const measure::TMeasurements* measured)
    {
        const auto name = [i, runs](const std::string& dir) {
            const std::size_t digits = std::to_string(runs - 1).size();
            std::string index = std::to_string(i);
            index.insert(0, digits - index.size(), '0');
            return dir + "/run-" + index + ".csv";
        };
        if (!options.RunsSeriesDir.empty())
            Files.push_back(std::make_unique<TCsvFile<TTimeSeriesWriter>>(name(options.RunsSeriesDir), nullptr, &Group,
                                                                          *measured, options.Every));
        if (!options.RunsPassagesDir.empty())
            Files.push_back(std::make_unique<TCsvFile<TDetectorsWriter>>(name(options.RunsPassagesDir), nullptr, &Group,
                                                                         *measured));
    }

    std::vector<TTickObserver*> Writers() override
    {
        std::vector<TTickObserver*> writers;
        for (const auto& file : Files)
            writers.push_back(file.get());
        return writers;
    }

    void Commit() override { Group.CommitAll(); }

private:
    TCommitGroup Group;
    std::vector<std::unique_ptr<TTickObserver>> Files;
};

std::unique_ptr<experiment::TRunFileWriters> RunCsvFiles(const experiment::TRunOptions& options, std::uint64_t i,
                                                         std::uint64_t runs, const measure::TMeasurements* measured)
{
    return std::make_unique<TRunCsvFiles>(options, i, runs, measured);
}

// A run's row, handed on in grid order, and its line in the runs file (null
// when no runs file is written).
using TTakeRow = std::function<void(const experiment::TRunRow& row, const std::string* line)>;

// A run done, waiting for those before it.
struct TPendingRun {
    experiment::TRunRow Row;
    std::string Line;
};

// Runs the plan's runs on the pool, showing the progress on err while it is
// a terminal, writes each run's line into the journal (when there is one) as
// soon as the run is done, and hands take every row in grid order, the
// earlier runs of --resume among the new ones. lines: whether take needs the
// lines. Interrupted, or out of memory, it hands take the earlier runs after
// the last new one as well, so that the runs file keeps them, and raises on.
void RunPlan(const experiment::TRunOptions& options, TSweepPlan& plan, std::FILE* err, bool lines,
             TRunsJournal* journal, const TTakeRow& take)
{
    const auto takeEarlier = [&take](const experiment::TRunRow& row, const std::string& line) { take(row, &line); };
    const auto takeEarlierRest = [&] {
        if (plan.Earlier)
            plan.Earlier->CopyBefore(std::numeric_limits<std::uint64_t>::max(), takeEarlier);
    };
    const experiment::TRunOptions runBase = RunBase(options);
    const experiment::TGrid& grid = *plan.Grid;
    const std::vector<std::uint64_t>& todo = plan.Todo;
    const unsigned jobs = options.Jobs == 0 ? experiment::DefaultJobs() : options.Jobs;
    // Enough for every job to run ahead of a slow run for a while; few
    // enough that the rows waiting take no memory to speak of.
    const std::size_t window = std::max<std::size_t>(256, 16 * static_cast<std::size_t>(jobs));
    std::vector<TPendingRun> pending(std::min<std::size_t>(window, std::max<std::size_t>(todo.size(), 1)));
    try {
        experiment::TProgressLine progress(err, experiment::IsTerminal(err), todo.size(), "runs");
        experiment::OrderedRunPool(
            todo.size(), jobs, pending.size(),
            [&](std::uint64_t i, std::size_t slot) {
                TPendingRun& run = pending[slot];
                run.Row = experiment::RunRow(runBase, grid, todo[i], nullptr, RunCsvFiles);
                if (lines || journal)
                    run.Line = experiment::RunsCsvLine(plan.Layout, plan.Identity, run.Row);
                if (journal)
                    journal->Append(run.Line);
            },
            [&](std::uint64_t, std::size_t slot) {
                TPendingRun& run = pending[slot];
                if (plan.Earlier)
                    plan.Earlier->CopyBefore(run.Row.Run, takeEarlier);
                take(run.Row, lines ? &run.Line : nullptr);
                run = {};
            },
            [] { return InterruptSignal() != 0; }, [&progress](std::uint64_t done) { progress.Show(done); });
        ThrowIfInterrupted();
    } catch (const EInterrupted&) {
        takeEarlierRest();
        throw;
    } catch (const std::bad_alloc&) {
        takeEarlierRest();
        throw;
    }
    takeEarlierRest();
}

// Opens the outputs, runs the plan and writes every row into the runs file
// and the aggregate, point by point, then names the files. Returns the exit
// status; raises what ends the sweep early (EInterrupted, EBrokenPipe,
// std::bad_alloc, EOutputError, EExperimentError).
int WriteSweep(const experiment::TRunOptions& options, std::string_view version, TSweepPlan& plan,
               TSweepRunsFile& runsFile, std::FILE* out, std::FILE* err)
{
    runsFile.Open(out);
    TAggregateOutputs outputs(options, out, runsFile.IsOpen());
    outputs.Start(plan.Layout);
    // The shard's points, the first and the last of which it may hold in part.
    const experiment::TRunRange range = plan.Range;
    const std::uint64_t seeds = plan.Identity.Seeds;
    const auto expected = [range, seeds](std::uint64_t point) {
        const std::uint64_t begin = std::max(range.Begin, point * seeds);
        const std::uint64_t end = std::min(range.End, (point + 1) * seeds);
        return end - begin;
    };
    experiment::TAggregator aggregator(
        plan.Layout, seeds, [&outputs](experiment::TPointStatistics&& point) { outputs.Add(std::move(point)); },
        expected, range.Begin / seeds);
    runsFile.WriteHeader(experiment::RunsCsvHeader(plan.Layout), plan.Earlier ? plan.Earlier->JournalKeep() : 0,
                         plan.Earlier ? plan.Earlier->Count() : 0, EarlierFiles(plan));
    RunPlan(options, plan, err, runsFile.IsOpen(), runsFile.Journal(),
            [&](const experiment::TRunRow& row, const std::string* line) {
                if (line)
                    runsFile.WriteRun(*line);
                aggregator.Add(row);
            });
    aggregator.Finish(true);
    // The earlier runs file is closed first: Windows replaces no file that
    // is open, and with --resume it is the one the runs file replaces.
    plan.Earlier.reset();
    runsFile.Complete();
    const std::string refusal =
        outputs.Finish(SweepProvenance(options, version, plan.Identity, outputs.Plot(), plan.ShardRuns(), {}));
    if (!refusal.empty()) {
        Message(err, refusal + (plan.RunsPath.empty() ? "" : "; the runs file is written"));
        return ExitStatus(TEnding::Refused);
    }
    return ExitStatus(TEnding::Done);
}

}  // namespace

int RunSweep(const experiment::TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    if (experiment::IsMerge(options))
        return RunMerge(options, version, out, err);

    TSweepPlan plan;
    try {
        PlanSweep(options, version, plan);
    } catch (...) {
        const TFailure failure = CurrentFailureBeforeRun();
        Message(err, failure.Text);
        return failure.Status();
    }
    // A plot that cannot be drawn is refused before any run.
    if (const std::string refusal = PlotRefusal(options, plan); !refusal.empty()) {
        Message(err, refusal);
        return ExitStatus(TEnding::Refused);
    }
    SeedWarning(options, plan, err);
    if (const std::string failure = MakeRunFolders(options); !failure.empty()) {
        Message(err, failure);
        return ExitStatus(TEnding::OutputFailed);
    }

    std::optional<TPictureApplication> application;
    if (!options.PlotPath.empty())
        application.emplace(true);
    const TInterruptGuard interruptGuard;
    TSweepRunsFile runsFile(plan.RunsPath, plan.ShardRuns());
    try {
        return WriteSweep(options, version, plan, runsFile, out, err);
    } catch (...) {
        const TFailure failure = CurrentFailure();
        switch (failure.Kind) {
        case TFailureKind::Interrupted:
        case TFailureKind::OutOfMemory: Message(err, failure.Text + "; " + runsFile.KeepIncomplete()); break;
        case TFailureKind::BrokenPipe: runsFile.KeepIncomplete(); break;
        default: Message(err, failure.Text + runsFile.KeepJournal()); break;
        }
        return failure.Status();
    }
}

}  // namespace junction::sim
