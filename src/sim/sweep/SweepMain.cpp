#include "sim/sweep/SweepMain.h"

#include "experiment/Aggregate.h"
#include "experiment/ExperimentError.h"
#include "experiment/Progress.h"
#include "experiment/RunPool.h"
#include "experiment/RunsMerge.h"
#include "experiment/RunsTable.h"
#include "sim/options/ExitStatus.h"
#include "sim/options/MessageText.h"
#include "sim/outputs/OutputFile.h"
#include "sim/outputs/PictureApplication.h"
#include "sim/outputs/PngFile.h"
#include "sim/outputs/Provenance.h"
#include "sim/runner/Interruption.h"
#include "sim/sweep/SweepPlot.h"
#include "sim/sweep/SweepRuns.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace junction::sim {

namespace {

// One line on stderr, its control characters escaped as a single run's are.
void Message(std::FILE* err, std::string_view text)
{
    const std::string line = Printable(text);
    std::fprintf(err, "junction-sim: %.*s\n", static_cast<int>(line.size()), line.data());
}

void Write(TOutputFile& file, const std::string& text) { file.Sink().Write(text.data(), text.size()); }

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The provenance of a sweep's or a merge's aggregate and plot: the sweep's
// identity, as its runs carry it, and the command that made the output.
TProvenance SweepProvenance(const TRunOptions& options, std::string_view version,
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
    if (!IsMerge(options) && options.InitialBoxes.Separator != ".")
        p.Items.emplace_back("decimal_separator", Text(options.InitialBoxes.Separator));
    std::vector<std::string> words{"junction-sim"};
    words.insert(words.end(), options.CommandLine.begin(), options.CommandLine.end());
    p.Items.emplace_back("command_line", Text(ShellLine(words)));
    if (!options.ScenarioPath.empty())
        p.Items.emplace_back("scenario", Text(options.ScenarioPath));
    return p;
}

// The aggregate's outputs: the wide CSV (to standard output when nothing
// else is asked for), the long one and the plot, opened before the work and
// written point by point as the points are done.
class TAggregateOutputs {
public:
    TAggregateOutputs(const TRunOptions& options, std::FILE* out, bool runsFile) : Metric(options.Metric)
    {
        const bool wide = !options.AggregatePath.empty()
                          || (!runsFile && options.PlotPath.empty() && options.AggregateLongPath.empty());
        if (wide)
            Wide = std::make_unique<TOutputFile>(
                options.AggregatePath.empty() ? std::string("-") : options.AggregatePath, out);
        if (!options.AggregateLongPath.empty())
            Long = std::make_unique<TOutputFile>(options.AggregateLongPath, out);
        PlotPath = options.PlotPath;
    }

    // The columns, before the first point; refuses a metric that is not one.
    void Start(const experiment::TRunsLayout& layout)
    {
        Plotted.Layout = layout;
        if (!PlotPath.empty() && std::find(layout.Keys.begin(), layout.Keys.end(), Metric) == layout.Keys.end())
            throw experiment::EExperimentError(PlotError(Plotted, Metric));
        if (Wide)
            Write(*Wide, experiment::AggregateCsvHeader(layout));
        if (Long)
            Write(*Long, experiment::AggregateLongCsvHeader(layout));
    }

    void Add(experiment::TPointStatistics&& point)
    {
        if (Wide)
            Write(*Wide, experiment::AggregateCsvLine(Plotted.Layout, point));
        if (Long)
            Write(*Long, experiment::AggregateLongCsvLines(Plotted.Layout, point));
        if (!PlotPath.empty())
            Plotted.Points.push_back(std::move(point));
        ++Points;
    }

    // Draws the plot, then names the files; a plot that cannot be drawn
    // leaves them all unwritten and is returned as one line.
    std::string Finish(const TProvenance& provenance)
    {
        std::optional<QImage> picture;
        if (!PlotPath.empty()) {
            const std::string refusal =
                Plotted.Points.empty() ? "--plot: no settings point to draw" : PlotError(Plotted, Metric);
            if (!refusal.empty())
                return refusal;
            picture = SweepPlot(Plotted, Metric, QSize(PlotWidth, PlotHeight));
        }
        const TSignalsHeld held;
        ThrowIfInterrupted();
        if (Wide)
            Wide->Commit();
        if (Long)
            Long->Commit();
        if (picture) {
            TPngFile plot(PlotPath, ProvenancePngTexts(provenance));
            plot.Write(*picture);
        }
        return {};
    }

