#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "sim/runner/VirtualClock.h"
#include "SimTestSupport.h"
#include "traffic/Simulate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::Options;
using test::ParseCsv;
using test::RunInMemory;

struct TClockCase {
    std::uint32_t Start;
    std::uint32_t TickMs;
    std::uint64_t Tick;
    std::uint32_t Reading;
};

TEST(VirtualClockTest, ReadsStartPlusTicksTimesTickMsModulo2To32)
{
    const TClockCase cases[] = {
        {0, 50, 0, 0},
        {0, 50, 1200, 60000},
        {4294966296u, 36, 100, 2600},  // wraps during the run
        {4294967295u, 4294967295u, 2, 4294967293u},
        {7, 3, (std::uint64_t{1} << 32) + 5, 22},  // tick numbers beyond 2^32
        {123, 0, 99, 123},
    };
    for (const TClockCase& c : cases) {
        TVirtualClock clock(c.Start, c.TickMs);
        EXPECT_EQ(clock.GetTickCount(), c.Start) << "show time, start " << c.Start;
        clock.SetTick(c.Tick);
        EXPECT_EQ(clock.GetTickCount(), c.Reading) << c.Start << " + " << c.Tick << " x " << c.TickMs;
        EXPECT_EQ(clock.GetTickCount(), c.Reading) << "a second read in the same tick";
    }
}

// A trace row, by the columns of the header.
struct TTraceRow {
    std::uint64_t Tick;
    int Slot;
    int Number;
    int Kind;
    double Pos;
    double Speed;
};

std::vector<TTraceRow> TraceRows(const std::string& trace)
{
    const auto csv = ParseCsv(trace);
    EXPECT_EQ(csv.at(0), (test::TCsvRow{"tick", "slot", "number", "kind", "x", "y", "pos", "speed", "leader"}));
    std::vector<TTraceRow> rows;
    for (std::size_t i = 1; i < csv.size(); ++i)
        rows.push_back({std::stoull(csv[i][0]), std::stoi(csv[i][1]), std::stoi(csv[i][2]), std::stoi(csv[i][3]),
                        std::stod(csv[i][6]), std::stod(csv[i][7])});
    return rows;
}

TEST(RunnerTest, UntouchedDefaultRunTurnsTheKnownCars)
{
    const auto rows = TraceRows(RunInMemory(Options({"--ticks", "600"})).Trace);

    std::map<int, int> kindByNumber;
    for (const TTraceRow& row : rows) {
        const auto [it, inserted] = kindByNumber.emplace(row.Number, row.Kind);
        EXPECT_EQ(it->second, row.Kind) << "car " << row.Number << " changed its kind at tick " << row.Tick;
    }
    ASSERT_GE(kindByNumber.rbegin()->first, 61) << "too few cars entered";

    std::set<int> turning;
    for (int number = 2; number <= 61; ++number) {
        ASSERT_TRUE(kindByNumber.count(number)) << "car " << number << " never seen";
        if (kindByNumber[number] == KindTurning)
            turning.insert(number);
    }
    EXPECT_EQ(turning, (std::set<int>{3, 4, 5, 41, 42, 43, 45, 46, 47, 48, 49}));
}

TEST(RunnerTest, SeedIsTheTurningGeneratorsStateAfterShowTime)
{
    // Worked by hand: the first draw advances the state to seed x 134775813 + 1
    // modulo 2^32 and gives the upper 32 bits of its product with the range.
    // Car 2 enters at tick 3, before the first settings read, so its draw has
    // the range of the initial MinGroup of 1: 1000.
    const struct {
        std::string Seed;
        std::uint32_t State;
        std::int32_t Draw;
    } cases[] = {
        {"0", 1u, 0},
        {"1", 134775814u, 31},             // 134775814000 / 2^32 = 31.4
        {"12345", 1655067934u, 385},       // 1663807411486 mod 2^32, then x 1000 / 2^32 = 385.4
        {"4294967295", 4160191484u, 968},  // 2^32 - 134775812, then x 1000 / 2^32 = 968.6
    };
    for (const auto& c : cases) {
        TModelRun runner(experiment::RunSetup(Options({"--seed", c.Seed})));
        runner.ShowTime();
        EXPECT_EQ(runner.State().TurnSeed, std::stoul(c.Seed)) << c.Seed;
        TTrafficState drawn = runner.State();
        EXPECT_EQ(TurnDraw(drawn, 1000), c.Draw) << c.Seed;
        while (runner.State().CarCount < 2)
            runner.Tick();
        EXPECT_EQ(runner.State().TurnSeed, c.State) << "seed " << c.Seed << ": one draw for car 2";
    }
}

