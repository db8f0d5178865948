// The built junction-sim: exit statuses, what goes to which stream, and the
// files it leaves behind.

#include "SimTestSupport.h"
#include "Version.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::RunProgram;
using test::TScratchDir;

// Runs the junction-sim program with chosen arguments through RunProgram and checks its exit
// status, the exact text on its two output streams and the files left in a scratch directory.
// Status 2 stands for a refused command line or scenario, 1 for an output path that cannot be
// opened, and 0 for a finished run, even one with failed settings reads. Two table-driven suites
// cover the refusals, and separate tests cover the rest. A text without a newline counts as one
// whole first line here.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct TRefused {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* Name;
    std::vector<std::string> Args;
    // Searched for as a plain substring of the first line. Quotes keep a short value exact: '0'
    // with its quotes cannot match a zero inside another number.
    std::string Named;
};

// GoogleTest finds this by the argument's namespace; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const TRefused& c, std::ostream* os) { *os << c.Name; }

class RefusedProgramTest : public ::testing::TestWithParam<TRefused> {};

// The reason stays in sight: one line, then where to find the usage, as
// GNU programs do, rather than the whole usage text.
TEST_P(RefusedProgramTest, ExitsTwoWithOneLineAndTheWayToTheHelp)
{
    const auto result = RunProgram(GetParam().Args);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    const std::string line = FirstLine(result.Err);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(line.rfind("junction-sim: ", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().Named), std::string::npos) << line;
    // Compares the whole stream, so a second line of reasons, a usage text or a missing final
    // newline fails here.
    EXPECT_EQ(result.Err, line + "\nTry 'junction-sim --help' for more information.\n");
}

// Several values sit just past a limit: 16385 follows the 16384 that the help gives, and
// 4294967296 is 2^32, the first number that needs 33 bits. The runs.csv paths differ as text and
// meet only once "x/.." is folded away. The directories need not exist, since the refusal has to
// come with status 2.
INSTANTIATE_TEST_SUITE_P(
    ProgramTest, RefusedProgramTest,
    ::testing::Values(TRefused{"NegativeTicks", {"--ticks", "-5"}, "--ticks"},
                      TRefused{"HugeTicks", {"--ticks", "12345678901234567890123"}, "--ticks"},
                      TRefused{"MissingWidth", {"--width"}, "--width"},
                      TRefused{"HeightTooLarge", {"--height", "16385"}, "--height"},
                      TRefused{"UnknownBox", {"--set", "5:speed=3"}, "'speed'"},
                      TRefused{"SetWithoutColon", {"--set", "5-turn=3"}, "--set"},
                      TRefused{"ClockStartBeyond32Bits", {"--clock-start", "4294967296"}, "--clock-start"},
                      TRefused{"TickMsWord", {"--tick-ms", "fast"}, "--tick-ms"},
                      TRefused{"UnknownOption", {"--unknown"}, "'--unknown'"},
                      TRefused{"SweepStepZero", {"--sweep", "turn=0:10:0"}, "'0'"},
                      TRefused{"Collision",
                               {"--trace", "/nonexistent-junction/x.csv", "--displays", "/nonexistent-junction/x.csv"},
                               "same file"},
                      TRefused{"RunsFileAsAggregate",
                               {"--from-runs", "/nonexistent-junction/runs.csv", "--aggregate",
                                "/nonexistent-junction/x/../runs.csv"},
                               "--aggregate and --from-runs name the same file"},
                      TRefused{"DetectorOffTheRoad", {"--width", "300", "--detector", "main:400"}, "--detector: "}),
    [](const auto& info) { return std::string(info.param.Name); });

