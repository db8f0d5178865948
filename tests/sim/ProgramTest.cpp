// The built junction-sim: exit statuses, what goes to which stream, and the
// files it leaves behind.

#include "SimTestSupport.h"
#include "Version.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::RunProgram;
using test::TScratchDir;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct TRefused {
    const char* Name;
    std::vector<std::string> Args;
    std::string Named;
};

void PrintTo(const TRefused& c, std::ostream* os) { *os << c.Name; }

class RefusedProgramTest : public ::testing::TestWithParam<TRefused> {};

TEST_P(RefusedProgramTest, ExitsTwoWithOneLineAndTheUsage)
{
    const auto result = RunProgram(GetParam().Args);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    const std::string line = FirstLine(result.Err);
    EXPECT_EQ(line.rfind("junction-sim: ", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().Named), std::string::npos) << line;
    EXPECT_NE(result.Err.find("\nUsage: junction-sim [options]\n"), std::string::npos) << result.Err;
}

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
                      TRefused{"UnknownOption", {"--unknown"}, "'--unknown'"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgramTest, RefusesAnInitialTextThatWouldNotConvert)
{
    const auto result = RunProgram({"--min-interval", "abc", "--json"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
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
    EXPECT_EQ(version.Out, "junction-sim " + std::string(ProjectVersion) + "\n");
}

TEST(ProgramTest, ReportsAFailedReadAndRunsOn)
{
    const auto result = RunProgram({"--ticks", "12", "--set", "3:min-interval=abc", "--json"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "tick 5: 'abc' is not a valid integer value.\n"
                          "tick 10: 'abc' is not a valid integer value.\n");
    EXPECT_NE(result.Out.find("\"ticks\":12,"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\"failed_settings_reads\":2,"), std::string::npos) << result.Out;
}

TEST(ProgramTest, UnwritablePathExitsOneAndLeavesNoFile)
{
    TScratchDir dir;
    const std::string displays = (dir.Path() / "displays.csv").string();
    const std::string trace = (dir.Path() / "missing" / "trace.csv").string();
    // The displays file is opened first and must go again when the trace fails.
    const auto result = RunProgram({"--displays", displays, "--trace", trace, "--ticks", "50"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(FirstLine(result.Err).find(trace), std::string::npos) << result.Err;
    EXPECT_TRUE(dir.Names().empty());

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
    EXPECT_EQ(test::ParseCsv(test::ReadFile(displays)).size(), 31u);
    EXPECT_EQ(test::ReadFile(trace).rfind("tick,slot,number,kind,x,y,pos,speed,leader\n1,1,1,1,0,204,5,5,-1\n", 0), 0u);
}

TEST(ProgramTest, CsvOnStandardOutputSendsTheSummaryToStandardError)
{
    const auto result = RunProgram({"--ticks", "8", "--displays", "-", "--json"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(test::ParseCsv(result.Out).size(), 9u);
    // Standard error holds the summary alone.
    const QJsonDocument summary = QJsonDocument::fromJson(QByteArray::fromStdString(result.Err));
    EXPECT_TRUE(summary.isObject()) << result.Err;
    EXPECT_EQ(summary.object().value("ticks").toInteger(), 8) << result.Err;
}

}  // namespace
}  // namespace junction::sim
