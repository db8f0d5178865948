#include "sim/SimMain.h"

#include "sim/outputs/Failures.h"
#include "run/TickBudget.h"
#include "sim/options/MessageText.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/MeasureWriters.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/OutputFile.h"
#include "sim/outputs/PictureApplication.h"
#include "sim/outputs/PictureWriters.h"
#include "sim/outputs/Provenance.h"
#include "sim/outputs/StreamWriters.h"
#include "sim/outputs/VideoWriters.h"
#include "sim/runner/Interruption.h"
#include "sim/runner/MemoryBudget.h"
#include "sim/sweep/SweepMain.h"

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace junction::sim {

namespace {

using TObserverList = std::vector<std::unique_ptr<TTickObserver>>;

// Gives the run's files their names, all at once, when the run is finished.
class TCommitStep final : public TTickObserver {
public:
    explicit TCommitStep(TCommitGroup& group) : Group(group) {}
    void AfterTick(const TTickView&) override {}
    void Finish(const TTickView&) override { Group.CommitAll(); }

private:
    TCommitGroup& Group;
};

// The outputs the options ask for, in the order they are opened, see each
// tick and finish: the files, then the progress line (erased before the
// summary), then the error log, then the summary, which is
// written once every file has its name. Opening a file that cannot be written
// raises EOutputError. A new output is an observer and one entry here.
// interventions: the run's, whose held cars the space-time pictures mark.
TObserverList MakeObservers(const experiment::TRunOptions& options, const TProvenance& provenance, std::FILE* out,
                            std::FILE* err, TCommitGroup& group, const TInterventionPlan& interventions)
{
    const TPngTexts pngTexts = ProvenancePngTexts(provenance);
    TObserverList observers;
    // What is measured is told each tick before the outputs that read it.
    measure::TMeasurements* measurements = nullptr;
    if (experiment::Measures(options)) {
        const bool road = !options.TimeSeriesPath.empty() || !options.FundamentalPath.empty();
        auto made = std::make_unique<measure::TMeasurements>(experiment::DetectorOptions(options), road);
        measurements = made.get();
        observers.push_back(std::move(made));
    }
    if (!options.TracePath.empty())
        observers.push_back(std::make_unique<TCsvFile<TTraceWriter>>(options.TracePath, out, &group));
    if (!options.DisplaysPath.empty())
        observers.push_back(std::make_unique<TCsvFile<TDisplaysWriter>>(options.DisplaysPath, out, &group));
    if (!options.DetectorsPath.empty())
        observers.push_back(std::make_unique<TCsvFile<TDetectorsWriter>>(options.DetectorsPath, out, &group,
                                                                         std::as_const(*measurements)));
    if (!options.TimeSeriesPath.empty())
        observers.push_back(std::make_unique<TCsvFile<TTimeSeriesWriter>>(options.TimeSeriesPath, out, &group,
                                                                          std::as_const(*measurements), options.Every));
    if (!options.FundamentalPath.empty())
        observers.push_back(std::make_unique<TFundamentalWriter>(
            options.FundamentalPath, *measurements, QSize(experiment::FundamentalWidth, experiment::FundamentalHeight),
            pngTexts, &group));
    if (!options.FramePath.empty())
        observers.push_back(std::make_unique<TLastFrameWriter>(options.FramePath, pngTexts, &group));
    if (!options.FramesDir.empty())
        observers.push_back(std::make_unique<TFramesWriter>(options.FramesDir, options.Every, options.Ticks, pngTexts));
    if (!options.SpaceTimePath.empty())
        observers.push_back(std::make_unique<TSpaceTimeWriter>(options.SpaceTimePath,
                                                               QSize(options.SpaceTimeWidth, options.SpaceTimeHeight),
                                                               options.Ticks, pngTexts, &group, &interventions));
    const TVideoOptions video{options.VideoEvery, options.VideoFps, options.VideoScale};
    if (!options.VideoPath.empty())
        observers.push_back(
            std::make_unique<TVideoWriter>(options.VideoPath, video, QSize(options.Width, options.Height), group));
    if (!options.SpaceTimeVideoPath.empty())
        observers.push_back(std::make_unique<TSpaceTimeVideoWriter>(
            options.SpaceTimeVideoPath, video, QSize(options.SpaceTimeWidth, options.SpaceTimeHeight), options.Ticks,
            group, &interventions));
    // Every file above is complete once finished; here they all get their
    // names at once, before the summary reports the run as done.
    observers.push_back(std::make_unique<TCommitStep>(group));
    observers.push_back(std::make_unique<TTickProgress>(err, options.Ticks));
    observers.push_back(std::make_unique<TErrorLog>(err));
    // Standard output carries a CSV: the summary goes to standard error.
    const bool csvOnOut = options.TracePath == "-" || options.DisplaysPath == "-" || options.DetectorsPath == "-"
                          || options.TimeSeriesPath == "-";
    observers.push_back(std::make_unique<TSummaryWriter>(options.TickMs, options.Json, csvOnOut ? err : out,
                                                         csvOnOut ? "standard error" : "standard output", provenance,
                                                         measurements));
    return observers;
}

// Parses args into options; a refusal is told on err and its exit status
// returned.
std::optional<int> ParseInto(experiment::TRunOptions& options, const std::vector<std::string_view>& args,
                             std::FILE* err)
{
    try {
        options = experiment::ParseOptions(args);
    } catch (...) {
        const TFailure failure = CurrentFailure();
        Message(err, failure.Text);
        if (failure.Kind == TFailureKind::Usage)
            std::fputs(experiment::TryHelpLine, err);
        return failure.Status();
    }
    return std::nullopt;
}

// --help or --version: the text on standard output.
int WriteHelpOrVersion(const experiment::TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    const std::string text = options.Help ? experiment::UsageText() : "junction-sim " + std::string(version) + "\n";
    try {
        WriteAll(out, "standard output", text);
    } catch (...) {
        const TFailure failure = CurrentFailureBeforeRun();
        Message(err, failure.Text);
        return failure.Status();
    }
    return ExitStatus(TEnding::Done);
}

// A run refused before its first tick: a setting's text that cannot start
// it, or outputs that would not fit the memory at hand.
std::optional<int> RefusedBeforeRun(const experiment::TRunOptions& options, std::FILE* err)
{
    if (const auto error = experiment::InitialTextError(options)) {
        Message(err, *error);
        return ExitStatus(TEnding::Refused);
    }
    if (const auto refusal = MemoryRefusal(options, MemoryRoom())) {
        Message(err, *refusal);
        return ExitStatus(TEnding::OutputFailed);
    }
    return std::nullopt;
}

// The run itself: its ticks, seen by its outputs, and how it ended.
int RunTicks(const experiment::TRunOptions& options, std::string_view version, std::FILE* out, std::FILE* err)
{
    // Pictures need an application object for their fonts; plain runs make none.
    std::optional<TPictureApplication> pictureApplication;
    if (experiment::MakesPictures(options))
        pictureApplication.emplace(experiment::MakesCharts(options));

    // Files that are not complete are removed as the observers go, whatever
    // ends the run early; the group outlives them.
    const TInterruptGuard interruptGuard;
    TCommitGroup group;
    try {
        TModelRun runner(experiment::RunSetup(options));
        const TObserverList observers =
            MakeObservers(options, MakeProvenance(options, version), out, err, group, runner.Interventions());
        for (const auto& observer : observers)
            runner.AddObserver(*observer);
        runner.ShowTime();
        // A signal is looked for before every tick; a failed tick is counted
        // and the run goes on.
        ThrowIfInterrupted();
        RunWithinBudget({.Ticks = options.Ticks, .CheckEvery = 1}, [&runner] {
            runner.Tick();
            return true;
        }, SteadyBudgetClock(), [] {
            ThrowIfInterrupted();
            return false;
        });
        runner.Finish();
    } catch (...) {
        const TFailure failure = CurrentFailure();
        switch (failure.Kind) {
        case TFailureKind::Interrupted: {
            std::string line = failure.Text + "; nothing was written";
            if (!options.FramesDir.empty())
                line += " but the frames already complete in " + options.FramesDir;
            Message(err, line);
            break;
        }
        // The reader has what it wants (head); quiet, as if killed by SIGPIPE.
        case TFailureKind::BrokenPipe: break;
        case TFailureKind::OutOfMemory: Message(err, failure.Text + "; nothing was written"); break;
        default: Message(err, failure.Text); break;
        }
        return failure.Status();
    }
    return ExitStatus(TEnding::Done);
}

}  // namespace

int RunMain(const std::vector<std::string_view>& args, std::string_view version, std::FILE* out, std::FILE* err)
{
    experiment::TRunOptions options;
    if (const auto refused = ParseInto(options, args, err))
        return *refused;
    if (options.Help || options.Version)
        return WriteHelpOrVersion(options, version, out, err);
    if (experiment::IsSweep(options))
        return RunSweep(options, version, out, err);
    if (const auto refused = RefusedBeforeRun(options, err))
        return *refused;
    return RunTicks(options, version, out, err);
}

}  // namespace junction::sim
