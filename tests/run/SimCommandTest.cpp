/*
 * Checks how a recorded run becomes a command line that replays it. Run values and the timeline's
 * reads become a list of argument words, and those words are then quoted into one shell command,
 * which a real shell takes apart again to show that nothing was lost. The option names in those
 * words come from a table that is checked in both directions, from box to name and back.
 */
#include "run/SettingNames.h"
#include "run/SimCommand.h"
#include "traffic/Settings.h"

#include "SampleTimeline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace junction {
namespace {

using TWords = std::vector<std::string>;

TEST(SimCommandTest, ArgumentsReplayTheReadsOfTheRun)
{
    TSettingsTimeline timeline = SampleTimeline();
    TSimCommandRun run;
    run.Ticks = 15;
    run.Seed = 7;
    run.ClockStart = 1000;
    run.Timeline = &timeline;
    // The start text "abc" gets no --max-speed; it appears as a --set at tick 5, where it was
    // first read. Reads that repeat the text before them (min speed at 5, max speed at 15) add
    // nothing, and the change at tick 20 lies past the 15 ticks.
    EXPECT_EQ(SimCommandArguments(run), (TWords{"--ticks",        "15",
                                                "--seed",         "7",
                                                "--clock-start",  "1000",
                                                "--min-speed",    "10",
                                                "--turn",         "15",
                                                "--min-interval", "14",
                                                "--min-group",    "3",
                                                "--set",          "5:max-speed=abc",
                                                "--set",          "10:max-speed=90",
                                                "--set",          "15:min-interval=it's"}));
    // The defaults stay out; a run of another tick, size and separator names them.
    run.ClockStart = 0;
    // Ends before the first read at tick 5, so no --set is left and "abc" is not mentioned at all.
    run.Ticks = 4;
    run.TickMs = 20;
    // Only the width changes, yet the height of 408 is written out with it.
    run.FieldW = 300;
    run.DecimalSeparator.assign(1, ',');  // not = ",": GCC 12's false -Wrestrict at -O3
    EXPECT_EQ(SimCommandArguments(run), (TWords{"--ticks",     "4",   "--seed",   "7",   "--tick-ms",           "20",
                                                "--width",     "300", "--height", "408", "--decimal-separator", ",",
                                                "--min-speed", "10",  "--turn",   "15",  "--min-interval",      "14",
                                                "--min-group", "3"}));
}

TEST(SimCommandTest, ShellQuotingSurvivesTheShell)
{
#if defined(_WIN32)
    GTEST_SKIP() << "the command is quoted for a POSIX shell, which Windows does not have";
#endif
    const TWords words{"--set", "5:turn=it's $HOME \"x\"", "", "a b", "\\", "--min-speed", "-5", "\u00e9", "x\ny"};
    // printf repeats its format for each argument, so every word comes back with a bar after it
    // and the empty word shows as a bare bar.
    const std::string command = ShellCommand("printf '%s|'", words);
    FILE* shell = popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string out;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, shell))
        out.append(buffer, n);
    EXPECT_EQ(pclose(shell), 0);
    std::string expected;
    for (const std::string& word : words)
        expected += word + "|";
    EXPECT_EQ(out, expected);
    // Plain words go in as they are.
    EXPECT_EQ(ShellCommand("junction-sim", {"--set", "5:turn=1.5", "a,b@c%d+e"}),
              "junction-sim --set 5:turn=1.5 a,b@c%d+e");
}

TEST(SimCommandTest, SettingNamesAreOneTable)
{
    EXPECT_EQ(SettingName(TBox::Edit7).Option, "min-interval");
    EXPECT_EQ(SettingName(TBox::Edit7).Key, "min_interval");
    EXPECT_EQ(SettingName(TBox::Edit5).Label, "turn > (0-100%)");
    for (std::size_t i = 0; i < SettingNames.size(); ++i) {
        EXPECT_EQ(SettingNames[i].Box, SettingBoxes[i]) << "in the order of SettingBoxes";
        EXPECT_EQ(BoxByOptionName(SettingNames[i].Option), SettingNames[i].Box);
    }
    // Option names take hyphens; the underscore spelling belongs to keys and finds no box.
    EXPECT_FALSE(BoxByOptionName("min_speed"));
    EXPECT_FALSE(BoxByOptionName(""));
    // Looking up a box that is no setting throws, while an unknown option name gives an empty
    // result.
    EXPECT_THROW(SettingName(TBox::Edit1), std::invalid_argument);
}

}  // namespace
}  // namespace junction
