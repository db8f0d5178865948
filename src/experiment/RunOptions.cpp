#include "experiment/RunOptions.h"

#include "run/DecimalSeparator.h"
#include "experiment/ExperimentError.h"
#include "run/ScenarioFile.h"
#include "experiment/Seeds.h"
#include "run/SettingTexts.h"
#include "run/SettingNames.h"
#include "measure/DetectorKeyStem.h"
#include "experiment/OptionValues.h"
#include "experiment/Grid.h"
#include "run/SweepAxis.h"
#include "experiment/OutputCollisions.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "video/VideoFormat.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

// The command line is parsed by a table of its own rather than by
// QCommandLineParser, which cannot keep this program's contract: it reads
// every argument before it reports, so "--help" does not end the parse where
// it stands and a later fault turns help into a refusal; it gathers faults
// into its own sentences ("Unknown options: t, i, c, k, s.") instead of
// naming the first argument as typed; and it reads a single-dash word as
// bundled short options and "--" as the end of the options.

namespace junction::experiment {

using namespace values;

namespace {

// The scenario's keys over the defaults.
void ApplyScenario(TRunOptions& o, const TRunDescription& scenario)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (scenario.Texts[i])
            o.InitialBoxes.SetText(SettingBoxes[i], *scenario.Texts[i]);
    if (scenario.DecimalSeparator)
        o.InitialBoxes.Separator = *scenario.DecimalSeparator;
    o.Seed = scenario.Seed.value_or(o.Seed);
    o.Width = scenario.Width.value_or(o.Width);
    o.Height = scenario.Height.value_or(o.Height);
    o.TickMs = scenario.TickMs.value_or(o.TickMs);
    o.ClockStart = scenario.ClockStart.value_or(o.ClockStart);
    o.Ticks = scenario.Ticks.value_or(o.Ticks);
    for (const TTypedText& set : scenario.Sets)
        o.Sets.push_back(set);
    o.Interventions = scenario.Interventions;
    o.DetectorNames = scenario.Detectors;
    o.Sweeps = scenario.Sweeps;
    o.Seeds = scenario.Seeds;
}

// Whether the option of that name (without its dashes) is among those given.
bool WasGiven(const std::vector<std::string_view>& given, std::string_view name)
{
    return std::find(given.begin(), given.end(), name) != given.end();
}

// One list of seeds, and --seed with neither.
void CheckSeedOptions(const std::vector<std::string_view>& given)
{
    if (WasGiven(given, "seeds") && WasGiven(given, "seed-list"))
        throw EUsageError("--seeds and --seed-list cannot both be given");
    if (WasGiven(given, "seed") && (WasGiven(given, "seeds") || WasGiven(given, "seed-list")))
        throw EUsageError(std::string("--seed and ") + (WasGiven(given, "seeds") ? "--seeds" : "--seed-list")
                          + " cannot both be given");
}

// A sweep writes none of a single run's outputs.
void CheckNoRunOutputs(const TRunOptions& o)
{
    const std::pair<const char*, bool> single[] = {
        {"--trace", !o.TracePath.empty()},
        {"--displays", !o.DisplaysPath.empty()},
        {"--frame", !o.FramePath.empty()},
        {"--frames", !o.FramesDir.empty()},
        {"--spacetime", !o.SpaceTimePath.empty()},
        {"--json", o.Json},
        {"--video", !o.VideoPath.empty()},
        {"--spacetime-video", !o.SpaceTimeVideoPath.empty()},
        {"--detectors", !o.DetectorsPath.empty()},
        {"--timeseries", !o.TimeSeriesPath.empty()},
        {"--fundamental", !o.FundamentalPath.empty()},
    };
    for (const auto& [name, set] : single)
        if (set)
            throw EUsageError(std::string(name)
                              + " is an output of one run; a sweep writes --runs, --aggregate and --plot");
}

// A merge takes no option of a run; --allow-partial needs a merge.
void CheckMergeOptions(const TRunOptions& o, const std::vector<std::string_view>& given)
{
    if (IsMerge(o)) {
        // A merge takes its runs as the files hold them: an option that
        // would shape a run is one it would ignore.
        constexpr std::string_view merging[] = {"from-runs", "from-runs-list", "aggregate",    "aggregate-long",
                                                "plot",      "metric",         "allow-partial"};
        for (const std::string_view name : given)
            if (std::find(std::begin(merging), std::end(merging), name) == std::end(merging))
                throw EUsageError("--" + std::string(name)
                                  + " is an option of a run, and --from-runs runs nothing: the runs files say how "
                                    "their runs were made");
    } else if (o.AllowPartial) {
        throw EUsageError("--allow-partial needs --from-runs or --from-runs-list");
    }
}

// The runs file keys a detector's figures by its place: two detectors at one
// place would share a key. One that the scenario file lists is named by the
// file and its key.
void CheckSweepDetectors(const TRunOptions& o, const std::vector<std::string_view>& given)
{
    for (std::size_t i = 0; i < o.Detectors.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (o.Detectors[i] == o.Detectors[j]) {
                const std::string what = Quoted(o.DetectorNames[i]) + " is " + Quoted(o.DetectorNames[j])
                                         + " again; a sweep keys each detector's figures by its place ("
                                         + measure::DetectorKeyStem(o.Detectors[i]) + "_...)";
                if (!o.ScenarioPath.empty() && !WasGiven(given, "detector"))
                    throw EScenarioError(o.ScenarioPath + ": detectors[" + std::to_string(i) + "]: " + what);
                throw EUsageError("--detector: " + what);
            }
}

// The sweep's own files: at most one on standard output, none over a runs
// file it reads.
void CheckSweepFiles(const TRunOptions& o)
{
    if (o.RunsPath == "-" && o.AggregatePath == "-")
        throw EUsageError("--runs and --aggregate cannot both go to standard output");
    if ((o.RunsPath == "-" || o.AggregatePath == "-") && o.AggregateLongPath == "-")
        throw EUsageError(std::string(o.RunsPath == "-" ? "--runs" : "--aggregate")
                          + " and --aggregate-long cannot both go to standard output");
    const std::pair<const char*, const std::string*> files[] = {{"--runs", &o.RunsPath},
                                                                {"--aggregate", &o.AggregatePath},
                                                                {"--aggregate-long", &o.AggregateLongPath},
                                                                {"--plot", &o.PlotPath}};
    // Two outputs at one file are OutputCollision's to refuse (a device such
    // as /dev/null may take several).
    for (const std::string& runs : o.FromRuns)
        for (const auto& [name, path] : files)
            if (runs == *path && runs != "-")
                throw EUsageError(std::string(name) + " would overwrite the runs file " + runs + " it reads");
}

// The runs of the grid, the product of its axes' values and its seeds, up
// to MaxGridRuns.
void CheckSweepSize(const TRunOptions& o)
{
    std::uint64_t runs = o.Seeds ? o.Seeds->size() : 1;
    for (const TSweepAxis& axis : o.Sweeps) {
        const std::uint64_t values = axis.Values.size();
        runs = values != 0 && runs > experiment::MaxGridRuns / values ? experiment::MaxGridRuns + 1 : runs * values;
    }
    if (runs > experiment::MaxGridRuns)
        throw EUsageError("the sweep has more than " + std::to_string(experiment::MaxGridRuns)
                          + " runs (its axes' values times its seeds), the most a sweep may have: split it into "
                            "several sweeps");
}

// A sweep writes its own outputs and no run's; the files of one do not meet.
void CheckSweep(const TRunOptions& o, const std::vector<std::string_view>& given)
{
    CheckSeedOptions(given);
    if (!IsSweep(o)) {
        if (WasGiven(given, "jobs"))
            throw EUsageError("--jobs needs a sweep (--sweep, --seeds, --seed-list, --runs, --aggregate or --plot)");
        return;
    }
    CheckNoRunOutputs(o);
    CheckMergeOptions(o, given);
    if (!o.ResumePath.empty() && !o.RunsPath.empty() && o.RunsPath != o.ResumePath)
        throw EUsageError("--resume writes the runs file it completes; --runs names another");
    CheckSweepDetectors(o, given);
    CheckSweepFiles(o);
    CheckSweepSize(o);
}

// A video gets a frame after every tick that is a multiple of VideoEvery;
// one that would get none is no video any reader opens.
void CheckVideoFrames(const TRunOptions& o)
{
    for (const auto& [name, path] :
         {std::pair{"--video", &o.VideoPath}, std::pair{"--spacetime-video", &o.SpaceTimeVideoPath}}) {
        if (path->empty() || o.Ticks / o.VideoEvery > 0)
            continue;
        if (o.Ticks == 0)
            throw EUsageError(std::string(name) + " " + *path
                              + " would hold no frame: the run has no tick (--ticks 0), and a frame comes after a "
                                "tick");
        throw EUsageError(std::string(name) + " " + *path + " would hold no frame: the first comes after tick "
                          + std::to_string(o.VideoEvery) + " (--video-every), and the run ends after tick "
                          + std::to_string(o.Ticks));
    }
}

}  // namespace

const std::string& InitialText(const TRunOptions& options, TBox box) { return options.InitialBoxes[box]; }

namespace {

// Applies the arguments to options; returns the names of the options given,
// in order. Stops after an option that ends the parse.
std::vector<std::string_view> ApplyArguments(TRunOptions& options, const std::vector<std::string_view>& args)
{
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        if (!name.starts_with("--")) {
            const bool runsFile = !options.FromRuns.empty() && !(name.size() > 1 && name.front() == '-');
            if (!runsFile)
                throw EUsageError((name.size() > 1 && name.front() == '-' ? "unknown option " : "unexpected argument ")
                                  + Quoted(name));
            options.FromRuns.emplace_back(name);
            continue;
        }
        std::optional<std::string_view> inlineValue;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const TOptionRow* row = FindOption(name.substr(2));
        if (!row)
            throw EUsageError("unknown option " + Quoted(name));
        if (!row->Repeatable && std::find(given.begin(), given.end(), row->Name) != given.end())
            throw EUsageError(
                std::string(name)
                + " is given twice (only --set, --intervene, --sweep, --from-runs and --detector may be repeated)");

        std::string_view value;
        if (row->Value.empty()) {
            if (inlineValue)
                throw EUsageError(std::string(name) + " takes no value");
        } else if (inlineValue)
            value = *inlineValue;
        else if (i + 1 < args.size())
            value = args[++i];
        else
            throw EUsageError(std::string(name) + " needs a value");

        row->Apply(options, name, value);
        given.push_back(row->Name);
        if (row->EndsParse)
            break;
    }
    return given;
}

// The files that options name, for the collision check.
TRunFiles RunFiles(const TRunOptions& options)
{
    TRunFiles files;
    files.Outputs = {
        {"--trace", options.TracePath},
        {"--displays", options.DisplaysPath},
        {"--frame", options.FramePath},
        {"--spacetime", options.SpaceTimePath},
        {"--detectors", options.DetectorsPath},
        {"--timeseries", options.TimeSeriesPath},
        {"--fundamental", options.FundamentalPath},
        {"--video", options.VideoPath},
        {"--spacetime-video", options.SpaceTimeVideoPath},
        {"--runs", options.RunsPath},
        {"--aggregate", options.AggregatePath},
        {"--aggregate-long", options.AggregateLongPath},
        {"--plot", options.PlotPath},
    };
    // A sweep's runs file has its FILE.incomplete and FILE.journal beside it,
    // which --resume reads.
    const std::string& runsFile = options.ResumePath.empty() ? options.RunsPath : options.ResumePath;
    const char* runsOption = options.ResumePath.empty() ? "--runs" : "--resume";
    if (!options.ResumePath.empty() && options.RunsPath.empty())
        files.Outputs.emplace_back("--resume", options.ResumePath);
    if (!runsFile.empty() && runsFile != "-") {
        files.Outputs.emplace_back(std::string("the incomplete file of ") + runsOption, runsFile + ".incomplete");
        files.Outputs.emplace_back(std::string("the journal of ") + runsOption, runsFile + ".journal");
    }
    files.Inputs.emplace_back("--scenario", options.ScenarioPath);
    for (const std::string& runs : options.FromRuns)
        files.Inputs.emplace_back("--from-runs", runs);
    for (const std::string& list : options.FromRunsLists)
        if (list != "-")
            files.Inputs.emplace_back("--from-runs-list", list);
    files.Folders.assign(options.FromRuns.begin(), options.FromRuns.end());
    files.FramesDir = options.FramesDir;
    files.Every = options.Every;
    files.Ticks = options.Ticks;
    return files;
}

}  // namespace

