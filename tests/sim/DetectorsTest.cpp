#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace junction::sim::test {
namespace {

double Number(const std::string& text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A car as the trace shows it after a tick.
struct TTraced {
    int Slot = 0;
    int Kind = 0;
    double Pos = 0.0;
    std::string Speed;
};
using TTick = std::map<int, TTraced>;  // by car number

struct TDetector {
    std::string Name;
    bool Branch = false;
    double At = 0.0;
};

// A passage as (tick, detector, number, kind).
using TKey = std::tuple<std::uint64_t, std::string, int, int>;

// The passages the trace implies, derived without the program's detector code:
// a car's Pos before its move is its Pos in the trace of the tick before (at
// show time the first car stands at 0), and after it its Pos in the trace of
// the tick; a car that is missing from the tick's trace left in that tick,
// past the right edge when it was in the right half and past the left end
// otherwise. Speed is the trace's Speed after the tick, and Move the car's Pos
// before and after its move, both only for a car that did not leave.
struct TDerived {
    std::vector<TKey> Passages;
    std::map<TKey, std::string> Speeds;
    std::map<TKey, std::pair<double, double>> Moves;
    int LeftInPassageTick = 0;
    int SlotTakenInPassageTick = 0;
};

TDerived Derive(const std::vector<TCsvRow>& trace, const std::vector<TDetector>& detectors, std::uint64_t ticks,
                int fieldW)
{
    std::vector<TTick> byTick(ticks + 1);
    byTick[0][1] = TTraced{1, 1, 0.0, "5"};
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const TCsvRow& row = trace[i];
        byTick[static_cast<std::size_t>(Number(row[0]))][static_cast<int>(Number(row[2]))] =
            TTraced{static_cast<int>(Number(row[1])), static_cast<int>(Number(row[3])), Number(row[6]), row[7]};
    }
    const int junctionX = fieldW / 2;
    TDerived derived;
    for (std::uint64_t t = 1; t <= ticks; ++t) {
        std::map<int, int> slotNumberAfter;
        for (const auto& [number, car] : byTick[t])
            slotNumberAfter[car.Slot] = number;
        for (const TDetector& detector : detectors) {
            // Slot order, as the program writes its rows within a detector.
            std::map<int, std::pair<int, TTraced>> bySlot;
            for (const auto& [number, car] : byTick[t - 1])
                bySlot[car.Slot] = {number, car};
            for (const auto& [slot, entry] : bySlot) {
                const auto& [number, before] = entry;
                const auto after = byTick[t].find(number);
                const bool left = after == byTick[t].end();
                const double to = left ? (before.Pos > fieldW / 2.0 ? std::numeric_limits<double>::infinity()
                                                                    : -std::numeric_limits<double>::infinity())
                                       : after->second.Pos;
                if (!(before.Pos < detector.At && to >= detector.At))
                    continue;
                const bool onRoad = detector.Branch
                                        ? before.Kind == 2
                                        : (before.Kind == 1 || (before.Kind == 2 && detector.At <= junctionX));
                if (!onRoad)
                    continue;
                const TKey key{t, detector.Name, number, before.Kind};
                derived.Passages.push_back(key);
                if (left) {
                    ++derived.LeftInPassageTick;
                    if (slotNumberAfter.count(slot) != 0)
                        ++derived.SlotTakenInPassageTick;
                } else {
                    derived.Speeds[key] = after->second.Speed;
                    derived.Moves[key] = {before.Pos, after->second.Pos};
                }
            }
        }
    }
    return derived;
}

// The program's passages equal those derived from its trace, tick by tick,
// the ticks in which a car leaves included, also when a new car takes its
// slot in the same tick, for cars that turn around after backing up.
TEST(DetectorsTest, PassagesEqualAnIndependentDerivationFromTheTrace)
{
    TScratchDir dir;
    const std::uint64_t ticks = 5000;
    const std::vector<TDetector> detectors = {
        {"main:0.5", false, 0.5},    {"main:-0.25", false, -0.25}, {"main:137.25", false, 137.25},
        {"main:250", false, 250.0},  {"main:250.5", false, 250.5}, {"branch:250.5", true, 250.5},
        {"branch:400", true, 400.0}, {"main:500", false, 500.0},   {"branch:500", true, 500.0},
    };
    std::vector<std::string> args = {"--ticks", std::to_string(ticks), "--trace", (dir.Path() / "trace.csv").string(),
                                     "--detectors", (dir.Path() / "passages.csv").string(),
                                     // Cars that enter backing up at 16 km/h turn round behind the entry.
                                     "--set", "3000:max-speed=-16", "--set", "4000:max-speed=100"};
    for (const TDetector& detector : detectors) {
        args.push_back("--detector");
        args.push_back(detector.Name);
    }
    const TProgramResult result = RunProgram(args);
    ASSERT_EQ(result.Status, 0) << result.Err;

    const auto trace = ParseCsv(ReadFile(dir.Path() / "trace.csv"));
    const auto rows = ParseCsv(ReadFile(dir.Path() / "passages.csv"));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (TCsvRow{"tick", "detector", "number", "kind", "speed"}));

