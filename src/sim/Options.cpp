/*
 * Turns the command line, and the scenario file it may name, into a TRunOptions, or throws with a
 * message for the user. One table of rows drives both parsing and help: ApplyArguments looks up a
 * row by name and calls its Apply, and UsageText prints the same rows. ParseOptions applies the
 * arguments, reads a named scenario, applies the arguments again over it, and then checks the
 * rules that span several options, since these may come in any order. It does not call
 * InitialTextError, so the box texts are still unchecked when it returns.
 */
#include "Options.h"

#include "Conversions.h"
#include "DecimalSeparator.h"
#include "ExperimentError.h"
#include "OutputCollisions.h"
#include "RunFields.h"
#include "Scenario.h"
#include "Seeds.h"
#include "Settings.h"
#include "SettingTexts.h"
#include "run/SettingNames.h"
#include "VideoFormat.h"
#include "VideoWriters.h"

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

namespace junction::sim {

namespace {

// The largest signed 64-bit value, so an accepted tick number fits a signed 64-bit integer as well
// as an unsigned one.
constexpr std::uint64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
// The bound that 32-bit options are checked against before they are cast. Without it a cast would
// drop the high bits without a word: 4294967296 would become 0.
constexpr std::uint32_t Max32 = std::numeric_limits<std::uint32_t>::max();

// Decimal digits only, no sign, no blanks, within 0..max.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max)
{
    // front() is undefined on an empty view, so emptiness is tested first. The digit test then
    // turns away signs and blanks before any conversion.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Three different refusals meet here: ec reports a number too large for 64 bits, ptr short of
    // end reports trailing characters as in "12x", and the last test applies the caller's own
    // limit.
    if (ec != std::errc() || ptr != end || value > max)
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// value as a number from min to max, or EUsageError "OPTION: 'VALUE' is not WHAT".
std::uint64_t Unsigned(std::string_view option, std::string_view value, std::uint64_t min, std::uint64_t max,
                       const std::string& what)
{
    // ParseUnsigned enforces max and this test enforces min, and both failures give the same
    // message. For --every, "0" parses as a number but lies below the minimum of 1, so it is
    // refused in the same words as "abc".
    const auto number = ParseUnsigned(value, max);
    if (!number || *number < min)
        throw EUsageError(std::string(option) + ": " + Quoted(value) + " is not " + what);
    return *number;
}

std::int32_t FieldSize(std::string_view option, std::string_view value)
{
    // The range check runs before the narrowing cast, so what is cast already lies between
    // MinFieldSize and MaxFieldSize.
    return static_cast<std::int32_t>(
        Unsigned(option, value, MinFieldSize, MaxFieldSize,
                 "a size from " + std::to_string(MinFieldSize) + " to " + std::to_string(MaxFieldSize)));
}

// A CSV's file: a name or "-" for standard output.
std::string CsvPath(std::string_view option, std::string_view value)
{
    // Only the empty name is refused here. Whether the file can be opened is not tried, and two
    // options that both name "-" are compared after the whole line is read.
    if (value.empty())
        throw EUsageError(std::string(option) + " needs a file name or '-'");
    return std::string(value);
}

// A picture's file: a name; pictures do not go to standard output.
std::string PicturePath(std::string_view option, std::string_view value)
{
    if (value.empty() || value == "-")
        throw EUsageError(std::string(option) + " needs a file name (pictures do not go to standard output)");
    return std::string(value);
}

std::optional<TBox> BoxByName(std::string_view name) { return BoxByOptionName(name); }

TSetCommand ParseSet(std::string_view value)
{
    // The first colon ends the tick, and the first equals sign after that colon ends the box. TEXT
    // may therefore hold more of both: "5:BOX=1:2=3" gives tick 5, box BOX and the text "1:2=3".
    // An equals sign before the colon does not count.
    const auto colon = value.find(':');
    const auto equals = colon == std::string_view::npos ? std::string_view::npos : value.find('=', colon + 1);
    if (colon == std::string_view::npos || equals == std::string_view::npos)
        throw EUsageError("--set: " + Quoted(value) + " is not of the form TICK:BOX=TEXT");
    const std::string_view tickText = value.substr(0, colon);
    const std::string_view boxName = value.substr(colon + 1, equals - colon - 1);
    const auto tick = ParseUnsigned(tickText, MaxTicks);
    // Ticks are numbered from 1. Tick 0 is show time, whose texts come from the box options, so a
    // --set for it is refused rather than moved to tick 1.
    if (!tick || *tick == 0)
        throw EUsageError("--set: tick " + Quoted(tickText) + " is not a tick number (1 or more)");
    const auto box = BoxByName(boxName);
    if (!box)
        throw EUsageError("--set: " + Quoted(boxName) + " is not a box (" + std::string(SettingOptionList) + ")");
    // The text is copied out of the argument and not checked. It may be empty, as in "5:BOX=",
    // since substr at the end of the view gives an empty view.
    return TSetCommand{*tick, *box, std::string(value.substr(equals + 1))};
}

// "WxH" within the bounds of --spacetime-size.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseSize(std::string_view text)
{
    // The split is at the first lower-case x. In "800x600x2" the height part is "600x2", which
    // ParseUnsigned refuses for its trailing characters, so no separate test for a second x is
    // needed.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseUnsigned(text.substr(0, x), MaxSpaceTimeSize);
    const auto height = ParseUnsigned(text.substr(x + 1), MaxSpaceTimeSize);
    // The upper bound was applied by ParseUnsigned and the lower bounds differ for width and
    // height, so they are tested here. The optionals are tested first, because the comparisons
    // dereference them.
    if (!width || !height || *width < MinSpaceTimeWidth || *height < MinSpaceTimeHeight)
        return std::nullopt;
    return std::pair{static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)};
}

// A video's file: a name ending in .gif, .mp4 or .webm.
std::string VideoPath(std::string_view option, std::string_view value)
{
    // PicturePath goes first, so that an empty name or "-" is refused as a missing file name and
    // not for its extension.
    std::string path = PicturePath(option, value);
    if (const auto error = VideoPathError(path))
        throw EUsageError(std::string(option) + ": " + *error);
    return path;
}

// Runs f, turning an experiment's refusal into the command line's.
template <typename F>
void Refusing(F&& f)
{
    // The experiment parsers report a bad value with an exception type of their own. Passing it on
    // as EUsageError with the same words lets a caller of ParseOptions treat it like any other
    // refused argument.
    try {
        f();
    } catch (const experiment::EExperimentError& error) {
        throw EUsageError(error.what());
    }
}

// The help of a settings box's option, with the model's default text.
// The option of a settings box's initial text, named and labelled as SettingNames has it.
template <TBox Box>
TOptionRow BoxRow()
{
    // Box is a template argument, so the lambda knows which box to set without capturing anything.
    // It stores the text unchecked: the separator it is to be read with may come later on the
    // command line, and InitialTextError does the check with both known.
    const TSettingName& name = SettingName(Box);
    return {name.Option, "TEXT",
            "initial text of the \"" + std::string(name.Label) + "\" box (default " + std::string(DefaultText(Box))
                + ")",
            [](TRunOptions& o, std::string_view, std::string_view value) { o.InitialBoxes.SetText(Box, value); }};
}

std::vector<TOptionRow> MakeOptionTable()
{
    // The numbers that the help texts quote are read from a default-constructed TRunOptions, so a
    // changed default shows up in the help without an edit here.
    const TRunOptions defaults;
    // Each row holds the option's name without dashes, the placeholder of its value, the help text
    // and the function that stores the value. After these may come the option it needs, whether it
    // ends the parse, and whether it may be repeated. An empty placeholder makes the option a flag
    // that takes no value. The order of the rows is the order of the help.
    return {
        {"ticks", "N", "ticks to run (default " + std::to_string(defaults.Ticks) + ": one minute of animation)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Zero is accepted and means a run of show time alone; CheckVideoFrames refuses it
             // later when a video is asked for.
             o.Ticks = Unsigned(name, value, 0, MaxTicks, "a number of ticks (0 or more)");
         }},
        BoxRow<TBox::Edit3>(),
        BoxRow<TBox::Edit4>(),
        BoxRow<TBox::Edit5>(),
        BoxRow<TBox::Edit7>(),
        BoxRow<TBox::Edit8>(),
        {"set",
         "TICK:BOX=TEXT",
         "just before tick TICK the box's text becomes TEXT, as if typed\n"
         "(repeatable; BOX is "
             + std::string(SettingOptionList) + ")",
         [](TRunOptions& o, std::string_view, std::string_view value) { o.Sets.push_back(ParseSet(value)); },
         {},
         false,
         true},
        {"decimal-separator", "C",
         "the decimal separator that every box text is read with (default \".\"):\n"
         "one punctuation character, such as the \",\" of a German or French locale",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The separator is checked before it is stored, as the box texts are converted with
             // it: with "," a text such as "1,5" is the one that reads as a fraction.
             if (!experiment::IsDecimalSeparator(value))
                 throw EUsageError(std::string(name) + ": " + Quoted(value) + " is not "
                                   + std::string(experiment::DecimalSeparatorRule));
             o.InitialBoxes.Separator = value;
         }},
        {"width", "W",
         "width of the drawing area (default " + std::to_string(defaults.Width) + "; " + std::to_string(MinFieldSize)
             + ".." + std::to_string(MaxFieldSize) + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.Width = FieldSize(name, value); }},
        {"height", "H",
         "height of the drawing area (default " + std::to_string(defaults.Height) + "; " + std::to_string(MinFieldSize)
             + ".." + std::to_string(MaxFieldSize) + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.Height = FieldSize(name, value); }},
        {"tick-ms", "MS",
         "virtual milliseconds per tick, as read by the flow estimate (default " + std::to_string(defaults.TickMs)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Zero is accepted too: the clock then reads the same value at every tick.
             o.TickMs = static_cast<std::uint32_t>(
                 Unsigned(name, value, 0, Max32, "a 32-bit unsigned number of milliseconds"));
         }},
        {"clock-start", "MS",
         "the clock's reading at show time, any 32-bit unsigned value (default " + std::to_string(defaults.ClockStart)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.ClockStart =
                 static_cast<std::uint32_t>(Unsigned(name, value, 0, Max32, "a 32-bit unsigned clock reading"));
         }},
        {"seed", "N",
         "the turning generator's starting value, 0.." + std::to_string(Max32) + " (default "
             + std::to_string(defaults.Seed)
             + ": the window's;\n"
               "a sweep's one seed, started as --seeds starts its seeds)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.Seed = static_cast<std::uint32_t>(
                 Unsigned(name, value, 0, Max32, "a seed from 0 to " + std::to_string(Max32)));
         }},
        {"trace", "FILE", "CSV of every occupied slot after each tick (\"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.TracePath = CsvPath(name, value); }},
        {"displays", "FILE", "CSV of the three display boxes after each tick (\"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.DisplaysPath = CsvPath(name, value); }},
        {"detector",
         "ROAD:D",
         "a loop detector at Pos D (a decimal number), repeatable: on the main\n"
         "road (main:D, -10..width) or the branch road (branch:D, above width/2..width)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Only the form is checked here, and the text is kept rather than the parsed place.
             // Whether the place lies on the road depends on --width, which may come later or from
             // a scenario, so ParseOptions parses the name again and checks its place.
             if (!measure::ParseDetectorPlace(value))
                 throw EUsageError(std::string(name) + ": " + Quoted(value)
                                   + " is not main:D or branch:D with D a decimal number");
             o.DetectorNames.emplace_back(value);
         },
         {},
         false,
         true},
        {"detectors", "FILE", "CSV of every detector passage (\"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.DetectorsPath = CsvPath(name, value); }},
        {"timeseries", "FILE",
         "CSV of the plotted series after each tick, or every K-th with --every\n"
         "(red car's speed, mean speed, cars, queue, each detector's flow; \"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.TimeSeriesPath = CsvPath(name, value);
         }},
        {"fundamental", "FILE", "PNG of the fundamental diagram: flow against density before the junction",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.FundamentalPath = PicturePath(name, value);
         }},
        {"frame", "FILE", "PNG of the frame after the last tick, as the window shows it",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.FramePath = PicturePath(name, value); }},
        {"frames", "DIR",
         "PNG of every K-th frame, named by tick: DIR/frame-000001.png, ...\n"
         "(DIR is created when missing)",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             if (value.empty())
                 throw EUsageError("--frames needs a directory");
             o.FramesDir = value;
         }},
        {"every", "K",
         "with --frames or --timeseries: every tick that is a multiple of K (default " + std::to_string(defaults.Every)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.Every = Unsigned(name, value, 1, MaxTicks, "a number of ticks (1 or more)");
         }},
        {"spacetime", "FILE", "PNG of the space-time diagram: every car's position against time",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.SpaceTimePath = PicturePath(name, value);
         }},
        {"spacetime-size", "WxH",
         "the diagram's size in pixels (default " + std::to_string(defaults.SpaceTimeWidth) + "x"
             + std::to_string(defaults.SpaceTimeHeight) + "; " + std::to_string(MinSpaceTimeWidth) + "x"
             + std::to_string(MinSpaceTimeHeight) + " to " + std::to_string(MaxSpaceTimeSize) + "x"
             + std::to_string(MaxSpaceTimeSize) + ")",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             const auto size = ParseSize(value);
             // Both the form and the bounds fail through the same empty result, so the message
             // states the whole rule.
             if (!size)
                 throw EUsageError("--spacetime-size: " + Quoted(value) + " is not WIDTHxHEIGHT from "
                                   + std::to_string(MinSpaceTimeWidth) + "x" + std::to_string(MinSpaceTimeHeight)
                                   + " to " + std::to_string(MaxSpaceTimeSize) + "x"
                                   + std::to_string(MaxSpaceTimeSize));
             std::tie(o.SpaceTimeWidth, o.SpaceTimeHeight) = *size;
         }},
        {"video", "FILE",
         "animated GIF, MP4 (H.264) or WebM of the frames as the window shows\n"
         "them, by FILE's extension (.gif, .mp4, .webm); a GIF holds them exactly",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.VideoPath = VideoPath(name, value); }},
        {"spacetime-video", "FILE",
         "GIF, MP4 or WebM of the space-time diagram growing tick by tick\n"
         "(its size as --spacetime-size gives it)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.SpaceTimeVideoPath = VideoPath(name, value);
         }},
        {"video-every", "K",
         "videos: a frame after every tick that is a multiple of K (default " + std::to_string(defaults.VideoEvery)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The minimum of 1 matters beyond the help text: CheckVideoFrames divides the number
             // of ticks by this value.
             o.VideoEvery = Unsigned(name, value, 1, MaxTicks, "a number of ticks (1 or more)");
         }},
        {"fps", "N",
         "videos: frames a second, " + std::to_string(video::MinVideoFps) + ".." + std::to_string(video::MaxVideoFps)
             + ", a GIF's at most " + std::to_string(video::MaxGifFps) + " (default "
             + std::to_string(defaults.VideoFps) + ": real time)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // This is the range for videos of any format. The lower limit of a GIF cannot be
             // applied yet, because the option naming the file may still follow; ParseOptions
             // applies it.
             o.VideoFps = static_cast<int>(Unsigned(name, value, video::MinVideoFps, video::MaxVideoFps,
                                                    "a frame rate from " + std::to_string(video::MinVideoFps) + " to "
                                                        + std::to_string(video::MaxVideoFps)));
         }},
        {"video-scale", "S",
         "with --video: every pixel a square of S x S, S " + std::to_string(video::MinVideoScale) + ".."
             + std::to_string(video::MaxVideoScale) + " (default " + std::to_string(defaults.VideoScale) + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.VideoScale = static_cast<int>(Unsigned(name, value, video::MinVideoScale, video::MaxVideoScale,
                                                      "a scale from " + std::to_string(video::MinVideoScale) + " to "
                                                          + std::to_string(video::MaxVideoScale)));
         },
         "video"},
        {"scenario", "FILE",
         "read the run (or sweep) from a scenario file; the options given\n"
         "override its keys (see doc/scenarios.md)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             if (value.empty())
                 throw EUsageError(std::string(name) + " needs a file name");
             o.ScenarioPath = value;
         }},
        {"sweep",
         "BOX=FROM:TO:STEP",
         "run every value FROM, FROM+STEP, ... up to TO of the box (repeatable:\n"
         "the grid is the product; BOX as in --set)",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             Refusing([&] {
                 experiment::TSweepAxis axis = experiment::ParseSweep(value);
                 // --sweep may be repeated, but each time for another box. Two axes over one box
                 // would give a grid point two values for the same setting.
                 for (const experiment::TSweepAxis& earlier : o.Sweeps)
                     if (earlier.Setting == axis.Setting)
                         throw EUsageError("--sweep " + std::string(experiment::SettingOptionName(axis.Setting))
                                           + " is given twice");
                 o.Sweeps.push_back(std::move(axis));
             });
         },
         {},
         false,
         true},
        {"seeds", "N",
         "run every settings point with the seeds 0..N-1, each an independent\n"
         "stream of the turning generator (the runs file's start column)",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             // This option and --seed-list fill the same field, so the later one would quietly
             // win. CheckSweep refuses the pair by looking at the names given.
             Refusing([&] { o.Seeds = experiment::SeedRange(value); });
         }},
        {"seed-list", "S,S,...", "run every settings point with these seeds",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             Refusing([&] { o.Seeds = experiment::ParseSeedList(value); });
         }},
        {"jobs", "N",
         "runs of a sweep at a time, each on a thread of its own (default: one\n"
         "per hardware thread; 1.."
             + std::to_string(MaxJobs) + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.Jobs = static_cast<unsigned>(
                 Unsigned(name, value, 1, MaxJobs, "a number of jobs from 1 to " + std::to_string(MaxJobs)));
         }},
        {"shard", "K/N", "run only the K-th of N equal slices of the sweep's runs, in grid order",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             // ParseShard's refusal, like those of the seed parsers above, has to pass through
             // Refusing to leave here as an EUsageError.
             Refusing([&] { o.Shard = experiment::ParseShard(value); });
         }},
        {"runs", "FILE",
         "CSV of the sweep, one row per run, written in grid order as the runs\n"
         "finish: the run, its settings, seed and start, the summary's figures,\n"
         "each detector's, the sweep's identity (\"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.RunsPath = CsvPath(name, value); }},
        {"aggregate", "FILE",
         "CSV of the sweep's mean, standard deviation and 95% confidence\n"
         "bounds per settings point, and the runs each used (\"-\" for stdout;\n"
         "the default output of a sweep)",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.AggregatePath = CsvPath(name, value); }},
        {"plot", "FILE",
         "PNG of --metric against the one swept setting with its 95% band, or\n"
         "a heatmap over two",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.PlotPath = PicturePath(name, value); }},
        {"metric", "KEY",
         "the key of the runs that --plot draws (default flow_per_hour; a\n"
         "detector's too, as detector_main_400_flow_per_hour)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             if (value.empty())
                 throw EUsageError(std::string(name) + " needs a key of the runs");
             o.Metric = value;
         },
         "plot"},
        {"from-runs",
         "FILE...",
         "aggregate and plot runs files (of shards, in any order), folders of\n"
         "them or \"-\" (stdin) without running; the arguments after it that are\n"
         "not options are runs files too",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Storing the first file does more than record it: while FromRuns is not empty,
             // ApplyArguments takes arguments that are not options as further runs files.
             o.FromRuns.push_back(CsvPath(name, value));
         },
         {},
         false,
         true},
        {"from-runs-list", "FILE", "aggregate the runs files that FILE lists, one a line (\"-\": stdin)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.FromRunsLists.push_back(CsvPath(name, value));
         }},
        {"allow-partial",
         {},
         "aggregate runs files that lack some of the sweep's runs (said in\n"
         "a line on stderr and in the plot's provenance)",
         [](TRunOptions& o, std::string_view, std::string_view) { o.AllowPartial = true; }},
        {"aggregate-long", "FILE",
         "the aggregate as a tidy long CSV, one row per point and metric\n"
         "(\"-\" for stdout)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.AggregateLongPath = CsvPath(name, value);
         }},
        {"resume", "FILE",
         "run only the runs that the runs file FILE (or FILE.incomplete, left\n"
         "by an interrupted sweep) lacks, and write the whole to FILE",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The file is read for its finished runs and then written whole, which takes a real
             // name; standard input or output cannot serve as both.
             if (value.empty() || value == "-")
                 throw EUsageError(std::string(name) + " needs the name of a runs file");
             o.ResumePath = value;
         }},
        {"runs-series", "DIR",
         "a sweep's --timeseries of every run, DIR/run-INDEX.csv (INDEX its\n"
         "run in grid order; DIR is created when missing)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             if (value.empty() || value == "-")
                 throw EUsageError(std::string(name) + " needs a folder");
             o.RunsSeriesDir = value;
         }},
        {"runs-passages", "DIR", "a sweep's --detectors of every run, DIR/run-INDEX.csv",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             if (value.empty() || value == "-")
                 throw EUsageError(std::string(name) + " needs a folder");
             o.RunsPassagesDir = value;
         }},
        {"json",
         {},
         "the summary as one JSON object on stdout",
         [](TRunOptions& o, std::string_view, std::string_view) { o.Json = true; }},
        {"help",
         {},
         "this text, on stdout",
         [](TRunOptions& o, std::string_view, std::string_view) { o.Help = true; },
         {},
         true},
        {"version",
         {},
         "the program's name and version, on stdout",
         [](TRunOptions& o, std::string_view, std::string_view) { o.Version = true; },
         {},
         true},
    };
}

