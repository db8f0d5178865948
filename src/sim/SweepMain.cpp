/*
 * Carries a sweep from checked options to finished files. The rows come either from runs files
 * read back or from running a grid, and from there on both take the same path: runs table,
 * aggregate, plot. Checks come first, then the outputs are opened, then the runs are made, and the
 * files are committed only when their contents are complete. Failures end in a message and an exit
 * status: refused for bad input, output failed for a file that cannot be written.
 */
#include "SweepMain.h"

#include "Aggregate.h"
#include "ExperimentError.h"
#include "OutputFile.h"
#include "PictureApplication.h"
#include "PngFile.h"
#include "Progress.h"
#include "Provenance.h"
#include "RunsTable.h"
#include "SimMain.h"
#include "SweepPlot.h"
#include "SweepRuns.h"

#include <memory>
#include <optional>

namespace junction::sim {

namespace {

void Message(std::FILE* err, std::string_view text)
{
    std::fprintf(err, "junction-sim: %.*s\n", static_cast<int>(text.size()), text.data());
}

void Write(TOutputFile& file, const std::string& text) { file.Sink().Write(text.data(), text.size()); }

}  // namespace

int RunSweep(const TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    experiment::TRunsTable table;
    std::optional<experiment::TGrid> grid;
    experiment::TRunRange range;
    try {
        if (!options.FromRuns.empty())
            table = experiment::ReadRunsFiles(options.FromRuns);
        else {
            // Only this branch sets grid, and later steps use that to tell whether there are runs
            // to make; range has no use otherwise. Run 0 can stand for every run in the check of
            // the unswept texts, which are the same in each.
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
            table.Keys = RunKeys(options);
        }
    } catch (const experiment::EExperimentError& error) {
        Message(err, error.what());
        return ExitRefused;
    }

    // A plot that cannot be drawn is refused before any run.
    if (!options.PlotPath.empty()) {
        std::string error;
        // With a grid there are no results yet, so the check gets an aggregate of keys and points
        // alone, with every point of the grid even when a shard runs only some. With runs files
        // the real aggregate is checked, and a failure to build it is reported the same way.
        if (grid) {
            // The keys the runs will have, and the settings the grid varies.
            experiment::TAggregate shape{NumericRunKeys(options), {}};
            for (std::uint64_t p = 0; p < grid->PointCount(); ++p)
                shape.Points.push_back({grid->PointTexts(p), 1, {}});
            error = PlotError(shape, options.Metric, options.InitialBoxes.Separator);
        } else {
            try {
                error = PlotError(experiment::Aggregate(table), options.Metric, options.InitialBoxes.Separator);
            } catch (const experiment::EExperimentError& failure) {
                error = failure.what();
            }
        }
        if (!error.empty()) {
            Message(err, error);
            return ExitRefused;
        }
    }

    // Declared outside the try block so that it outlives the painting and the plot file.
    std::optional<TPictureApplication> application;
    if (!options.PlotPath.empty())
        application.emplace(true);
    // The aggregate is the default output: with no path given at all it goes to "-", and with only
    // a runs or plot path it is not written.
    const bool aggregateOut = !options.AggregatePath.empty() || (options.RunsPath.empty() && options.PlotPath.empty());
    try {
        // Every output is opened before the first run, so that one that cannot
        // be written ends the sweep at once.
        std::unique_ptr<TOutputFile> runsFile;
        std::unique_ptr<TOutputFile> aggregateFile;
        std::unique_ptr<TPngFile> plotFile;
        if (!options.RunsPath.empty())
            runsFile = std::make_unique<TOutputFile>(options.RunsPath, out);
        if (aggregateOut)
            aggregateFile = std::make_unique<TOutputFile>(
                options.AggregatePath.empty() ? std::string("-") : options.AggregatePath, out);
        if (!options.PlotPath.empty())
            plotFile =
                std::make_unique<TPngFile>(options.PlotPath, ProvenancePngTexts(MakeProvenance(options, version)));

        if (grid) {
            experiment::TProgressLine progress(err, experiment::IsTerminal(err), range.End - range.Begin, "runs");
            table.Rows =
                RunGrid(options, *grid, range, options.Jobs, [&progress](std::uint64_t done) { progress.Show(done); });
        }
        if (runsFile) {
            Write(*runsFile, experiment::RunsCsvHeader(table.Keys));
            for (const experiment::TRunRow& row : table.Rows)
                Write(*runsFile, experiment::RunsCsvLine(row));
        }
        // Computed even when only the runs file was asked for, so an aggregation error is met
        // before any Commit.
        const experiment::TAggregate aggregate = experiment::Aggregate(table);
        if (aggregateFile)
            Write(*aggregateFile, experiment::AggregateCsv(aggregate));
        // Painted before the first Commit, so an exception here leaves no file committed. Without
        // points there is no picture, and plotFile is not written.
        std::optional<QImage> picture;
        if (plotFile && !aggregate.Points.empty())
            picture =
                SweepPlot(aggregate, options.Metric, QSize(PlotWidth, PlotHeight), options.InitialBoxes.Separator);
        // The files get their names together, once all are complete.
        if (runsFile)
            runsFile->Commit();
        if (aggregateFile)
            aggregateFile->Commit();
        if (plotFile && picture)
            plotFile->Write(*picture);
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