    const TDerived derived = Derive(trace, detectors, ticks, 500);
    std::vector<TKey> written;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TCsvRow& row = rows[i];
        ASSERT_EQ(row.size(), 5u);
        const TKey key{static_cast<std::uint64_t>(Number(row[0])), row[1], static_cast<int>(Number(row[2])),
                       static_cast<int>(Number(row[3]))};
        written.push_back(key);
        const auto speed = derived.Speeds.find(key);
        if (speed != derived.Speeds.end()) {
            // The distance it moved, exactly; the trace's Speed after the
            // tick is the same but for a follower released after its move.
            const auto [from, to] = derived.Moves.at(key);
            EXPECT_EQ(from + Number(row[4]), to) << "tick " << row[0] << " car " << row[2];
            if (row[4] != speed->second) {
                EXPECT_EQ(Number(speed->second), Number(row[4]) + 1.0) << "tick " << row[0] << " car " << row[2];
            }
        } else {
            // A car that left: its speed carried it past the detector.
            EXPECT_GT(Number(row[4]), 0.0) << "tick " << row[0] << " car " << row[2];
        }
    }
    // The program writes a tick's passages by detector in command-line order.
    std::vector<TKey> expected;
    for (std::uint64_t t = 1; t <= ticks; ++t)
        for (const TDetector& detector : detectors)
            for (const TKey& key : derived.Passages)
                if (std::get<0>(key) == t && std::get<1>(key) == detector.Name)
                    expected.push_back(key);
    EXPECT_EQ(written, expected);

    // The run has what the test is about.
    EXPECT_GT(derived.SlotTakenInPassageTick, 50);
    std::map<std::string, int> perDetector;
    for (const TKey& key : derived.Passages)
        ++perDetector[std::get<1>(key)];
    for (const TDetector& detector : detectors)
        EXPECT_GT(perDetector[detector.Name], 0) << detector.Name;
}

// A follower that a turning car in a higher slot releases after the
// follower has moved has its Speed raised by 1 within the step: its passage
// shows the speed it moved with, and the detector's mean speed is that of
// the distances moved.
TEST(DetectorsTest, ReleasedFollowersShowTheSpeedTheyMovedWith)
{
    TScratchDir dir;
    const std::uint64_t ticks = 6000;
    const std::vector<TDetector> detectors = {{"main:250", false, 250.0}};
    const TProgramResult result = RunProgram({"--ticks", std::to_string(ticks), "--seed", "5", "--turn", "40",
                                              "--detector", "main:250", "--trace", (dir.Path() / "trace.csv").string(),
                                              "--detectors", (dir.Path() / "passages.csv").string(), "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const TDerived derived = Derive(ParseCsv(ReadFile(dir.Path() / "trace.csv")), detectors, ticks, 500);
    const auto rows = ParseCsv(ReadFile(dir.Path() / "passages.csv"));
    ASSERT_EQ(rows.size(), derived.Passages.size() + 1);
    int released = 0;
    double distances = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TKey key{static_cast<std::uint64_t>(Number(rows[i][0])), rows[i][1], static_cast<int>(Number(rows[i][2])),
                       static_cast<int>(Number(rows[i][3]))};
        ASSERT_EQ(key, derived.Passages[i - 1]);
        // Every car passes main:250 well before the right edge.
        ASSERT_EQ(derived.Moves.count(key), 1u) << "tick " << rows[i][0];
        const auto [from, to] = derived.Moves.at(key);
        EXPECT_EQ(from + Number(rows[i][4]), to) << "tick " << rows[i][0] << " car " << rows[i][2];
        distances += to - from;
        released += rows[i][4] != derived.Speeds.at(key) ? 1 : 0;
    }
    // The run has what the test is about.
    EXPECT_GT(released, 30);
    // The summary's mean speed of the detector is that of the distances
    // moved, in km/h (1 pixel per tick is 20 km/h).
    const std::string mean = "\"mean_speed_kmh\":";
    const auto at = result.Out.find(mean, result.Out.find("\"main:250\""));
    ASSERT_NE(at, std::string::npos) << result.Out;
    EXPECT_NEAR(Number(result.Out.substr(at + mean.size())), distances / static_cast<double>(rows.size() - 1) * 20.0,
                1e-9);
}

TEST(DetectorsTest, SummaryAndTimeSeries)
{
    TScratchDir dir;
    const TProgramResult result =
        RunProgram({"--ticks", "2400", "--detector", "main:100", "--detector=branch:300", "--timeseries",
                    (dir.Path() / "series.csv").string(), "--every", "600", "--json"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_NE(result.Out.find("\"detectors\":[{\"detector\":\"main:100\",\"flow_per_hour\":"), std::string::npos)
        << result.Out;
    EXPECT_NE(result.Out.find("{\"detector\":\"branch:300\""), std::string::npos) << result.Out;

    const auto series = ParseCsv(ReadFile(dir.Path() / "series.csv"));
    ASSERT_EQ(series.size(), 5u);
    EXPECT_EQ(series[0], (TCsvRow{"tick", "red_car_speed_kmh", "mean_speed_kmh", "cars_on_road", "queue",
                                  "flow_main:100_veh_h", "flow_branch:300_veh_h"}));
    EXPECT_EQ(series[1][0], "600");
    EXPECT_EQ(series[4][0], "2400");

    // Without the new options the summary is as it was: no detectors key.
    const TProgramResult plain = RunProgram({"--ticks", "100", "--json"});
    EXPECT_EQ(plain.Out.find("detectors"), std::string::npos);
}

}  // namespace
}  // namespace junction::sim::test