// The scenario's keys over the defaults.
void ApplyScenario(TRunOptions& o, const experiment::TScenario& scenario)
{
    // A setting that the file does not mention keeps the text it already has. Texts is indexed in
    // step with experiment::SettingBoxes, so entry i belongs to box i of that array.
    for (std::size_t i = 0; i < experiment::SettingCount; ++i)
        if (scenario.Texts[i])
            o.InitialBoxes.SetText(experiment::SettingBoxes[i], *scenario.Texts[i]);
    if (scenario.DecimalSeparator)
        o.InitialBoxes.Separator = *scenario.DecimalSeparator;
    // value_or keeps the present value where the file has no such key, so a scenario needs to name
    // only what differs from the defaults.
    o.Seed = scenario.Seed.value_or(o.Seed);
    o.Width = scenario.Width.value_or(o.Width);
    o.Height = scenario.Height.value_or(o.Height);
    o.TickMs = scenario.TickMs.value_or(o.TickMs);
    o.ClockStart = scenario.ClockStart.value_or(o.ClockStart);
    o.Ticks = scenario.Ticks.value_or(o.Ticks);
    // Sets are appended, while the lists below are assigned. ParseOptions passes freshly made
    // options, so both ways leave exactly the file's entries.
    for (const experiment::TScenarioSet& set : scenario.Sets)
        o.Sets.push_back(set);
    o.DetectorNames = scenario.Detectors;
    o.Sweeps = scenario.Sweeps;
    o.Seeds = scenario.Seeds;
}

