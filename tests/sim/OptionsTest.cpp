/*
 * Checks how a command line becomes run options. Each test hands arguments to Options, which
 * either returns a TRunOptions to compare field by field or throws EUsageError, whose message is
 * then examined. Two tables drive the bulk of the cases: one lists lines the parse must refuse,
 * the other lists lines it accepts but whose box texts may still fail to convert, which
 * InitialTextError reports separately. Boundaries are often split between a test and a table, with
 * the last good value in one and the first bad value in the other, so a changed limit needs both
 * edited.
 */
#include "experiment/RunOptions.h"
#include "SimTestSupport.h"
#include "traffic/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::Options;

TEST(OptionsTest, NoArgumentsGiveTheFormsDefaults)
{
    const experiment::TRunOptions options = Options({});
    // At the default 50 ms a tick, 1200 ticks make 60000 ms, one minute of the model's clock.
    EXPECT_EQ(options.Ticks, 1200u);
    EXPECT_EQ(options.Width, 500);
    EXPECT_EQ(options.Height, 408);
    EXPECT_EQ(options.TickMs, 50u);
    EXPECT_EQ(options.ClockStart, 0u);
    EXPECT_EQ(options.Seed, 0u);
    EXPECT_TRUE(options.Sets.empty());
    EXPECT_FALSE(options.Json);
    // The space-time size below has a default even when no diagram is wanted, so a size alone must
    // not count as asking for pictures.
    EXPECT_FALSE(experiment::MakesPictures(options));
    EXPECT_EQ(options.Every, 1u);
    // These sizes hold without a diagram being requested; giving --spacetime-size explicitly
    // without --spacetime or --spacetime-video is refused, as SizeWithoutSpaceTime checks.
    EXPECT_EQ(options.SpaceTimeWidth, 1600);
    EXPECT_EQ(options.SpaceTimeHeight, 600);
    // The defaults are the texts the model's boxes start with.
    for (TBox box : SettingBoxes)
        EXPECT_EQ(experiment::InitialText(options, box), DefaultText(box)) << experiment::BoxOptionName(box);
}