TEST(RunnerTest, SeedZeroIsTheDefaultAndOtherSeedsTurnOtherCars)
{
    const std::string plain = RunInMemory(Options({"--ticks", "600"})).Trace;
    EXPECT_EQ(RunInMemory(Options({"--ticks", "600", "--seed", "0"})).Trace, plain);
    EXPECT_NE(RunInMemory(Options({"--ticks", "600", "--seed", "1"})).Trace, plain);
}

TEST(RunnerTest, CarTwoEntersAtSpeedZeroBeforeTheFirstSettingsRead)
{
    const auto output = RunInMemory(Options({"--ticks", "5"}));
    const auto rows = TraceRows(output.Trace);
    const TTraceRow* first = nullptr;
    for (const TTraceRow& row : rows)
        if (row.Number == 2 && first == nullptr)
            first = &row;
    ASSERT_NE(first, nullptr);
    EXPECT_LT(first->Tick, 5u) << "the settings are first read at tick 5";
    EXPECT_EQ(first->Speed, 0.0);
    EXPECT_EQ(first->Pos, 0.0);
    EXPECT_EQ(first->Kind, KindThrough);

    // The "red car speed" box is first written by that read.
    const auto displays = ParseCsv(output.Displays);
    EXPECT_EQ(displays.at(first->Tick)[2], "0");
    EXPECT_EQ(displays.at(5)[2], "100 km/h");
}

TEST(RunnerTest, TraceHasAHeaderAndARowPerOccupiedSlotInSlotOrder)
{
    const auto output = RunInMemory(Options({"--ticks", "300"}));
    const auto csv = ParseCsv(output.Trace);
    std::uint64_t lastTick = 0;
    int lastSlot = 0;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        ASSERT_EQ(csv[i].size(), 9u);
        const std::uint64_t tick = std::stoull(csv[i][0]);
        const int slot = std::stoi(csv[i][1]);
        EXPECT_TRUE(tick > lastTick || (tick == lastTick && slot > lastSlot)) << "row " << i;
        EXPECT_GE(slot, 1);
        EXPECT_LE(slot, 30);
        EXPECT_GT(std::stoi(csv[i][3]), 0) << "a free slot in row " << i;
        lastTick = tick;
        lastSlot = slot;
    }
    EXPECT_EQ(lastTick, 300u);
    EXPECT_EQ(RunInMemory(Options({"--ticks", "0"})).Trace, "tick,slot,number,kind,x,y,pos,speed,leader\n");
}