// A sweep writes its own outputs and no run's; the files of one do not meet.
void CheckSweep(const TRunOptions& o, const std::vector<std::string_view>& given)
{
    // Some rules ask what was typed, others what the options now hold. The names in given come
    // from the command line alone, while the fields of o may also have been filled by a scenario
    // file.
    const auto wasGiven = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (wasGiven("seeds") && wasGiven("seed-list"))
        throw EUsageError("--seeds and --seed-list cannot both be given");
    // The seeds of a scenario file do not trip this test: ParseOptions has dropped them if --seed
    // was typed, and the typed option wins.
    if (wasGiven("seed") && (wasGiven("seeds") || wasGiven("seed-list")))
        throw EUsageError(std::string("--seed and ") + (wasGiven("seeds") ? "--seeds" : "--seed-list")
                          + " cannot both be given");
    // The rules below this block hold for sweeps only, so a single run leaves here. --jobs is
    // refused first, since it sets how many runs go at a time and a single run has no use for it.
    if (!IsSweep(o)) {
        if (wasGiven("jobs"))
            throw EUsageError("--jobs needs a sweep (--sweep, --seeds, --seed-list, --runs, --aggregate or --plot)");
        return;
    }
    // Pairs each output of a single run with whether it is set. An output added for single runs
    // needs an entry here, or a sweep would accept the option without this refusal.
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
    // The list names what a merge accepts, not what it refuses. A new option is thus refused with
    // --from-runs until its name is added to the list. The test goes through the typed names, so
    // even an option given with its default value is refused.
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
    } else if (o.AllowPartial)
        throw EUsageError("--allow-partial needs --from-runs or --from-runs-list");
    // Naming the same file with both options is accepted, as they then agree on where the runs go.
    if (!o.ResumePath.empty() && !o.RunsPath.empty() && o.RunsPath != o.ResumePath)
        throw EUsageError("--resume writes the runs file it completes; --runs names another");
    // The runs file keys a detector's figures by its place. One that the
    // scenario file lists is named by the file and its key.
    for (std::size_t i = 0; i < o.Detectors.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (o.Detectors[i] == o.Detectors[j]) {
                // Detectors and DetectorNames run in step, one place for each name, so an index
                // found in the one serves the other. The comparison is between parsed places and
                // not the texts as typed, and as j is below i, the later entry is reported as the
                // repeat of the earlier one.
                const std::string what = Quoted(o.DetectorNames[i]) + " is " + Quoted(o.DetectorNames[j])
                                         + " again; a sweep keys each detector's figures by its place ("
                                         + DetectorKeyStem(o.Detectors[i]) + "_...)";
                if (!o.ScenarioPath.empty() && !wasGiven("detector"))
                    throw EScenarioError(o.ScenarioPath + ": detectors[" + std::to_string(i) + "]: " + what);
                throw EUsageError("--detector: " + what);
            }
    // Two tables mixed in one stream could not be told apart by a reader, so standard output takes
    // at most one of them.
    if (o.RunsPath == "-" && o.AggregatePath == "-")
        throw EUsageError("--runs and --aggregate cannot both go to standard output");
    // The test above has ruled out that both --runs and --aggregate are "-", so the message can
    // name whichever of the two is.
    if ((o.RunsPath == "-" || o.AggregatePath == "-") && o.AggregateLongPath == "-")
        throw EUsageError(std::string(o.RunsPath == "-" ? "--runs" : "--aggregate")
                          + " and --aggregate-long cannot both go to standard output");
    // Pairs each output path with the option that sets it, so that the refusal can say which
    // option is at fault. The paths are compared as text with the input files. "-" is exempt,
    // because it means standard input when read and standard output when written.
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

// A video gets a frame after every tick that is a multiple of VideoEvery;
// one that would get none is no video any reader opens.
void CheckVideoFrames(const TRunOptions& o)
{
    // The whole-number division counts the frames: 100 ticks with a frame every 30 give 3, after
    // ticks 30, 60 and 90, while 20 ticks give 0 and are refused. A video that was not asked for
    // has an empty path and is skipped.
    for (const auto& [name, path] :
         {std::pair{"--video", &o.VideoPath}, std::pair{"--spacetime-video", &o.SpaceTimeVideoPath}}) {
        if (path->empty() || o.Ticks / o.VideoEvery > 0)
            continue;
        // Without ticks no value of --video-every could help, so this case gets a message of its
        // own instead of the one that names that option.
        if (o.Ticks == 0)
            throw EUsageError(std::string(name) + " " + *path
                              + " would hold no frame: the run has no tick (--ticks 0), and a frame comes after a "
                                "tick");
        throw EUsageError(std::string(name) + " " + *path + " would hold no frame: the first comes after tick "
                          + std::to_string(o.VideoEvery) + " (--video-every), and the run ends after tick "
                          + std::to_string(o.Ticks));
    }
}

// Names are compared whole, so an abbreviation such as "tick" does not find "ticks". The result
// points into the static table and stays valid; it is null for an unknown name, which the caller
// must test.
const TOptionRow* FindOption(std::string_view name)
{
    for (const TOptionRow& row : OptionTable())
        if (row.Name == name)
            return &row;
    return nullptr;
}

}  // namespace