// A detector that a scenario file lists and the runner refuses (off the
// road, or at one place twice in a sweep) is named by the file and its key,
// in one line.
TEST(ProgramTest, ADetectorOfAScenarioFileIsNamedByItsKey)
{
    // Keys count from 0, so detectors[1] is the second entry. In the second case 2.5e2 equals 250:
    // places are compared as numbers, while the message quotes both spellings.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"width": 300, "detectors": ["main:250", "main:400"]})", "detectors[1]: main:400 is off the main road"},
        {R"({"seeds": 2, "detectors": ["main:250", "branch:400", "main:2.5e2"]})",
         "detectors[2]: 'main:2.5e2' is 'main:250' again"},
    };
    for (const auto& [json, message] : cases) {
        TScratchDir dir;
        const std::string scenario = (dir.Path() / "my.json").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(scenario) << json;
        const auto result = RunProgram({"--scenario", scenario, "--ticks", "10"});
        EXPECT_EQ(result.Status, 2) << json;
        EXPECT_EQ(result.Err.rfind("junction-sim: " + scenario + ": " + message, 0), 0u) << result.Err;
        // The first newline must also be the last character, so no help hint follows. On empty
        // text both sides would be npos; the prefix check above rules that out.
        EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << result.Err;
    }
}

// A video gets a frame after every tick that is a multiple of --video-every:
// one that would get none is refused before the run, in one line, and one
// that gets a single frame is written.
struct TVideoFrames {
    const char* Name;
    std::vector<std::string> Args;  // "{v}" stands for the video's path
    std::string Named;              // in the refusing line; empty: the run goes ahead
};

void PrintTo(const TVideoFrames& c, std::ostream* os) { *os << c.Name; }

class VideoFramesTest : public ::testing::TestWithParam<TVideoFrames> {};

TEST_P(VideoFramesTest, AVideoWithoutAFrameIsRefusedBeforeTheRun)
{
    TScratchDir dir;
    std::vector<std::string> args;
    std::string video;
    // Taken by copy, because the parameter is const and the placeholder is replaced in place.
    for (std::string arg : GetParam().Args) {
        // Only a leading placeholder is replaced: "{v}b.gif" loses three characters and becomes
        // b.gif in the scratch directory. The path is kept for the expected message as well.
        if (arg.starts_with("{v}"))
            arg = video = (dir.Path() / arg.substr(3)).string();
        args.push_back(arg);
    }
    const auto result = RunProgram(args);
    if (GetParam().Named.empty()) {
        EXPECT_EQ(result.Status, 0) << result.Err;
        // Exactly one file: the video, with nothing left beside it.
        EXPECT_EQ(dir.Names().size(), 1u);
        return;
    }
    EXPECT_EQ(result.Status, 2);
    // The option's name is chosen by the file name, so a space-time case needs a name with "st."
    // in it, such as st.webm, and the other cases must avoid it.
    EXPECT_EQ(result.Err,
              "junction-sim: " + std::string(video.find("st.") != std::string::npos ? "--spacetime-video " : "--video ")
                  + video + " would hold no frame: " + GetParam().Named
                  + "\nTry 'junction-sim --help' for more information.\n");
    EXPECT_TRUE(dir.Names().empty());
}

