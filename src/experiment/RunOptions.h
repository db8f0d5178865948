#pragma once

#include "experiment/Shard.h"
#include "run/SweepAxis.h"
#include "measure/Detector.h"
#include "measure/Measurements.h"
#include "run/Intervention.h"
#include "run/ModelRun.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// A text typed into a settings box just before a tick (1..), as --set gives it.
using TSetCommand = TTypedText;

// Everything the command line decides.
struct TRunOptions {
    std::uint64_t Ticks = 1200;  // one minute of animation at 50 ms a tick

    // The boxes as they stand at show time: the model's default texts, and
    // for the five settings boxes the texts given (not checked here; see
    // InitialTextError). Its separator, "." unless --decimal-separator or a
    // scenario file gives another, is the one every text of the run is read
    // with: the initial texts, the --set texts and a sweep's values.
    TBoxTexts InitialBoxes;

    std::vector<TSetCommand> Sets;  // in command-line order
    // Cars made to drive at a speed (--intervene), in command-line order.
    std::vector<TIntervention> Interventions;

    std::int32_t Width = 500;  // drawing area, pixels
    std::int32_t Height = 408;
    std::uint32_t TickMs = 50;     // virtual milliseconds per tick
    std::uint32_t ClockStart = 0;  // clock reading at show time
    std::uint32_t Seed = 0;        // the turning generator's state after show time

    std::string TracePath;     // empty: no trace; "-": standard output
    std::string DisplaysPath;  // empty: no displays file; "-": standard output

    // Loop detectors as read from DetectorNames (below), in order.
    std::vector<measure::TDetectorPlace> Detectors;
    std::string DetectorsPath;   // empty: none; "-": standard output; the passages
    std::string TimeSeriesPath;  // empty: none; "-": standard output; every Every-th tick

    // Pictures, PNG files only.
    std::string FramePath;               // empty: none; the frame after the last tick
    std::string FramesDir;               // empty: none; every Every-th frame
    std::uint64_t Every = 1;             // 1..
    std::string SpaceTimePath;           // empty: none; the space-time diagram
    std::int32_t SpaceTimeWidth = 1600;  // pixels
    std::int32_t SpaceTimeHeight = 600;
    std::string FundamentalPath;  // empty: none; the fundamental diagram of the run

    // Videos: GIF, MP4 or WebM, by the file's extension.
    std::string VideoPath;           // empty: none; the frames as the window shows them
    std::string SpaceTimeVideoPath;  // empty: none; the space-time diagram growing
    std::uint64_t VideoEvery = 1;    // 1..; a frame after every tick that is a multiple of it
    int VideoFps = 20;               // frames a second; 20 plays the traffic in real time
    int VideoScale = 1;              // 1..3, --video only

    bool Json = false;
    bool Help = false;
    bool Version = false;

    // The scenario file the run started from; empty for none. Its keys are
    // read first and every option given overrides them.
    std::string ScenarioPath;
    // Loop detectors ("main:D", "branch:D") as the command line gives them
    // (--detector), or else as the scenario file lists them.
    std::vector<std::string> DetectorNames;

    // Sweeps: the grid of settings, its seeds (none: Seed alone), the shard of
    // it to run, the threads to run it on (0: one per hardware thread), and
    // its outputs.
    std::vector<TSweepAxis> Sweeps;
    std::optional<std::vector<std::uint32_t>> Seeds;
    std::optional<experiment::TShard> Shard;
    unsigned Jobs = 0;
    std::string RunsPath;                    // empty: none; "-": standard output
    std::string AggregatePath;               // empty: none; "-": standard output
    std::string PlotPath;                    // empty: none; a PNG file
    std::string Metric = "flow_per_hour";    // the key of the runs that --plot draws
    std::vector<std::string> FromRuns;       // runs files (or folders, "-") to aggregate and plot, without running
    std::vector<std::string> FromRunsLists;  // files that list runs files, one a line
    bool AllowPartial = false;               // a merge of a sweep whose runs are not all there
    std::string AggregateLongPath;           // empty: none; "-": standard output; the tidy aggregate
    std::string ResumePath;                  // empty: none; the runs file whose missing runs to run
    std::string RunsSeriesDir;               // empty: none; each run's --timeseries, one file per run index
    std::string RunsPassagesDir;             // empty: none; each run's --detectors, one file per run index

    // The arguments after the program's name, as given.
    std::vector<std::string> CommandLine;
};

// Bounds of --jobs.
inline constexpr unsigned MaxJobs = 1024;

// Whether the options ask for a sweep (or for the aggregate of runs files)
// rather than for one run.
inline bool IsSweep(const TRunOptions& options)
{
    return !options.Sweeps.empty() || options.Seeds || options.Shard || !options.RunsPath.empty()
           || !options.AggregatePath.empty() || !options.PlotPath.empty() || !options.FromRuns.empty()
           || !options.FromRunsLists.empty() || !options.AggregateLongPath.empty() || !options.ResumePath.empty()
           || !options.RunsSeriesDir.empty() || !options.RunsPassagesDir.empty();
}