const std::vector<TOptionRow>& OptionTable()
{
    // Built on the first call and kept until the program ends. FindOption returns pointers into it
    // and ApplyArguments collects the names of its rows, so the table must neither be rebuilt nor
    // changed.
    static const std::vector<TOptionRow> table = MakeOptionTable();
    return table;
}

// Searches SettingNames for the box and gives the option's name without the dashes. A box that is
// not in that list, such as a display box, gives an empty view, so callers that print the name
// should pass a settings box.
std::string_view BoxOptionName(TBox box)
{
    for (const TSettingName& name : SettingNames)
        if (name.Box == box)
            return name.Option;
    return {};
}

const std::string& InitialText(const TRunOptions& options, TBox box) { return options.InitialBoxes[box]; }

namespace {

// Applies the arguments to options; returns the names of the options given,
// in order. Stops after an option that ends the parse.
std::vector<std::string_view> ApplyArguments(TRunOptions& options, const std::vector<std::string_view>& args)
{
    // Holds the names as the table spells them, without dashes or an attached value, so that later
    // checks can look for "seed" whether it was typed as --seed 3 or --seed=3.
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        if (!name.starts_with("--")) {
            // A bare word counts as a runs file once --from-runs has been seen, even with other
            // options in between: in "--from-runs a.csv --plot p.png b.csv" the last word is a
            // second runs file. A lone "-" counts too, as standard input, but "-x" is refused as
            // an unknown option.
            const bool runsFile = !options.FromRuns.empty() && !(name.size() > 1 && name.front() == '-');
            if (!runsFile)
                throw EUsageError((name.size() > 1 && name.front() == '-' ? "unknown option " : "unexpected argument ")
                                  + Quoted(name));
            // The word is stored directly and adds nothing to given, where --from-runs already
            // stands.
            options.FromRuns.emplace_back(name);
            continue;
        }
        std::optional<std::string_view> inlineValue;
        // The split is at the first equals sign, so "--set=5:BOX=2" gives the option --set and the
        // value "5:BOX=2". From here on name no longer includes the value, and the messages below
        // quote it in that form.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Removes the two dashes that were tested above. A bare "--" leaves an empty name, which
        // finds no row and is refused as an unknown option.
        const TOptionRow* row = FindOption(name.substr(2));
        if (!row)
            throw EUsageError("unknown option " + Quoted(name));
        // Refused before the value is looked at, so a second --seed is reported as a repeat even
        // when its value is missing or wrong.
        if (!row->Repeatable && std::find(given.begin(), given.end(), row->Name) != given.end())
            throw EUsageError(std::string(name)
                              + " is given twice (only --set, --sweep, --from-runs and --detector may be repeated)");

        std::string_view value;
        // A flag refuses an attached value, even an empty one as in "--json=". Otherwise an
        // attached value comes first, and failing that the next argument is used, whatever it
        // begins with, so that a text such as "-5" can be given; ++i keeps it from being read
        // again as an option.
        if (row->Value.empty()) {
            if (inlineValue)
                throw EUsageError(std::string(name) + " takes no value");
        } else if (inlineValue)
            value = *inlineValue;
        else if (i + 1 < args.size())
            value = args[++i];
        else
            throw EUsageError(std::string(name) + " needs a value");

        // The name is passed with its dashes, as the row functions put it at the head of their
        // messages.
        row->Apply(options, name, value);
        given.push_back(row->Name);
        // Arguments after --help or --version are not looked at, so a mistake there does not hide
        // the help. One before it has already been refused.
        if (row->EndsParse)
            break;
    }
    return given;
}

}  // namespace