namespace {

// With --scenario: options made anew from the scenario file, then the
// arguments applied over it, whose lists replace the file's. Returns the
// names of the options given, as ApplyArguments does.
std::vector<std::string_view> ApplyScenarioFile(TRunOptions& options, const std::vector<std::string_view>& args,
                                                const std::vector<std::string_view>& given)
{
    TRunDescription scenario;
    try {
        scenario = ReadScenarioFile(options.ScenarioPath);
    } catch (const experiment::EExperimentError& error) {
        throw EScenarioError(error.what());
    }
    options = TRunOptions();
    ApplyScenario(options, scenario);
    if (WasGiven(given, "set"))
        options.Sets.clear();
    if (WasGiven(given, "intervene"))
        options.Interventions.clear();
    if (WasGiven(given, "sweep"))
        options.Sweeps.clear();
    if (WasGiven(given, "detector"))
        options.DetectorNames.clear();
    if (WasGiven(given, "seeds") || WasGiven(given, "seed-list") || WasGiven(given, "seed"))
        options.Seeds.reset();
    return ApplyArguments(options, args);
}

// The detectors, from the command line or the scenario file, read and placed
// on the road of the drawing area's width. One that the scenario file lists
// (ofFile) is refused naming the file and its key.
void PlaceDetectors(TRunOptions& options, bool ofFile)
{
    options.Detectors.clear();
    for (std::size_t i = 0; i < options.DetectorNames.size(); ++i) {
        const std::string& name = options.DetectorNames[i];
        const auto refuse = [&](const std::string& what) {
            if (ofFile)
                throw EScenarioError(options.ScenarioPath + ": detectors[" + std::to_string(i) + "]: " + what);
            throw EUsageError("--detector: " + what);
        };
        const auto place = measure::ParseDetectorPlace(name);
        if (!place)
            refuse("'" + name + "' is not main:D or branch:D with D a decimal number");
        if (const auto error = measure::PlaceError(*place, options.Width, options.Width / 2))
            refuse(*error);
        options.Detectors.push_back(*place);
    }
}

// Refuses an option given without the option it needs: those of the table's
// Needs, and --every.
void CheckNeeds(const std::vector<std::string_view>& given)
{
    for (const TOptionRow& row : OptionTable())
        if (!row.Needs.empty() && WasGiven(given, row.Name) && !WasGiven(given, row.Needs))
            throw EUsageError("--" + std::string(row.Name) + " needs --" + std::string(row.Needs));
    if (WasGiven(given, "every") && !WasGiven(given, "frames") && !WasGiven(given, "timeseries")
        && !WasGiven(given, "runs-series"))
        throw EUsageError("--every needs --frames, --timeseries or --runs-series");
}

// Refuses the outputs' options that need what is not there: detectors for
// their files, one of the two outputs an option shared by two is for, and a
// GIF's frame rate.
void CheckOutputNeeds(const TRunOptions& options, const std::vector<std::string_view>& given)
{
    if (!options.DetectorsPath.empty() && options.Detectors.empty())
        throw EUsageError("--detectors needs --detector (or a scenario file's detectors)");
    if (!options.RunsPassagesDir.empty() && options.Detectors.empty())
        throw EUsageError("--runs-passages needs --detector (or a scenario file's detectors)");
    if (!options.RunsPassagesDir.empty() && options.RunsPassagesDir == options.RunsSeriesDir)
        throw EUsageError("--runs-series and --runs-passages name the same folder");
    if (WasGiven(given, "spacetime-size") && !WasGiven(given, "spacetime") && !WasGiven(given, "spacetime-video"))
        throw EUsageError("--spacetime-size needs --spacetime or --spacetime-video");
    for (const std::string_view shared : {"video-every", "fps"})
        if (WasGiven(given, shared) && !WasGiven(given, "video") && !WasGiven(given, "spacetime-video"))
            throw EUsageError("--" + std::string(shared) + " needs --video or --spacetime-video");
    for (const std::string* path : {&options.VideoPath, &options.SpaceTimeVideoPath})
        if (options.VideoFps > video::MaxGifFps && video::FormatOfPath(*path) == video::TVideoFormat::Gif)
            throw EUsageError("--fps: a GIF plays at most " + std::to_string(video::MaxGifFps) + " frames a second");
}

}  // namespace

