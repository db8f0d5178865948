/*
 * Holds the program's command-line options as rows of one table: a name, a placeholder for the
 * value, the help and a lambda that puts the value into a TRunOptions. MakeOptionTable builds the
 * rows, OptionTable keeps them for the life of the program, FindOption looks one up and UsageText
 * prints them in table order. A lambda looks only at its own value, or at earlier values of the
 * same option, since the options may come in any order; a rule that joins two options has to be
 * applied once the whole command line is known.
 */
#include "experiment/RunOptions.h"

#include "run/DecimalSeparator.h"
#include "experiment/ExperimentError.h"
#include "run/ScenarioFile.h"
#include "experiment/Seeds.h"
#include "run/SettingTexts.h"
#include "run/SettingNames.h"
#include "experiment/OptionValues.h"
#include "experiment/OutputCollisions.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "video/VideoFormat.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

namespace junction::experiment {

using namespace values;

namespace {

// The help of a settings box's option, with the model's default text.
// The option of a settings box's initial text, named and labelled as SettingNames has it.
template <TBox Box>
TOptionRow BoxRow()
{
    // Box is a template argument, so the lambda can name it without a capture. The row does not
    // itself test that the text converts; by the usage text, an initial text that does not is
    // refused with exit status 2.
    const TSettingName& name = SettingName(Box);
    return {name.Option, "TEXT",
            "initial text of the \"" + std::string(name.Label) + "\" box (default " + std::string(DefaultText(Box))
                + ")",
            [](TRunOptions& o, std::string_view, std::string_view value) { o.InitialBoxes.SetText(Box, value); }};
}

// The rows are filled by position. After the lambda come three optional fields: the option this
// one goes with (as "video" for video-scale), a mark that only help and version carry, and the
// mark of an option that may be repeated; the {} and false before a last true merely hold the
// places. An empty placeholder means the option takes no value. A line break in a help text starts
// a new line in the option list, so long help is broken by hand.
std::vector<TOptionRow> MakeOptionTable()
{
    // The figures in the help are taken from a default-constructed TRunOptions, so they follow a
    // changed default by themselves. The words beside them, such as "one minute of animation" or
    // "real time", are fixed text and have to be changed by hand.
    const TRunOptions defaults;
    return {
        {"ticks", "N", "ticks to run (default " + std::to_string(defaults.Ticks) + ": one minute of animation)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // 0 is allowed and leaves show time alone, since the ticks of a run are counted from
             // 1 to N.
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
        {"intervene",
         "TICK:CAR=KMH[:TICKS]",
         "just before tick TICK, after its typed texts, the car numbered CAR, if on\n"
         "the road, gets the speed KMH (km/h), and again before each of the next\n"
         "TICKS - 1 ticks (default 1); a car not on the road is reported on stderr\n"
         "(repeatable)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // ParseIntervention hands its error back instead of throwing it, so the option's name
             // is put before the message here. A parsed result without a Value must not get past
             // this test, because it is dereferenced below.
             const TInterventionParse parsed = ParseIntervention(value);
             if (!parsed.Value)
                 throw EUsageError(std::string(name) + ": " + parsed.Error);
             // Appended in command-line order, one entry for each time the option is given.
             o.Interventions.push_back(*parsed.Value);
         },
         {},
         false,
         true},
        {"decimal-separator", "C",
         "the decimal separator that every box text is read with (default \".\"):\n"
         "one punctuation character, such as the \",\" of a German or French locale",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Tested before it is stored, so a refused separator never replaces the one in
             // InitialBoxes. The separator is kept there beside the box texts that are read with
             // it.
             if (!IsDecimalSeparator(value))
                 throw EUsageError(std::string(name) + ": " + Quoted(value) + " is not "
                                   + std::string(DecimalSeparatorRule));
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
             // The upper bound Max32 goes into the parse, ahead of the cast, so that a larger
             // number is refused instead of being cut down to its low 32 bits. The clock start and
             // the seed below follow the same order.
             o.TickMs = static_cast<std::uint32_t>(
                 Unsigned(name, value, 0, Max32, "a 32-bit unsigned number of milliseconds"));
         }},
        {"clock-start", "MS",
         "the clock's reading at show time, any 32-bit unsigned value (default " + std::to_string(defaults.ClockStart)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The whole 32-bit range is welcome because the clock wraps modulo 2^32: started at
             // 4294967295 with 1 ms a tick, it reads 0 at tick 1.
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
             // The parse serves only as a test of the form; its result is dropped and the text
             // itself is kept. Whether D lies on the road depends on the drawing area's width,
             // which a later --width may still change, so that is not judged here.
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
             // Outputs that are text go through CsvPath, which has to let "-" for stdout pass;
             // pictures go through PicturePath and videos through VideoPath, as those are written
             // to files only. A new output option should pick its check by the same division.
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
             // Only the empty name is refused here. The folder is not created or looked at while
             // the command line is being read.
             if (value.empty())
                 throw EUsageError("--frames needs a directory");
             o.FramesDir = value;
         }},
        {"every", "K",
         "with --frames or --timeseries: every tick that is a multiple of K (default " + std::to_string(defaults.Every)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The lower bound is 1 because K is used as a divisor: a tick is written when tick %
             // K is 0, so K = 5 picks ticks 5, 10, 15 and so on. The one value serves both
             // --frames and --timeseries.
             o.Every = Unsigned(name, value, 1, MaxTicks, "a number of ticks (1 or more)");
         }},
        {"spacetime", "FILE",
         "PNG of the space-time diagram: every car's position against time, and in\n"
         "orange the stretches in which an --intervene held a car",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.SpaceTimePath = PicturePath(name, value);
         }},
        {"spacetime-size", "WxH",
         "the diagram's size in pixels (default " + std::to_string(defaults.SpaceTimeWidth) + "x"
             + std::to_string(defaults.SpaceTimeHeight) + "; " + std::to_string(MinSpaceTimeWidth) + "x"
             + std::to_string(MinSpaceTimeHeight) + " to " + std::to_string(MaxSpaceTimeSize) + "x"
             + std::to_string(MaxSpaceTimeSize) + ")",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             // ParseSize gives both numbers or nothing, so a text with one bad side changes
             // neither field. The limits in the message are built from the constants that the help
             // above uses, which keeps the two texts in step.
             const auto size = ParseSize(value);
             if (!size)
                 throw EUsageError("--spacetime-size: " + Quoted(value) + " is not WIDTHxHEIGHT from "
                                   + std::to_string(MinSpaceTimeWidth) + "x" + std::to_string(MinSpaceTimeHeight)
                                   + " to " + std::to_string(MaxSpaceTimeSize) + "x"
                                   + std::to_string(MaxSpaceTimeSize));
             // The pair is width first, then height, and the order inside tie has to match it.
             std::tie(o.SpaceTimeWidth, o.SpaceTimeHeight) = *size;
         }},
        {"video", "FILE",
         "animated GIF, MP4 (H.264) or WebM of the frames as the window shows\n"
         "them, by FILE's extension (.gif, .mp4, .webm); a GIF holds them exactly",
         [](TRunOptions& o, std::string_view name, std::string_view value) { o.VideoPath = VideoPath(name, value); }},
        {"spacetime-video", "FILE",
         "GIF, MP4 or WebM of the space-time diagram growing tick by tick\n"
         "(its size as --spacetime-size gives it; held cars marked as in --spacetime)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             o.SpaceTimeVideoPath = VideoPath(name, value);
         }},
        {"video-every", "K",
         "videos: a frame after every tick that is a multiple of K (default " + std::to_string(defaults.VideoEvery)
             + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // Kept apart from Every, so that a run can write pictures at one interval and videos
             // at another.
             o.VideoEvery = Unsigned(name, value, 1, MaxTicks, "a number of ticks (1 or more)");
         }},
        {"fps", "N",
         "videos: frames a second, " + std::to_string(video::MinVideoFps) + ".." + std::to_string(video::MaxVideoFps)
             + ", a GIF's at most " + std::to_string(video::MaxGifFps) + " (default "
             + std::to_string(defaults.VideoFps) + ": real time)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The bounds are those of all the formats together. A GIF's lower maximum, MaxGifFps,
             // cannot be applied here, because the format comes from the extension of a video
             // option that may stand later on the command line.
             o.VideoFps = static_cast<int>(Unsigned(name, value, video::MinVideoFps, video::MaxVideoFps,
                                                    "a frame rate from " + std::to_string(video::MinVideoFps) + " to "
                                                        + std::to_string(video::MaxVideoFps)));
         }},
        {"video-scale", "S",
         "with --video: every pixel a square of S x S, S " + std::to_string(video::MinVideoScale) + ".."
             + std::to_string(video::MaxVideoScale) + " (default " + std::to_string(defaults.VideoScale) + ")",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // The scale applies to --video alone, which the row says with the "video" after its
             // lambda; the size of the space-time video is set by --spacetime-size instead.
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
             // Only the name is noted. Nothing is read from the file at this point, so options
             // given after --scenario can override its keys just as those before it can.
             o.ScenarioPath = value;
         }},
        {"sweep",
         "BOX=FROM:TO:STEP",
         "run every value FROM, FROM+STEP, ... up to TO of the box (repeatable:\n"
         "the grid is the product; BOX as in --set)",
         [](TRunOptions& o, std::string_view, std::string_view value) {
             Refusing([&] {
                 TSweepAxis axis = ParseSweep(value);
                 // Axes are compared by the setting they sweep, not by their text, so a second
                 // range for the same box is refused even when its values differ. The test comes
                 // before the push, so the new axis is not compared with itself. TGrid makes the
                 // same check again for the axes it is given.
                 for (const TSweepAxis& earlier : o.Sweeps)
                     if (earlier.Setting == axis.Setting)
                         throw EUsageError("--sweep " + std::string(SettingOptionName(axis.Setting))
                                           + " is given twice");
                 // The axes keep their command-line order, which matters in a TGrid: its first
                 // axis varies slowest.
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
             // --seeds and --seed-list fill the same field, each replacing the whole list, so code
             // that reads Seeds need not know which of the two was given.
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
             // Limiting the number to MaxJobs before the cast keeps it within an unsigned, and
             // starting at 1 rules out a sweep with no thread to run on. The default, one job per
             // hardware thread, is reached only by leaving the option out.
             o.Jobs = static_cast<unsigned>(
                 Unsigned(name, value, 1, MaxJobs, "a number of jobs from 1 to " + std::to_string(MaxJobs)));
         }},
        {"shard", "K/N", "run only the K-th of N equal slices of the sweep's runs, in grid order",
         [](TRunOptions& o, std::string_view, std::string_view value) {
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
             // Only an empty key is refused here. The valid keys include those of the detectors,
             // such as detector_main_400_flow_per_hour, and so are not known from this option
             // alone. The row is tied to "plot", as the key has no other use.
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
             // One call adds one name, so several files need several calls, whether from a
             // repeated option or from the plain arguments that follow it.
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
         "run only the runs that FILE, FILE.incomplete and FILE.journal (left\n"
         "by a sweep that stopped, however) lack, all when none is there, and\n"
         "write the whole to FILE",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // A resumed sweep reads FILE back and looks for FILE.incomplete and FILE.journal
             // beside it, which takes a real file name; "-" for stdout, fine for --runs, is
             // therefore refused.
             if (value.empty() || value == "-")
                 throw EUsageError(std::string(name) + " needs the name of a runs file");
             o.ResumePath = value;
         }},
        {"runs-series", "DIR",
         "a sweep's --timeseries of every run, DIR/run-INDEX.csv (INDEX its\n"
         "run in grid order; DIR is created when missing)",
         [](TRunOptions& o, std::string_view name, std::string_view value) {
             // "-" is refused because the output is one file per run, which a single stream could
             // not keep apart. The same holds for --runs-passages below.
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

}  // namespace

// The table is built on the first call and never changed afterwards, so references to it and
// pointers to its rows stay valid until the program ends. The language makes the first call of a
// local static thread-safe.
const std::vector<TOptionRow>& OptionTable()
{
    static const std::vector<TOptionRow> table = MakeOptionTable();
    return table;
}

// Searches SettingNames, the same names that BoxRow takes its options from, so the result fits
// FindOption. A box without an entry there gives an empty view, not an error.
std::string_view BoxOptionName(TBox box)
{
    for (const TSettingName& name : SettingNames)
        if (name.Box == box)
            return name.Option;
    return {};
}

// The name is given without its leading "--", as the rows hold it, and has to match in full:
// "tick" finds neither "ticks" nor "tick-ms". An unknown name gives null, which the caller must
// test for. A plain scan is enough for a table of this size.
const TOptionRow* FindOption(std::string_view name)
{
    for (const TOptionRow& row : OptionTable())
        if (row.Name == name)
            return &row;
    return nullptr;
}

}  // namespace junction::experiment