TEST(RunnerTest, BadTypedTextFailsTheNextSettingsReadAndTheRunGoesOn)
{
    // The settings are read on ticks 5, 10, 15, ...: the bad text set before
    // tick 3 fails the reads of ticks 5 and 10, and the good text set before
    // tick 12 is read at tick 15.
    const auto output =
        RunInMemory(Options({"--ticks", "40", "--set", "3:min-interval=abc", "--set", "12:min-interval=14"}));
    const auto displays = ParseCsv(output.Displays);
    ASSERT_EQ(displays.size(), 41u);
    for (std::uint64_t tick = 1; tick <= 40; ++tick) {
        const std::string expected = tick == 5 || tick == 10 ? "'abc' is not a valid integer value." : "";
        EXPECT_EQ(displays[tick].at(4), expected) << "tick " << tick;
    }
    EXPECT_EQ(output.Errors, "tick 5: 'abc' is not a valid integer value.\n"
                             "tick 10: 'abc' is not a valid integer value.\n");

    // The failed tick leaves the cars as they were after the tick before.
    std::map<std::uint64_t, std::vector<std::string>> rowsByTick;
    for (const auto& row : ParseCsv(output.Trace)) {
        if (row[0] == "tick")
            continue;
        std::string rest;
        for (std::size_t i = 1; i < row.size(); ++i)
            rest += row[i] + ",";
        rowsByTick[std::stoull(row[0])].push_back(rest);
    }
    EXPECT_EQ(rowsByTick[5], rowsByTick[4]);
    EXPECT_NE(rowsByTick[6], rowsByTick[5]) << "the run went on after the failed tick";
}

TEST(RunnerTest, SetCommandsForOneTickApplyInCommandLineOrder)
{
    // The last text given for a box before a read is the one read.
    const auto output = RunInMemory(
        Options({"--ticks", "5", "--set", "4:min-group=bad", "--set", "2:min-group=worse", "--set", "4:min-group=3"}));
    EXPECT_EQ(ParseCsv(output.Displays).at(5)[4], "");

    const auto failing = RunInMemory(Options({"--ticks", "5", "--set", "4:min-group=3", "--set", "4:min-group=bad"}));
    EXPECT_EQ(ParseCsv(failing.Displays).at(5)[4], "'bad' is not a valid integer value.");
}

TEST(RunnerTest, TheDecimalSeparatorReadsEveryTextOfTheRun)
{
    // The same numbers typed with "," under --decimal-separator , and with "."
    // without it make the same traffic; a "." text under "," fails its reads
    // as a text that "." refuses fails them under ".".
    const auto comma = RunInMemory(
        Options({"--ticks", "300", "--decimal-separator", ",", "--min-speed", "7,5", "--max-speed", "120,25", "--set",
                 "52:turn=37,5", "--set", "103:max-speed=1.5", "--set", "148:max-speed=9,95e1"}));
    const auto point =
        RunInMemory(Options({"--ticks", "300", "--min-speed", "7.5", "--max-speed", "120.25", "--set", "52:turn=37.5",
                             "--set", "103:max-speed=1,5", "--set", "148:max-speed=9.95e1"}));
    EXPECT_EQ(comma.Trace, point.Trace);
    // Every failed read names the text as typed.
    ASSERT_FALSE(point.Errors.empty());
    std::string expected = point.Errors;
    for (auto at = expected.find("'1,5'"); at != std::string::npos; at = expected.find("'1,5'", at))
        expected.replace(at, 5, "'1.5'");
    EXPECT_EQ(comma.Errors, expected);
    EXPECT_NE(comma.Trace, RunInMemory(Options({"--ticks", "300"})).Trace);
}

TEST(RunnerTest, FlowFigureMeasuresTheIntervalAcrossTheClocksWrap)
{
    // With a 450-pixel road the first car leaves so that a new car first
    // enters slot 1 at tick 100; at 36 ms a tick that is an interval of 3600
    // ms, and starting 1000 ms before the wrap, the clock then reads 2600.
    const auto output =
        RunInMemory(Options({"--ticks", "100", "--width", "450", "--tick-ms", "36", "--clock-start", "4294966296"}));
    std::uint64_t firstEntry = 0;
    for (const TTraceRow& row : TraceRows(output.Trace))
        if (row.Slot == 1 && row.Number != 1 && firstEntry == 0)
            firstEntry = row.Tick;
    ASSERT_EQ(firstEntry, 100u) << "the traffic on a 450-pixel road has changed";

    const auto displays = ParseCsv(output.Displays);
    EXPECT_EQ(displays.at(99)[3], "0");
    EXPECT_EQ(displays.at(100)[3], "30000");
}

}  // namespace
}  // namespace junction::sim