TRunOptions ParseOptions(const std::vector<std::string_view>& args)
{
    TRunOptions options;
    std::vector<std::string_view> given = ApplyArguments(options, args);
    if (options.Help || options.Version)
        return options;
    if (!options.ScenarioPath.empty())
        given = ApplyScenarioFile(options, args, given);
    CheckNeeds(given);
    PlaceDetectors(options, !options.ScenarioPath.empty() && !WasGiven(given, "detector"));
    CheckOutputNeeds(options, given);
    CheckSweep(options, given);
    if (const auto collision = OutputCollision(RunFiles(options)))
        throw EUsageError(*collision);
    CheckVideoFrames(options);
    options.CommandLine.assign(args.begin(), args.end());
    return options;
}

std::optional<std::string> InitialTextError(const TRunOptions& options)
{
    const std::string separator = options.InitialBoxes.DecimalSeparator();
    for (TBox box : SettingBoxes) {
        const TSettingCheck check = CheckSetting(box, InitialText(options, box), separator);
        if (!check.Value)
            return "--" + std::string(BoxOptionName(box)) + ": " + ErrorBoxText(check.Message);
    }
    return std::nullopt;
}

std::vector<measure::TNamedDetector> DetectorOptions(const TRunOptions& options)
{
    std::vector<measure::TNamedDetector> detectors;
    for (std::size_t i = 0; i < options.Detectors.size(); ++i)
        detectors.push_back({options.DetectorNames[i], options.Detectors[i]});
    return detectors;
}

TModelRunSetup RunSetup(const TRunOptions& options)
{
    TModelRunSetup setup;
    setup.Boxes = options.InitialBoxes;
    setup.Texts = options.Sets;
    setup.Interventions = options.Interventions;
    setup.Width = options.Width;
    setup.Height = options.Height;
    setup.TickMs = options.TickMs;
    setup.ClockStart = options.ClockStart;
    setup.Seed = options.Seed;
    return setup;
}

}  // namespace junction::experiment