TRunOptions ParseOptions(const std::vector<std::string_view>& args)
{
    TRunOptions options;
    // The first pass shows whether a scenario is named and refuses faulty arguments before any
    // file is read. Its result is final when there is no scenario.
    std::vector<std::string_view> given = ApplyArguments(options, args);
    // Leaves before the scenario is read and before any check across options, so --help works
    // beside options that would not go together.
    if (options.Help || options.Version)
        return options;
    if (!options.ScenarioPath.empty()) {
        experiment::TScenario scenario;
        // A fault in the file is raised as EScenarioError rather than EUsageError, which keeps it
        // distinct from a mistake on the command line.
        try {
            scenario = experiment::ReadScenarioFile(QString::fromStdString(options.ScenarioPath));
        } catch (const experiment::EExperimentError& error) {
            throw EScenarioError(error.what());
        }
        // The file first, then the command line over it, whose lists replace the file's.
        options = TRunOptions();
        // The first pass has to be undone, or its values would lie beneath the file's instead of
        // above them. ScenarioPath is reset along with the rest and comes back when the arguments
        // are applied again below; the detector messages need it then.
        ApplyScenario(options, scenario);
        const auto wasGiven = [&given](std::string_view name) {
            return std::find(given.begin(), given.end(), name) != given.end();
        };
        // List options append, so the file's entries have to go first if the command line has its
        // own. For --sweep this also avoids a false refusal: a box swept in both places would
        // otherwise count as given twice.
        if (wasGiven("set"))
            options.Sets.clear();
        if (wasGiven("sweep"))
            options.Sweeps.clear();
        if (wasGiven("detector"))
            options.DetectorNames.clear();
        // Any of the three ways to choose seeds drops the file's list. With --seed 7 over a file
        // that lists seeds, the typed seed is used and the list is gone.
        if (wasGiven("seeds") || wasGiven("seed-list") || wasGiven("seed"))
            options.Seeds.reset();
        given = ApplyArguments(options, args);
    }
    const auto wasGiven = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    // Both names are looked up among the typed options, so the needed option may come before or
    // after the one that needs it. This can be checked only after the whole line is read.
    for (const TOptionRow& row : OptionTable())
        if (!row.Needs.empty() && wasGiven(row.Name) && !wasGiven(row.Needs))
            throw EUsageError("--" + std::string(row.Name) + " needs --" + std::string(row.Needs));
    if (wasGiven("every") && !wasGiven("frames") && !wasGiven("timeseries") && !wasGiven("runs-series"))
        throw EUsageError("--every needs --frames, --timeseries or --runs-series");
    // The detectors, from the command line or the scenario file, read and
    // placed on the road of the drawing area's width; one that the scenario
    // file lists is refused naming the file and its key.
    options.Detectors.clear();
    // --detector has cleared the file's list, so the names come entirely from one source, and a
    // single flag decides how each of them is reported.
    const bool detectorsOfFile = !options.ScenarioPath.empty() && !wasGiven("detector");
    for (std::size_t i = 0; i < options.DetectorNames.size(); ++i) {
        const std::string& name = options.DetectorNames[i];
        // Throws on both paths and does not return, which is why the code after a refusal may use
        // *place without another test.
        const auto refuse = [&](const std::string& what) {
            if (detectorsOfFile)
                throw EScenarioError(options.ScenarioPath + ": detectors[" + std::to_string(i) + "]: " + what);
            throw EUsageError("--detector: " + what);
        };
        const auto place = measure::ParseDetectorPlace(name);
        if (!place)
            refuse("'" + name + "' is not main:D or branch:D with D a decimal number");
        // The width is final by now, whether it came from the default, the file or the command
        // line. The second bound is half of it, where the branch road begins: with a width of 500,
        // a branch detector has to lie above 250.
        if (const auto error = measure::PlaceError(*place, options.Width, options.Width / 2))
            refuse(*error);
        options.Detectors.push_back(*place);
    }
    // Tests the resulting list instead of the typed names, so detectors from a scenario file are
    // enough.
    if (!options.DetectorsPath.empty() && options.Detectors.empty())
        throw EUsageError("--detectors needs --detector (or a scenario file's detectors)");
    if (!options.RunsPassagesDir.empty() && options.Detectors.empty())
        throw EUsageError("--runs-passages needs --detector (or a scenario file's detectors)");
    // Both options name their files run-INDEX.csv, so in one folder the two outputs of a run would
    // meet at the same name.
    if (!options.RunsPassagesDir.empty() && options.RunsPassagesDir == options.RunsSeriesDir)
        throw EUsageError("--runs-series and --runs-passages name the same folder");
    // Options shared by two outputs need one of them.
    if (wasGiven("spacetime-size") && !wasGiven("spacetime") && !wasGiven("spacetime-video"))
        throw EUsageError("--spacetime-size needs --spacetime or --spacetime-video");
    for (const std::string_view shared : {"video-every", "fps"})
        if (wasGiven(shared) && !wasGiven("video") && !wasGiven("spacetime-video"))
            throw EUsageError("--" + std::string(shared) + " needs --video or --spacetime-video");
    // Either video may be the GIF, so both paths are tested. They are known by now, whatever the
    // order in which --fps and the file names were typed.
    for (const std::string* path : {&options.VideoPath, &options.SpaceTimeVideoPath})
        if (options.VideoFps > video::MaxGifFps && video::FormatOfPath(*path) == video::TVideoFormat::Gif)
            throw EUsageError("--fps: a GIF plays at most " + std::to_string(video::MaxGifFps) + " frames a second");
    // Runs after the detectors are placed, as it compares their places, and before
    // OutputCollision, so that a pair of options that do not belong together is reported as such
    // and not as two outputs at one file.
    CheckSweep(options, given);
    if (const auto collision = OutputCollision(options))
        throw EUsageError(*collision);
    CheckVideoFrames(options);
    // Stored last, from the arguments as they were typed, after the reset for a scenario that
    // would have cleared it. Options returned early for --help or --version do not carry it.
    options.CommandLine.assign(args.begin(), args.end());
    return options;
}