    const experiment::TAggregate& Plot() const { return Plotted; }

private:
    std::string Metric;
    std::unique_ptr<TOutputFile> Wide;
    std::unique_ptr<TOutputFile> Long;
    std::string PlotPath;
    experiment::TAggregate Plotted;  // the points, kept for the plot alone
    std::uint64_t Points = 0;
};

int RunMerge(const TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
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
            return ExitRefused;
        }
    } catch (const experiment::EExperimentError& error) {
        Message(err, error.what());
        return ExitRefused;
    } catch (const EInterrupted& interruption) {
        Message(err, std::string(interruption.what()) + "; nothing was written");
        return ExitInterrupted(interruption.Signal());
    } catch (const EBrokenPipe&) {
        return ExitBrokenPipe;
    } catch (const EOutputError& error) {
        Message(err, error.what());
        return ExitOutputFailed;
    } catch (const std::bad_alloc&) {
        Message(err, "out of memory; nothing was written");
        return ExitOutputFailed;
    }
    if (!merged.Missing.empty())
        Message(err, "a partial aggregate (--allow-partial): " + merged.Missing);
    return ExitDone;
}

// Whether path is a file to replace (a regular file or a name not taken),
// rather than a device or a pipe written in place.
bool IsReplacedFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// The runs an earlier, interrupted sweep left: read once to learn which of
// the shard's runs are there, then again, in step with the new runs, to copy
// them into the whole.
class TEarlierRuns {
public:
    TEarlierRuns(std::string path, const experiment::TRunsLayout& layout, const experiment::TSweepIdentity& identity,
                 experiment::TRunRange range)
        : Path(std::move(path)), Done(static_cast<std::size_t>(range.End - range.Begin), 0)
    {
        Open(layout);
        experiment::TRunRow row;
        experiment::TSweepIdentity rowIdentity;
        std::uint64_t last = 0;
        bool first = true;
        while (Reader->Next(row, rowIdentity)) {
            const std::string where = Path + ": line " + std::to_string(Reader->Line()) + ": ";
            if (!(rowIdentity == identity)) {
                std::string item = "sweep " + rowIdentity.Sweep + " where this sweep is " + identity.Sweep;
                const auto mine = experiment::IdentityItems(identity);
                const auto theirs = experiment::IdentityItems(rowIdentity);
                for (std::size_t i = 0; i < mine.size(); ++i)
                    if (mine[i].second != theirs[i].second) {
                        item = mine[i].first + " " + theirs[i].second + " where this sweep has " + mine[i].second;
                        break;
                    }
                throw experiment::EExperimentError(where + "a run of another sweep (" + item + ")");
            }
            if (row.Run < range.Begin || row.Run >= range.End)
                throw experiment::EExperimentError(where + "run " + std::to_string(row.Run)
                                                   + " is not one of this shard's runs " + std::to_string(range.Begin)
                                                   + ".." + std::to_string(range.End - 1));
            if (!first && row.Run <= last)
                throw experiment::EExperimentError(where + "run " + std::to_string(row.Run) + " comes after run "
                                                   + std::to_string(last)
                                                   + ", not in grid order as a sweep writes them");
            first = false;
            last = row.Run;
            Done[static_cast<std::size_t>(row.Run - range.Begin)] = 1;
        }
        Open(layout);
        Advance();
    }

    // Whether run i (of the grid) is there.
    bool Has(std::uint64_t i, experiment::TRunRange range) const
    {
        return Done[static_cast<std::size_t>(i - range.Begin)] != 0;
    }

    // Hands the earlier runs before run limit to take(row, line), in order.
    template <typename T>
    void CopyBefore(std::uint64_t limit, T&& take)
    {
        while (Pending && Row.Run < limit) {
            take(Row, Line);
            Advance();
        }
    }

private:
    void Open(const experiment::TRunsLayout& layout)
    {
        Reader.reset();
        File = std::ifstream(Path, std::ios::binary);
        if (!File)
            throw experiment::EExperimentError("--resume: cannot read " + Path + ": " + std::strerror(errno));
        Reader = std::make_unique<experiment::TRunsReader>(File, Path);
        if (!(Reader->Layout() == layout))
            throw experiment::EExperimentError("--resume: " + Path
                                               + " has other columns than this sweep's runs file (other detectors?)");
    }
    void Advance()
    {
        experiment::TSweepIdentity identity;
        Pending = Reader->Next(Row, identity, &Line);
    }

    std::string Path;
    std::ifstream File;
    std::unique_ptr<experiment::TRunsReader> Reader;
    std::vector<char> Done;
    bool Pending = false;
    experiment::TRunRow Row;
    std::string Line;
};

}  // namespace