// With 1000 against 200 ticks, or 10 against 9, no multiple falls within the run. OneFrame is the
// boundary: tick 10 is both the first multiple and the last tick.
INSTANTIATE_TEST_SUITE_P(
    ProgramTest, VideoFramesTest,
    ::testing::Values(TVideoFrames{"EveryBeyondTheTicks",
                                   {"--ticks", "200", "--video", "{v}b.gif", "--video-every", "1000"},
                                   "the first comes after tick 1000 (--video-every), and the run ends after tick 200"},
                      TVideoFrames{"NoTick",
                                   {"--ticks", "0", "--video", "{v}d.gif"},
                                   "the run has no tick (--ticks 0), and a frame comes after a tick"},
                      TVideoFrames{"Mp4",
                                   {"--ticks", "9", "--video", "{v}b.mp4", "--video-every", "10"},
                                   "the first comes after tick 10 (--video-every), and the run ends after tick 9"},
                      TVideoFrames{"SpaceTimeWebm",
                                   {"--ticks", "0", "--spacetime-video", "{v}st.webm"},
                                   "the run has no tick (--ticks 0), and a frame comes after a tick"},
                      TVideoFrames{"OneFrame", {"--ticks", "10", "--video", "{v}one.gif", "--video-every", "10"}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgramTest, RefusesAnInitialTextThatWouldNotConvert)
{
    const auto result = RunProgram({"--min-interval", "abc", "--json"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    // Unlike the refusals above, this one ends without the hint to the help.
    EXPECT_EQ(result.Err, "junction-sim: --min-interval: 'abc' is not a valid integer value.\n");
}

TEST(ProgramTest, HelpAndVersionGoToStandardOutput)
{
    const auto help = RunProgram({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Usage: junction-sim [options]\n", 0), 0u);
    EXPECT_NE(help.Out.find("2..16384"), std::string::npos);
    EXPECT_EQ(help.Err, "");

    const auto version = RunProgram({"--version"});
    EXPECT_EQ(version.Status, 0);
    // Built from ProjectVersion, so a new version number needs no change here.
    EXPECT_EQ(version.Out, "junction-sim " + std::string(ProjectVersion) + "\n");
}

TEST(ProgramTest, ReportsAFailedReadAndRunsOn)
{
    // The bad text is given for tick 3 and reported at ticks 5 and 10; the run ends at 12, before
    // another report, which makes the two failures counted below.
    const auto result = RunProgram({"--ticks", "12", "--set", "3:min-interval=abc", "--json"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "tick 5: 'abc' is not a valid integer value.\n"
                          "tick 10: 'abc' is not a valid integer value.\n");
    // The trailing comma ends the number, so 120 would not pass for 12.
    EXPECT_NE(result.Out.find("\"ticks\":12,"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\"failed_settings_reads\":2,"), std::string::npos) << result.Out;
}

TEST(ProgramTest, UnwritablePathExitsOneAndLeavesNoFile)
{
    TScratchDir dir;
    const std::string displays = (dir.Path() / "displays.csv").string();
    // The directory "missing" is never created, so opening the trace must fail.
    const std::string trace = (dir.Path() / "missing" / "trace.csv").string();
    // The displays file is opened first and must go again when the trace fails.
    const auto result = RunProgram({"--displays", displays, "--trace", trace, "--ticks", "50"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(FirstLine(result.Err).find(trace), std::string::npos) << result.Err;
    EXPECT_TRUE(dir.Names().empty());

    // A directory exists but cannot be opened as a file for writing, which is a second way to
    // fail.
    const auto onDirectory = RunProgram({"--trace", dir.Path().string()});
    EXPECT_EQ(onDirectory.Status, 1);
    EXPECT_NE(onDirectory.Err.find(dir.Path().string()), std::string::npos) << onDirectory.Err;
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ProgramTest, WritesBothFilesAndKeepsStandardOutputForTheSummary)
{
    TScratchDir dir;
    const auto trace = dir.Path() / "trace.csv";
    const auto displays = dir.Path() / "displays.csv";
    const auto result =
        RunProgram({"--ticks", "30", "--trace", trace.string(), "--displays", displays.string(), "--json"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.front(), '{');
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"displays.csv", "trace.csv"}));
    // One header and one row for each of the 30 ticks.
    EXPECT_EQ(test::ParseCsv(test::ReadFile(displays)).size(), 31u);
    // Pins the column order and the first car's row, so a change to the columns or to the default
    // run's start shows up here.
    EXPECT_EQ(test::ReadFile(trace).rfind("tick,slot,number,kind,x,y,pos,speed,leader\n1,1,1,1,0,204,5,5,-1\n", 0), 0u);
}

TEST(ProgramTest, CsvOnStandardOutputSendsTheSummaryToStandardError)
{
    const auto result = RunProgram({"--ticks", "8", "--displays", "-", "--json"});
    EXPECT_EQ(result.Status, 0);
    // One header and eight ticks; a summary line mixed into this stream would add to the count.
    EXPECT_EQ(test::ParseCsv(result.Out).size(), 9u);
    // Standard error holds the summary alone.
    const QJsonDocument summary = QJsonDocument::fromJson(QByteArray::fromStdString(result.Err));
    // Parsing fails on any text after the object, so a stray message on this stream is caught too.
    EXPECT_TRUE(summary.isObject()) << result.Err;
    // A missing key would read as 0 and fail against 8.
    EXPECT_EQ(summary.object().value("ticks").toInteger(), 8) << result.Err;
}

}  // namespace
}  // namespace junction::sim