// An option that needs a value takes the next argument even if it is empty or starts with dashes.
// The numbers here sit at the edges of their ranges: the table below refuses width 1 and tick-ms
// and seed 4294967296, one step beyond what is accepted here.
TEST(OptionsTest, ValuesAreTakenWhateverTheyLookLike)
{
    // The pairs run on across the line breaks: --min-interval ends one row and its value, --json,
    // opens the next. Both spellings, "--name value" and "--name=value", are mixed on purpose of
    // coverage.
    const experiment::TRunOptions options = Options({"--min-speed", "-5",         "--max-speed=--7",
                                                     "--turn",      "",           "--min-interval",
                                                     "--json",      "--ticks",    "0",
                                                     "--width",     "2",          "--height=16384",
                                                     "--tick-ms",   "4294967295", "--clock-start",
                                                     "4294967295",  "--seed",     "4294967295",
                                                     "--trace",     "t.csv"});
    // Box texts are stored as typed and not converted during the parse, which is why an empty turn
    // and a min-interval of "--json" get through here. InitialTextError is what judges them.
    EXPECT_EQ(experiment::InitialText(options, TBox::Edit3), "-5");
    EXPECT_EQ(experiment::InitialText(options, TBox::Edit4), "--7");
    EXPECT_EQ(experiment::InitialText(options, TBox::Edit5), "");
    EXPECT_EQ(experiment::InitialText(options, TBox::Edit7), "--json");
    // Still false because --json was consumed as the text of --min-interval and never seen as a
    // flag.
    EXPECT_FALSE(options.Json);
    EXPECT_EQ(options.Ticks, 0u);
    EXPECT_EQ(options.Width, 2);
    EXPECT_EQ(options.Height, 16384);
    EXPECT_EQ(options.TickMs, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(options.ClockStart, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(options.Seed, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(options.TracePath, "t.csv");
}

TEST(OptionsTest, PicturesTakeTheirFilesAndSizes)
{
    // The size is split at a lowercase x. 320 is the smallest width, since 319 is refused below,
    // and 16384 is accepted as a height.
    const experiment::TRunOptions options = Options({"--frame", "last.png", "--frames=out/frames", "--every", "7",
                                                     "--spacetime", "st.png", "--spacetime-size", "320x16384"});
    EXPECT_TRUE(experiment::MakesPictures(options));
    EXPECT_EQ(options.FramePath, "last.png");
    EXPECT_EQ(options.FramesDir, "out/frames");
    EXPECT_EQ(options.Every, 7u);
    EXPECT_EQ(options.SpaceTimePath, "st.png");
    EXPECT_EQ(options.SpaceTimeWidth, 320);
    EXPECT_EQ(options.SpaceTimeHeight, 16384);
    // A frames directory alone is enough to make pictures; --every may be left out and is then 1.
    EXPECT_TRUE(experiment::MakesPictures(Options({"--frames", "d"})));
}

// Covers the upper edges: scale 3, since 4 is refused, and 50 frames a second, the most allowed
// once one of the videos is a GIF.
TEST(OptionsTest, VideosTakeTheirFilesAndSettings)
{
    // The extension is matched without regard to case, so run.MP4 is a known type while the path
    // keeps its spelling. --spacetime-size is valid here because --spacetime-video alone also
    // satisfies its requirement.
    const experiment::TRunOptions options =
        Options({"--video", "run.MP4", "--spacetime-video=st.gif", "--video-every", "4", "--fps", "50", "--video-scale",
                 "3", "--spacetime-size", "800x300"});
    EXPECT_TRUE(experiment::MakesPictures(options));
    EXPECT_EQ(options.VideoPath, "run.MP4");
    EXPECT_EQ(options.SpaceTimeVideoPath, "st.gif");
    EXPECT_EQ(options.VideoEvery, 4u);
    EXPECT_EQ(options.VideoFps, 50);
    EXPECT_EQ(options.VideoScale, 3);
    EXPECT_EQ(options.SpaceTimeWidth, 800);
    const experiment::TRunOptions defaults = Options({"--video", "run.webm"});
    EXPECT_EQ(defaults.VideoEvery, 1u);
    EXPECT_EQ(defaults.VideoFps, 20);
    EXPECT_EQ(defaults.VideoScale, 1);
    // 60 is the general ceiling and passes only because no GIF is involved; the table refuses 61
    // for an mp4 and 51 for a GIF.
    EXPECT_EQ(Options({"--video", "run.mp4", "--fps", "60"}).VideoFps, 60);
}

// "7:turn=a=b:c" is cut at its first colon into tick 7 and the rest, then at the first equals into
// the box name turn and the text "a=b:c". Later colons and equals signs belong to the text, as do
// commas and quotes.
TEST(OptionsTest, SetSplitsAtTheFirstColonAndTheFirstEqualsAfterIt)
{
    const experiment::TRunOptions options = Options(
        {"--set", "7:turn=a=b:c", "--set=3:min-group=", "--set", "3:min-speed=1,\"2", "--set", "9:max-speed=1e400"});
    // Stops the test on a wrong count, because the lines below index the list directly.
    ASSERT_EQ(options.Sets.size(), 4u);
    // Sets keep the order of the command line and are not sorted by tick: tick 7 stays ahead of
    // tick 3. Unlike --ticks, --set may be repeated, even for the same tick.
    EXPECT_EQ(options.Sets[0].Tick, 7u);
    EXPECT_EQ(options.Sets[0].Box, TBox::Edit5);
    EXPECT_EQ(options.Sets[0].Text, "a=b:c");
    EXPECT_EQ(options.Sets[1].Tick, 3u);
    EXPECT_EQ(options.Sets[1].Box, TBox::Edit8);
    // An empty text after the equals sign is a valid set; a missing equals sign is not, as
    // SetNoText shows.
    EXPECT_EQ(options.Sets[1].Text, "");
    EXPECT_EQ(options.Sets[2].Box, TBox::Edit3);
    EXPECT_EQ(options.Sets[2].Text, "1,\"2");
    // 1e400 is too large for a double, yet the parse accepts it, since set texts are not converted
    // here.
    EXPECT_EQ(options.Sets[3].Box, TBox::Edit4);
}

// One character is counted in UTF-8, not in bytes: the two bytes D9 AB are one accepted separator,
// while D9 alone is a broken sequence and D9 AB followed by a point is two characters.
TEST(OptionsTest, TheDecimalSeparatorIsOnePunctuationCharacter)
{
    EXPECT_EQ(Options({}).InitialBoxes.DecimalSeparator(), ".");
    // What locales use, U+066B ARABIC DECIMAL SEPARATOR and U+00B7 MIDDLE DOT among them.
    for (const std::string_view accepted : {".", ",", "\xD9\xAB", "\xC2\xB7", "'"})
        EXPECT_EQ(Options({"--decimal-separator", accepted}).InitialBoxes.DecimalSeparator(), accepted);
    // What the conversion reads as a digit, a blank, a sign or an exponent,
    // a letter, a no-break space, a broken or a replaced UTF-8 sequence, and
    // anything but one character.
    for (const std::string_view refused :
         {"", "5", " ", "\t", "+", "-", "e", "E", "x", "\xC2\xA0", "\xD9", "\xEF\xBF\xBD", ",,", ".,", "\xD9\xAB."}) {
        try {
            // The returned options are dropped; only the throw matters.
            Options({"--decimal-separator", refused});
            // Records the failure and lets the loop go on to the remaining texts, where FAIL would
            // leave the test at the first one accepted.
            ADD_FAILURE() << "'" << refused << "' was accepted";
        } catch (const experiment::EUsageError& error) {
            // The whole message is compared, so the refused text must be quoted byte for byte,
            // even when it is empty or broken UTF-8.
            EXPECT_EQ(error.what(), "--decimal-separator: '" + std::string(refused)
                                        + "' is not one punctuation character such as '.' or ','");
        }
    }
}

// Arguments are read from left to right and the parse ends at --help or --version, so what follows
// is not checked. With the order reversed, the unknown option is met first and throws.
TEST(OptionsTest, HelpAndVersionEndTheParse)
{
    EXPECT_TRUE(Options({"--help", "--no-such-option"}).Help);
    EXPECT_TRUE(Options({"--ticks", "5", "--version", "stray"}).Version);
    EXPECT_THROW(Options({"--no-such-option", "--help"}), experiment::EUsageError);
}

TEST(OptionsTest, TheManualShowsTheUsageTextAsItIs)
{
    // Binary mode keeps the line ends as stored, since the comparison below is exact to the byte.
    std::ifstream file(JUNCTION_SOURCE_DIR "/doc/junction-sim.md", std::ios::binary);
    ASSERT_TRUE(file) << "doc/junction-sim.md is missing";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Including the first words of the usage text skips other fenced blocks that may come earlier
    // in the manual.
    const std::string opening = "```\nUsage: junction-sim";
    const auto start = manual.find(opening);
    ASSERT_NE(start, std::string::npos) << "the manual has no usage block";
    const auto end = manual.find("\n```\n", start + opening.size());
    ASSERT_NE(end, std::string::npos);
    // start + 4 steps over the three backticks and their newline, and end + 1 keeps the newline
    // before the closing fence. With start 100 and end 500 this takes 397 characters, 104 to 500,
    // so UsageText must itself end in a newline.
    EXPECT_EQ(manual.substr(start + 4, end + 1 - (start + 4)), experiment::UsageText())
        << "doc/junction-sim.md's usage block differs from --help: paste the output of junction-sim --help";
}

struct TRefusedLine {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    // Views into string literals, which live as long as the program; a view of a temporary string
    // would dangle by the time the test runs.
    std::vector<std::string_view> Args;
    std::string_view Named;  // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case is printed as raw bytes.
void PrintTo(const TRefusedLine& c, std::ostream* os) { *os << c.Name; }

class RefusedLineTest : public ::testing::TestWithParam<TRefusedLine> {};

// Options must throw EUsageError, and its message must contain Named as a substring and no
// newline. A longer Named, such as "--ticks is given twice", pins down which rule refused the line
// and not just which option.
TEST_P(RefusedLineTest, RaisesOneLineNamingTheCulprit)
{
    const TRefusedLine& line = GetParam();
    try {
        Options(line.Args);
        FAIL() << "accepted";
    } catch (const experiment::EUsageError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(line.Named), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// SweepOfTooManyRuns sits just past its limit: 0 to 100 in steps of 0.01 is 10001 values counting
// both ends, times 1000 seeds gives 10001000 runs. TicksBeyondInt64 and TicksBeyond64Bits are 2^63
// and 2^64. Detector positions depend on the field: main:500.5 fails on the default width of 500,
// main:300 only because the width is set to 200.
INSTANTIATE_TEST_SUITE_P(
    OptionsTest, RefusedLineTest,
    ::testing::Values(
        TRefusedLine{"SweepOfTooManyRuns", {"--sweep", "turn=0:100:0.01", "--seeds", "1000"}, "more than 10000000 runs"},
        TRefusedLine{"TicksNegative", {"--ticks", "-1"}, "--ticks"},
        TRefusedLine{"TicksWord", {"--ticks", "ten"}, "--ticks"},
        TRefusedLine{"TicksPlus", {"--ticks", "+5"}, "--ticks"},
        TRefusedLine{"TicksBlank", {"--ticks", " 5"}, "--ticks"},
        TRefusedLine{"TicksTrailing", {"--ticks", "5x"}, "--ticks"},
        TRefusedLine{"TicksEmpty", {"--ticks", ""}, "--ticks"},
        TRefusedLine{"TicksBeyond64Bits", {"--ticks", "18446744073709551616"}, "--ticks"},
        TRefusedLine{"TicksBeyondInt64", {"--ticks", "9223372036854775808"}, "--ticks"},
        TRefusedLine{"TicksMissing", {"--ticks"}, "--ticks"},
        TRefusedLine{"MinSpeedMissing", {"--min-speed"}, "--min-speed"},
        TRefusedLine{"WidthTooSmall", {"--width", "1"}, "--width"},
        TRefusedLine{"WidthTooLarge", {"--width", "16385"}, "--width"},
        TRefusedLine{"HeightHex", {"--height", "0x10"}, "--height"},
        TRefusedLine{"HeightNegative", {"--height", "-408"}, "--height"},
        TRefusedLine{"TickMsBeyond32Bits", {"--tick-ms", "4294967296"}, "--tick-ms"},
        TRefusedLine{"TickMsNegative", {"--tick-ms", "-1"}, "--tick-ms"},
        TRefusedLine{"ClockStartFraction", {"--clock-start", "1.5"}, "--clock-start"},
        TRefusedLine{"ClockStartBeyond32Bits", {"--clock-start", "99999999999"}, "--clock-start"},
        TRefusedLine{"SeedBeyond32Bits", {"--seed", "4294967296"}, "--seed"},
        TRefusedLine{"SeedNegative", {"--seed", "-1"}, "--seed"}, TRefusedLine{"SeedHex", {"--seed", "0x10"}, "--seed"},
        TRefusedLine{"SeedWord", {"--seed=lucky"}, "--seed"}, TRefusedLine{"SeedMissing", {"--seed"}, "--seed"},
        TRefusedLine{"DetectorRoad", {"--detector", "side:10"}, "--detector"},
        TRefusedLine{"DetectorNumber", {"--detector", "main:ten"}, "--detector"},
        TRefusedLine{"DetectorPastTheEdge", {"--detector", "main:500.5"}, "main:500.5 is off the main road"},
        TRefusedLine{"DetectorBranchBeforeJunction", {"--detector", "branch:250"}, "branch:250 is off the branch"},
        TRefusedLine{"DetectorOffANarrowField", {"--width", "200", "--detector", "main:300"}, "--detector"},
        TRefusedLine{"DetectorsWithoutDetector", {"--detectors", "p.csv"}, "--detectors needs --detector"},
        TRefusedLine{"FundamentalToStdout", {"--fundamental", "-"}, "--fundamental"},
        TRefusedLine{"TimeSeriesAndTraceToStdout", {"--trace", "-", "--timeseries", "-"}, "standard output"},
        TRefusedLine{"SetUnknownBox", {"--set", "3:speed=5"}, "'speed'"},
        TRefusedLine{"SetBoxCase", {"--set", "3:Turn=5"}, "'Turn'"},
        TRefusedLine{"SetTickZero", {"--set", "0:turn=5"}, "--set"},
        TRefusedLine{"SetTickWord", {"--set", "x:turn=5"}, "--set"},
        TRefusedLine{"SetTickNegative", {"--set", "-3:turn=5"}, "--set"},
        TRefusedLine{"SetNoTick", {"--set", "turn=5"}, "--set"},
        TRefusedLine{"SetNoText", {"--set", "3:turn"}, "--set"}, TRefusedLine{"SetMissing", {"--set"}, "--set"},
        TRefusedLine{"TraceEmpty", {"--trace", ""}, "--trace"},
        TRefusedLine{"BothOnStandardOutput", {"--trace", "-", "--displays", "-"}, "standard output"},
        TRefusedLine{"BothOneFile", {"--trace", "x.csv", "--displays", "x.csv"}, "same file"},
        TRefusedLine{"FrameToStandardOutput", {"--frame", "-"}, "--frame"},
        TRefusedLine{"SpaceTimeEmpty", {"--spacetime", ""}, "--spacetime"},
        TRefusedLine{"FramesEmpty", {"--frames", ""}, "--frames"},
        TRefusedLine{"FrameSameAsTrace", {"--trace", "a", "--frame", "a"}, "same file"},
        TRefusedLine{"SpaceTimeSameAsFrame", {"--frame", "a.png", "--spacetime", "a.png"}, "same file"},
        TRefusedLine{"EveryZero", {"--frames", "d", "--every", "0"}, "--every"},
        TRefusedLine{"EveryWord", {"--frames", "d", "--every", "ten"}, "--every"},
        TRefusedLine{"EveryWithoutFrames", {"--every", "5"}, "--frames"},
        TRefusedLine{"SizeWithoutSpaceTime", {"--spacetime-size", "800x300"}, "--spacetime or --spacetime-video"},
        TRefusedLine{"VideoOfUnknownType", {"--video", "run.avi"}, "--video: 'run.avi' is not a .gif, .mp4 or .webm"},
        TRefusedLine{"VideoWithoutExtension", {"--video", "gif"}, "--video"},
        TRefusedLine{"VideoToStandardOutput", {"--video", "-"}, "--video"},
        TRefusedLine{"SpaceTimeVideoOfUnknownType", {"--spacetime-video", "st.png"}, "--spacetime-video"},
        TRefusedLine{"VideoSameAsFrame", {"--frame", "a.gif", "--video", "a.gif"}, "same file"},
        TRefusedLine{"VideosOneFile", {"--video", "a.mp4", "--spacetime-video", "a.mp4"}, "same file"},
        TRefusedLine{"VideoEveryZero", {"--video", "a.gif", "--video-every", "0"}, "--video-every"},
        TRefusedLine{"VideoEveryWithoutVideo", {"--video-every", "2"}, "--video or --spacetime-video"},
        TRefusedLine{"FpsWithoutVideo", {"--frames", "d", "--fps", "10"}, "--video or --spacetime-video"},
        TRefusedLine{"FpsZero", {"--video", "a.mp4", "--fps", "0"}, "--fps"},
        TRefusedLine{"FpsAbove60", {"--video", "a.mp4", "--fps", "61"}, "--fps"},
        TRefusedLine{"GifFpsAbove50", {"--video", "a.gif", "--fps", "51"}, "a GIF plays at most 50"},
        TRefusedLine{"SpaceTimeGifFpsAbove50", {"--spacetime-video", "a.GIF", "--fps", "60"}, "a GIF"},
        TRefusedLine{"ScaleFour", {"--video", "a.gif", "--video-scale", "4"}, "--video-scale"},
        TRefusedLine{"ScaleZero", {"--video", "a.gif", "--video-scale", "0"}, "--video-scale"},
        TRefusedLine{"ScaleWithoutVideo", {"--spacetime-video", "a.gif", "--video-scale", "2"}, "needs --video"},
        TRefusedLine{"VideoInASweep", {"--seeds", "4", "--video", "a.gif"}, "--video is an output of one run"},
        TRefusedLine{"SizeTooNarrow", {"--spacetime", "s.png", "--spacetime-size", "319x300"}, "--spacetime-size"},
        TRefusedLine{"SizeTooLow", {"--spacetime", "s.png", "--spacetime-size", "800x199"}, "--spacetime-size"},
        TRefusedLine{"SizeTooLarge", {"--spacetime", "s.png", "--spacetime-size", "16385x300"}, "--spacetime-size"},
        TRefusedLine{"SizeWithoutHeight", {"--spacetime", "s.png", "--spacetime-size", "800x"}, "--spacetime-size"},
        TRefusedLine{"SizeCapitalX", {"--spacetime", "s.png", "--spacetime-size", "800X300"}, "--spacetime-size"},
        TRefusedLine{"SizeTwoTimes", {"--spacetime", "s.png", "--spacetime-size", "800x300x2"}, "--spacetime-size"},
        TRefusedLine{"JsonWithValue", {"--json=yes"}, "--json"},
        TRefusedLine{"UnknownOption", {"--frobnicate"}, "'--frobnicate'"},
        TRefusedLine{"ShortOption", {"-t", "5"}, "'-t'"}, TRefusedLine{"StrayArgument", {"500"}, "'500'"},
        TRefusedLine{"TicksTwice", {"--ticks", "3", "--ticks", "4"}, "--ticks is given twice"},
        TRefusedLine{"BoxTwice", {"--turn", "5", "--turn=6"}, "--turn is given twice"},
        TRefusedLine{"FlagTwice", {"--json", "--json"}, "--json is given twice"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TInitialTexts {
    const char* Name;
    std::vector<std::string_view> Args;
    // Empty when the box texts convert; otherwise the complete message expected, not a part of it.
    std::optional<std::string> Error;
};

void PrintTo(const TInitialTexts& c, std::ostream* os) { *os << c.Name; }

class InitialTextTest : public ::testing::TestWithParam<TInitialTexts> {};

// These lines must pass the parse without a throw; a text that does not convert comes back as a
// value from InitialTextError.
TEST_P(InitialTextTest, IsReportedAsTheErrorBoxWouldShowIt)
{
    EXPECT_EQ(experiment::InitialTextError(Options(GetParam().Args)), GetParam().Error);
}

// Speeds and turn are read as floating point and may have blanks around them; min-interval and
// min-group are read as integers, where "3 " fails and 2147483648 is one past the 32-bit maximum.
// Only conversion is judged, not sense: a turn of 300 and a min-group of -1 pass. A max speed of
// 1e400 is still 5e398 after the division by 20, beyond a double. In the last case --min-group
// comes first on the line, yet --max-speed is reported.
INSTANTIATE_TEST_SUITE_P(
    OptionsTest, InitialTextTest,
    ::testing::Values(
        TInitialTexts{"Defaults", {}, std::nullopt},
        TInitialTexts{"UnusualButValid",
                      {"--min-speed", "-5", "--max-speed", " +1.5e1 ", "--turn", "300", "--min-interval", "$1F",
                       "--min-group", "-1"},
                      std::nullopt},
        TInitialTexts{
            "IntegerLetters", {"--min-interval", "abc"}, "--min-interval: 'abc' is not a valid integer value."},
        TInitialTexts{"IntegerTrailingBlank", {"--min-group", "3 "}, "--min-group: '3 ' is not a valid integer value."},
        TInitialTexts{"IntegerOutOfRange",
                      {"--min-group", "2147483648"},
                      "--min-group: '2147483648' is not a valid integer value."},
        TInitialTexts{"EmptyDouble", {"--turn", ""}, "--turn: '' is not a valid floating point value."},
        // The runner reads "." as the decimal separator.
        TInitialTexts{
            "CommaSeparator", {"--min-speed", "1,5"}, "--min-speed: '1,5' is not a valid floating point value."},
        TInitialTexts{"CommaWithItsSeparator",
                      {"--decimal-separator", ",", "--min-speed", "1,5", "--max-speed", "-2,5e1", "--turn", "7"},
                      std::nullopt},
        TInitialTexts{"PointUnderAComma",
                      {"--decimal-separator", ",", "--max-speed", "1.5"},
                      "--max-speed: '1.5' is not a valid floating point value."},
        // Overflow is checked after the division by 20.
        TInitialTexts{"OverflowAfterDivision", {"--max-speed", "1e400"}, "--max-speed: Floating point overflow."},
        TInitialTexts{"LargeButFinite", {"--max-speed", "1.7e308"}, std::nullopt},
        TInitialTexts{"TurnOverflow", {"--turn", "1.7e309"}, "--turn: Floating point overflow."},
        // The first text in the order of the settings read is the one reported.
        TInitialTexts{"FirstInReadOrder",
                      {"--min-group", "x", "--max-speed", "y"},
                      "--max-speed: 'y' is not a valid floating point value."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace junction::sim