// Whether the options merge runs files rather than run.
inline bool IsMerge(const TRunOptions& options) { return !options.FromRuns.empty() || !options.FromRunsLists.empty(); }

// Bounds of --width and --height.
inline constexpr std::int32_t MinFieldSize = 2;
inline constexpr std::int32_t MaxFieldSize = 16384;

// Bounds of --spacetime-size.
inline constexpr std::int32_t MinSpaceTimeWidth = 320;
inline constexpr std::int32_t MinSpaceTimeHeight = 200;
inline constexpr std::int32_t MaxSpaceTimeSize = 16384;

// Whether the options ask for any picture (and so for a QGuiApplication).
inline bool MakesPictures(const TRunOptions& options)
{
    return !options.FramePath.empty() || !options.FramesDir.empty() || !options.SpaceTimePath.empty()
           || !options.FundamentalPath.empty() || !options.VideoPath.empty() || !options.SpaceTimeVideoPath.empty();
}

// Whether the options ask for a chart (and so for a QApplication).
inline bool MakesCharts(const TRunOptions& options) { return !options.FundamentalPath.empty(); }

// Whether the options ask for anything measured: detectors, time series or
// the fundamental diagram.
inline bool Measures(const TRunOptions& options)
{
    return !options.Detectors.empty() || !options.TimeSeriesPath.empty() || !options.FundamentalPath.empty();
}

// The size of the --fundamental picture, pixels.
inline constexpr std::int32_t FundamentalWidth = 900;
inline constexpr std::int32_t FundamentalHeight = 640;

// A scenario file that cannot be read or is not a scenario. what() is one
// line naming the file, the key and what is wrong.
class EScenarioError : public std::runtime_error {
public:
    explicit EScenarioError(const std::string& message) : std::runtime_error(message) {}
};

// A command line that cannot be run. what() is one line naming the option.
class EUsageError : public std::runtime_error {
public:
    explicit EUsageError(const std::string& message) : std::runtime_error(message) {}
};

// One option of the command line. The table of them drives both the parse and
// the usage text, so that the two cannot disagree.
struct TOptionRow {
    std::string_view Name;   // without the leading "--"
    std::string_view Value;  // the value's name in the usage ("N", "FILE"); empty for a flag
    std::string Help;        // the usage's description; a '\n' starts a continuation line
    // Converts the value (empty for a flag) into its field of the options.
    // option is the name as typed, "--ticks", for the message of the
    // EUsageError it raises on a value it refuses.
    void (*Apply)(TRunOptions& options, std::string_view option, std::string_view value);
    std::string_view Needs = {};  // another option without which this one is refused
    bool EndsParse = false;       // the arguments after it are not read (--help, --version)
    bool Repeatable = false;      // may be given more than once (--set); any other option is refused then
};

// The options in the order the usage lists them.
const std::vector<TOptionRow>& OptionTable();
// The row of the option named name (without its dashes); nothing when none is.
const TOptionRow* FindOption(std::string_view name);

// Parses the arguments after the program name. Every option that takes a
// value takes the next argument whatever it looks like (so "--min-speed -5"
// works), or the part after '=' in "--option=value". --help and --version end
// the parse where they stand. An option given a second time is refused,
// --set excepted. The first fault met raises EUsageError. With
// --scenario FILE the file's keys come first and the options override them;
// a repeatable option given at all replaces the file's list (--set the
// timeline, --sweep the sweep, --seeds or --seed-list the seeds). A file that
// cannot be read or is not a scenario raises EScenarioError. The arguments
// after --from-runs that are not options are further runs files.
TRunOptions ParseOptions(const std::vector<std::string_view>& args);

// The usage text, ending in a line break.
std::string UsageText();

// The line after the one that refuses a command line, instead of the whole
// usage text, which would scroll the reason away.
inline constexpr const char* TryHelpLine = "Try 'junction-sim --help' for more information.\n";

// The initial text of a settings box as the options give it.
const std::string& InitialText(const TRunOptions& options, TBox box);

// The command-line name of a settings box ("min-speed" for Edit3, ...).
std::string_view BoxOptionName(TBox box);

// Converts the initial texts as the first settings read will, in the same
// order. Returns, for the first text that does not convert, a line naming its
// option followed by the error box's text ("--turn: 'x' is not a valid
// floating point value."); nothing when all convert.
std::optional<std::string> InitialTextError(const TRunOptions& options);

// The run layer's set-up of the options' run: the initial texts with their
// decimal separator, the --set commands, the interventions, the geometry,
// the clock and the seed; the texts are not checked here (see
// InitialTextError).
TModelRunSetup RunSetup(const TRunOptions& options);

// The options' detectors, their names as given beside their places.
std::vector<measure::TNamedDetector> DetectorOptions(const TRunOptions& options);

}  // namespace junction::experiment