std::optional<std::string> InitialTextError(const TRunOptions& options)
{
    // Checks the start texts with the separator the run will use and returns the message for the
    // first box that fails, in the order of SettingBoxes, or nothing when all convert. It returns
    // the message instead of throwing. The texts of --set are not covered, since they are taken as
    // typed.
    const std::string separator = options.InitialBoxes.DecimalSeparator();
    for (TBox box : SettingBoxes) {
        const TSettingCheck check = CheckSetting(box, InitialText(options, box), separator);
        if (!check.Value)
            return "--" + std::string(BoxOptionName(box)) + ": " + ErrorBoxText(check.Message);
    }
    return std::nullopt;
}

std::string UsageText()
{
    // Option column, then the description from column 27 (or after two
    // spaces when the option is longer).
    constexpr std::size_t Column = 26;
    std::string text = "Usage: junction-sim [options]\n"
                       "Runs the junction traffic without a window and reports it as data.\n\n";
    for (const TOptionRow& row : OptionTable()) {
        std::string head = "  --" + std::string(row.Name);
        if (!row.Value.empty())
            head += " " + std::string(row.Value);
        // Pads the head to 26 characters when at least two spaces fit. "  --seed N" has 10
        // characters and gets 16 spaces; "  --sweep BOX=FROM:TO:STEP" already has 26, so it gets
        // two, and its description begins further right.
        head.append(head.size() + 2 <= Column ? Column - head.size() : 2, ' ');
        std::string_view help = row.Help;
        // Prints the help line by line, with the head before the first line and 26 spaces before
        // the others. The test of first makes the body run once even for an empty help, so that
        // the option itself is still listed.
        for (bool first = true; !help.empty() || first; first = false) {
            const auto end = help.find('\n');
            text += first ? head : std::string(Column, ' ');
            text += help.substr(0, end);
            text += '\n';
            // Without a further line feed the rest becomes empty and ends the loop; substr(end +
            // 1) on npos would wrap round to 0 and print the same line forever.
            help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
        }
    }
    // The raw string begins with a line feed, which leaves a blank line between the options and
    // the notes. Its text is printed as it stands, so the list of repeatable options and the exit
    // statuses in it have to be kept in step with the code by hand.
    text += R"usage(
Show time comes first, then ticks 1..N; at tick t the clock reads
clock-start + t x tick-ms, modulo 2^32. The initial texts must convert (exit
status 2 otherwise); a --set text is taken as typed, and a settings read that
fails ends its tick with "tick N: MESSAGE" on stderr while the run goes on.
Several --set for one tick apply in command-line order. Every option but
--set, --sweep, --from-runs and --detector may be given once; a repeated one
is refused.

The summary counts the first car, placed at show time, as entered, and ends
with the run's provenance. When a CSV goes to stdout, the summary goes to
stderr. Files are written under a temporary name and all renamed together once
the run is complete (frames each when complete); pictures and videos go to
files only, and the pictures carry the provenance as PNG text chunks.

A sweep (any of --sweep, --seeds, --seed-list, --shard, --runs, --aggregate,
--aggregate-long, --plot, --resume) runs every settings point of the grid with
every seed, each run as `junction-sim --seed START` alone would run it (START
the runs file's start of the seed), its detectors measured, and writes the
aggregate to stdout unless an output is named. A merge (--from-runs,
--from-runs-list) takes only the outputs and --metric and --allow-partial,
and refuses runs of two sweeps, a run twice and a missing run. Long work
shows its progress on stderr while that is a terminal; an interrupted sweep
keeps its runs in FILE.incomplete for --resume.

Exit status: 0 done, 1 a file could not be written, a video not encoded or
the pictures' memory cannot be had, 2 a refused command line, scenario file, runs file or initial
text, 130, 143 or 129 ended by SIGINT, SIGTERM or SIGHUP, 141 the reader of
stdout went away (quietly); then no file is written but the frames complete by
then.
)usage";
    return text;
}

}  // namespace junction::sim