int RunSweep(const TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    if (IsMerge(options))
        return RunMerge(options, version, out, err);

    std::optional<experiment::TGrid> grid;
    experiment::TRunRange range;
    experiment::TRunsLayout layout;
    experiment::TSweepIdentity identity;
    const std::string runsPath = options.ResumePath.empty() ? options.RunsPath : options.ResumePath;
    std::unique_ptr<TEarlierRuns> earlier;
    std::vector<std::uint64_t> todo;
    try {
        grid.emplace(OptionsGrid(options));
        if (const auto error = grid->ValueError()) {
            Message(err, *error);
            return ExitRefused;
        }
        // The texts that no axis sweeps must convert as well.
        if (const auto error = InitialTextError(RunOptions(options, grid->Run(0)))) {
            Message(err, *error);
            return ExitRefused;
        }
        range = experiment::ShardRange(grid->RunCount(), options.Shard.value_or(experiment::TShard{}));
        layout = RunsLayout(options, *grid);
        identity = SweepIdentity(options, *grid, version);
        if (!options.ResumePath.empty()) {
            const std::string incomplete = FollowLinks(runsPath) + ".incomplete";
            const std::string from = Exists(incomplete) ? incomplete : runsPath;
            if (!Exists(from))
                throw experiment::EExperimentError("--resume: neither " + runsPath + " nor " + incomplete
                                                   + " is there to resume");
            earlier = std::make_unique<TEarlierRuns>(from, layout, identity, range);
        }
        for (std::uint64_t i = range.Begin; i < range.End; ++i)
            if (!earlier || !earlier->Has(i, range))
                todo.push_back(i);
    } catch (const experiment::EExperimentError& error) {
        Message(err, error.what());
        return ExitRefused;
    } catch (const EOutputError& error) {
        Message(err, error.what());
        return ExitOutputFailed;
    }

    // A plot that cannot be drawn is refused before any run.
    if (!options.PlotPath.empty()) {
        // The keys the runs will have, and the settings the grid varies.
        experiment::TAggregate shape{layout, {}};
        const std::uint64_t points = grid->PointCount();
        for (std::uint64_t p = 0; p < points; ++p) {
            experiment::TPointStatistics point{p, {}, grid->PointTexts(p), 1, {}};
            for (std::size_t s = 0; s < experiment::SettingCount; ++s)
                point.Numbers[s] = experiment::SettingNumber(s, point.Settings[s], options.InitialBoxes.Separator);
            shape.Points.push_back(std::move(point));
        }
        const std::string error = PlotError(shape, options.Metric);
        if (!error.empty()) {
            Message(err, error);
            return ExitRefused;
        }
    }

    for (const std::string* dir : {&options.RunsSeriesDir, &options.RunsPassagesDir}) {
        std::error_code error;
        if (!dir->empty() && !std::filesystem::is_directory(*dir, error)
            && !std::filesystem::create_directories(*dir, error)) {
            Message(err, "cannot create the folder " + *dir + ": " + error.message());
            return ExitOutputFailed;
        }
    }

    std::optional<TPictureApplication> application;
    if (!options.PlotPath.empty())
        application.emplace(true);
    const TInterruptGuard interruptGuard;
    // The runs file of a regular file is written as FILE.incomplete until
    // every run is in, and then named FILE; one that stops early stays
    // FILE.incomplete, for --resume.
    const bool replaced = !runsPath.empty() && runsPath != "-" && IsReplacedFile(runsPath);
    std::string target;
    std::string incomplete;
    std::unique_ptr<TOutputFile> runsFile;
    std::uint64_t kept = 0;
    const auto keepIncomplete = [&]() -> std::string {
        if (!runsFile)
            return "nothing was written";
        try {
            const TSignalsHeld held;
            runsFile->Commit();
            runsFile.reset();
        } catch (const EOutputError& error) {
            return std::string("nothing was kept (") + error.what() + ")";
        }
        if (!replaced)
            return std::to_string(kept) + " runs were written to " + runsPath;
        return std::to_string(kept) + " of " + std::to_string(range.End - range.Begin) + " runs kept in " + incomplete
               + " (--resume " + runsPath + " runs the rest)";
    };
    try {
        if (replaced) {
            target = FollowLinks(runsPath);
            incomplete = target + ".incomplete";
            runsFile = std::make_unique<TOutputFile>(incomplete, out);
        } else if (!runsPath.empty())
            runsFile = std::make_unique<TOutputFile>(runsPath, out);
        TAggregateOutputs outputs(options, out, static_cast<bool>(runsFile));
        outputs.Start(layout);
        // The shard's points, the first and the last of which it may hold in part.
        const std::uint64_t seeds = identity.Seeds;
        const auto expected = [&range, seeds](std::uint64_t point) {
            const std::uint64_t begin = std::max(range.Begin, point * seeds);
            const std::uint64_t end = std::min(range.End, (point + 1) * seeds);
            return end - begin;
        };
        experiment::TAggregator aggregator(
            layout, seeds, [&outputs](experiment::TPointStatistics&& point) { outputs.Add(std::move(point)); },
            expected, range.Begin / seeds);
        if (runsFile)
            Write(*runsFile, experiment::RunsCsvHeader(layout));
        const auto take = [&](const experiment::TRunRow& row, const std::string* line) {
            if (runsFile) {
                Write(*runsFile, line ? *line : experiment::RunsCsvLine(layout, identity, row));
                ++kept;
            }
            aggregator.Add(row);
        };
        const auto takeEarlier = [&](const experiment::TRunRow& row, const std::string& line) { take(row, &line); };
        // What every run copies: the options without the grid's axes and
        // seeds, which the grid holds, so a run costs the same however large
        // the grid.
        TRunOptions runBase = options;
        runBase.Sweeps.clear();
        runBase.Seeds.reset();
        runBase.CommandLine.clear();
        const unsigned jobs = options.Jobs == 0 ? experiment::DefaultJobs() : options.Jobs;
        // Enough for every job to run ahead of a slow run for a while; few
        // enough that the rows waiting take no memory to speak of.
        const std::size_t window = std::max<std::size_t>(256, 16 * static_cast<std::size_t>(jobs));
        std::vector<experiment::TRunRow> pending(std::min<std::size_t>(window, std::max<std::size_t>(todo.size(), 1)));
        try {
            experiment::TProgressLine progress(err, experiment::IsTerminal(err), todo.size(), "runs");
            experiment::OrderedRunPool(
                todo.size(), jobs, pending.size(),
                [&](std::uint64_t i, std::size_t slot) { pending[slot] = RunRow(runBase, *grid, todo[i]); },
                [&](std::uint64_t, std::size_t slot) {
                    if (earlier)
                        earlier->CopyBefore(pending[slot].Run, takeEarlier);
                    take(pending[slot], nullptr);
                    pending[slot] = {};
                },
                [] { return InterruptSignal() != 0; }, [&progress](std::uint64_t done) { progress.Show(done); });
            ThrowIfInterrupted();
        } catch (const EInterrupted&) {
            // The earlier runs after the last new one stay in the file too.
            if (earlier)
                earlier->CopyBefore(std::numeric_limits<std::uint64_t>::max(), takeEarlier);
            throw;
        } catch (const std::bad_alloc&) {
            if (earlier)
                earlier->CopyBefore(std::numeric_limits<std::uint64_t>::max(), takeEarlier);
            throw;
        }
        if (earlier)
            earlier->CopyBefore(std::numeric_limits<std::uint64_t>::max(), takeEarlier);
        aggregator.Finish(true);
        if (runsFile) {
            const TSignalsHeld held;
            ThrowIfInterrupted();
            runsFile->Commit();
            runsFile.reset();
            if (replaced && std::rename(incomplete.c_str(), target.c_str()) != 0)
                throw EOutputError("cannot write " + runsPath + ": " + std::strerror(errno));
        }
        earlier.reset();
        const std::string refusal =
            outputs.Finish(SweepProvenance(options, version, identity, outputs.Plot(), range.End - range.Begin, {}));
        if (!refusal.empty()) {
            Message(err, refusal + (runsPath.empty() ? "" : "; the runs file is written"));
            return ExitRefused;
        }
    } catch (const EInterrupted& interruption) {
        Message(err, std::string(interruption.what()) + "; " + keepIncomplete());
        return ExitInterrupted(interruption.Signal());
    } catch (const EBrokenPipe&) {
        keepIncomplete();
        return ExitBrokenPipe;
    } catch (const std::bad_alloc&) {
        Message(err, "out of memory; " + keepIncomplete());
        return ExitOutputFailed;
    } catch (const EOutputError& error) {
        Message(err, error.what());
        return ExitOutputFailed;
    } catch (const experiment::EExperimentError& error) {
        Message(err, error.what());
        return ExitRefused;
    }
    return ExitDone;
}

}  // namespace junction::sim
