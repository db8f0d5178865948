// Cars made to brake or hold a speed on purpose: the text of --intervene and
// of a scenario's intervene key, and what a run does with them, checked on
// the speeds that each tick's step finds, on the trace and on the notes that
// junction-sim writes to stderr.

#include "experiment/ExperimentError.h"
#include "run/ScenarioFile.h"
#include "run/Intervention.h"
#include "run/TickObserver.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::Options;
using test::RunInMemory;

TEST(InterventionTest, TextsReadAsTheyMean)
{
    struct TCase {
        const char* Text;
        std::optional<TIntervention> Value;
        const char* Error;
    };
    const TCase cases[] = {
        {"5:3=0", TIntervention{5, 3, 0.0, 1}, ""},
        {"601:156=0:60", TIntervention{601, 156, 0.0, 60}, ""},
        {"10:7=12.5:3", TIntervention{10, 7, 12.5, 3}, ""},
        {"1:1=1e2", TIntervention{1, 1, 100.0, 1}, ""},
        {"1:2147483647=0", TIntervention{1, 2147483647, 0.0, 1}, ""},
        {"5:3", std::nullopt, "'5:3' is not of the form TICK:CAR=KMH[:TICKS]"},
        {"5=3:0", std::nullopt, "'5=3:0' is not of the form TICK:CAR=KMH[:TICKS]"},
        {"5:3=0:", std::nullopt, "'5:3=0:' is not of the form TICK:CAR=KMH[:TICKS]"},
        {"0:3=0", std::nullopt, "tick '0' is not a tick number (1 or more)"},
        {"-1:3=0", std::nullopt, "tick '-1' is not a tick number (1 or more)"},
        {"5:0=0", std::nullopt, "car '0' is not a car's number (1 or more)"},
        {"5:2147483648=0", std::nullopt, "car '2147483648' is not a car's number (1 or more)"},
        {"5:3=-1", std::nullopt, "speed '-1' is not a speed in km/h (0 or more)"},
        {"5:3=+1", std::nullopt, "speed '+1' is not a speed in km/h (0 or more)"},
        {"5:3=abc", std::nullopt, "speed 'abc' is not a speed in km/h (0 or more)"},
        {"5:3=inf", std::nullopt, "speed 'inf' is not a speed in km/h (0 or more)"},
        {"5:3=nan", std::nullopt, "speed 'nan' is not a speed in km/h (0 or more)"},
        {"5:3=1,5", std::nullopt, "speed '1,5' is not a speed in km/h (0 or more)"},
        {"5:3=", std::nullopt, "speed '' is not a speed in km/h (0 or more)"},
        {"5:3=0:0", std::nullopt, "ticks '0' is not a number of ticks (1 or more)"},
        {"5:3=0:2:1", std::nullopt, "ticks '2:1' is not a number of ticks (1 or more)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TInterventionParse parsed = ParseIntervention(c.Text);
        EXPECT_EQ(parsed.Value, c.Value);
        EXPECT_EQ(parsed.Error, c.Error);
        // What the copied command writes reads back to the same.
        if (parsed.Value) {
            EXPECT_EQ(ParseIntervention(InterventionText(*parsed.Value)).Value, parsed.Value);
        }
    }
    EXPECT_EQ(InterventionText({601, 156, 0.0, 60}), "601:156=0:60");
    EXPECT_EQ(InterventionText({7, 2, 0.1, 1}), "7:2=0.1");
}

TEST(InterventionTest, TheOptionIsRepeatableAndNamesItselfInItsRefusal)
{
    const experiment::TRunOptions options = Options({"--intervene", "9:2=0:60", "--intervene=3:1=50"});
    ASSERT_EQ(options.Interventions.size(), 2u);
    EXPECT_EQ(options.Interventions[0], (TIntervention{9, 2, 0.0, 60}));
    EXPECT_EQ(options.Interventions[1], (TIntervention{3, 1, 50.0, 1}));
    try {
        Options({"--intervene", "0:2=0"});
        FAIL() << "refused";
    } catch (const experiment::EUsageError& error) {
        EXPECT_STREQ(error.what(), "--intervene: tick '0' is not a tick number (1 or more)");
    }
}

// The speed of every car as each tick's step finds it, by tick and number.
class TSpeedsBeforeSteps final : public TTickObserver {
public:
    void BeforeTick(const TTrafficState& state) override
    {
        ++Tick;
        for (int slot = 1; slot <= CarSlots; ++slot)
            if (state.Cars[slot].Kind != KindFree)
                Speeds[Tick][state.Cars[slot].Number] = state.Cars[slot].Speed;
    }
    void AfterTick(const TTickView& view) override { After[view.Tick] = view.State; }

    // The speed of car before tick's step; nothing when it was not on the road.
    std::optional<double> Of(std::uint64_t tick, std::int32_t car) const
    {
        const auto at = Speeds.find(tick);
        if (at == Speeds.end())
            return std::nullopt;
        const auto found = at->second.find(car);
        return found == at->second.end() ? std::nullopt : std::optional<double>(found->second);
    }

    std::uint64_t Tick = 0;
    std::map<std::uint64_t, std::map<std::int32_t, double>> Speeds;
    std::map<std::uint64_t, TTrafficState> After;
};

TSpeedsBeforeSteps Speeds(const experiment::TRunOptions& options)
{
    TSpeedsBeforeSteps speeds;
    TModelRun runner(experiment::RunSetup(options));
    runner.AddObserver(speeds);
    runner.Run(options.Ticks);
    return speeds;
}

// Every line of a trace up to and including tick.
std::string TraceUpTo(const std::string& trace, std::uint64_t tick)
{
    const std::string next = "\n" + std::to_string(tick + 1) + ",";
    return trace.substr(0, trace.find(next));
}

TEST(InterventionTest, AHoldSetsTheSpeedBeforeEachOfItsTicksAndTheModelDoesTheRest)
{
    const experiment::TRunOptions plain = Options({"--ticks", "40"});
    const experiment::TRunOptions held = Options({"--ticks", "40", "--intervene", "10:1=36:5"});
    const TSpeedsBeforeSteps speeds = Speeds(held);
    for (std::uint64_t tick = 10; tick < 15; ++tick)
        EXPECT_EQ(speeds.Of(tick, 1), 1.8) << "tick " << tick;
    EXPECT_NE(speeds.Of(15, 1), 1.8);
    EXPECT_NE(speeds.Of(9, 1), 1.8);
    // Before its tick the run is the plain one; from it on it is not.
    const std::string plainTrace = RunInMemory(plain).Trace;
    const test::TRunOutput output = RunInMemory(held);
    EXPECT_EQ(TraceUpTo(output.Trace, 9), TraceUpTo(plainTrace, 9));
    EXPECT_NE(TraceUpTo(output.Trace, 10), TraceUpTo(plainTrace, 10));
    EXPECT_EQ(output.Errors, "");
}

TEST(InterventionTest, ACarNotOnTheRoadIsSkippedAndReported)
{
    const experiment::TRunOptions plain = Options({"--ticks", "30"});
    const experiment::TRunOptions skipped =
        Options({"--ticks", "30", "--intervene", "3:99=0:50", "--intervene", "30:1=0"});
    const test::TRunOutput output = RunInMemory(skipped);
    // Car 99 has not entered by tick 3, nor does the hold wait for it; the
    // red car is there at tick 30.
    EXPECT_EQ(output.Errors, "tick 3: car 99 is not on the road\n");
    EXPECT_EQ(TraceUpTo(output.Trace, 29), TraceUpTo(RunInMemory(plain).Trace, 29));
    const TSpeedsBeforeSteps speeds = Speeds(skipped);
    for (const auto& [tick, cars] : speeds.Speeds)
        if (cars.count(99) != 0 && tick < 53) {
            EXPECT_NE(cars.at(99), 0.0) << "tick " << tick;
        }
}

TEST(InterventionTest, OfTwoHoldsOnOneCarTheOneThatBeganLaterWins)
{
    struct TCase {
        std::vector<std::string_view> Args;
        std::map<std::uint64_t, double> Expected;  // tick -> speed before its step
    };
    const TCase cases[] = {
        // A later hold within a longer one, and the longer one after it.
        {{"--intervene", "10:1=0:20", "--intervene", "15:1=50:3"},
         {{10, 0.0}, {14, 0.0}, {15, 2.5}, {17, 2.5}, {18, 0.0}, {29, 0.0}}},
        // Given the other way round: the order of their ticks decides.
        {{"--intervene", "15:1=50:3", "--intervene", "10:1=0:20"}, {{10, 0.0}, {15, 2.5}, {17, 2.5}, {18, 0.0}}},
        // Two that begin at one tick: the later on the command line wins.
        {{"--intervene", "10:1=0:5", "--intervene", "10:1=40:2"}, {{10, 2.0}, {11, 2.0}, {12, 0.0}, {14, 0.0}}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string_view> args{"--ticks", "40"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TSpeedsBeforeSteps speeds = Speeds(Options(args));
        for (const auto& [tick, speed] : c.Expected)
            EXPECT_EQ(speeds.Of(tick, 1), speed) << c.Args[1] << " " << c.Args[3] << ", tick " << tick;
    }
}

TEST(InterventionTest, ATickWhoseSettingsReadFailsStillTakesItsIntervention)
{
    // The first settings read fails; the intervention of that tick is made
    // before the step, which then ends at the read with no car moved.
    const test::TRunOutput failing = RunInMemory(Options({"--ticks", "12", "--set", "1:min-speed=x"}));
    ASSERT_EQ(failing.Errors.rfind("tick ", 0), 0u) << failing.Errors;
    const std::uint64_t failed = std::stoull(failing.Errors.substr(5));
    const std::string hold = std::to_string(failed) + ":1=18:3";
    const experiment::TRunOptions options = Options({"--ticks", "12", "--set", "1:min-speed=x", "--intervene", hold});
    const TSpeedsBeforeSteps speeds = Speeds(options);
    EXPECT_EQ(speeds.Of(failed, 1), 0.9);
    EXPECT_EQ(speeds.After.at(failed).Cars[1].Speed, 0.9);
    EXPECT_EQ(speeds.After.at(failed).Cars[1].Pos, speeds.After.at(failed - 1).Cars[1].Pos);
    EXPECT_EQ(speeds.Of(failed + 1, 1), 0.9);
    EXPECT_EQ(speeds.Of(failed + 2, 1), 0.9);
    const test::TRunOutput output = RunInMemory(options);
    EXPECT_EQ(output.Errors.substr(0, output.Errors.find('\n') + 1),
              failing.Errors.substr(0, failing.Errors.find('\n') + 1));
    EXPECT_EQ(output.Errors.find("not on the road"), std::string::npos);
}

TEST(InterventionTest, ACarThatLeavesWhileHeldIsLetGoAndReportedOnce)
{
    // 400 km/h is 20 pixels a tick: the red car leaves the 500-pixel road
    // long before its hold of 200 ticks ends, and the next car in its slot
    // is not held.
    const experiment::TRunOptions options = Options({"--ticks", "120", "--intervene", "2:1=400:200"});
    const TSpeedsBeforeSteps speeds = Speeds(options);
    std::uint64_t gone = 0;
    for (std::uint64_t tick = 2; tick <= 120 && gone == 0; ++tick)
        if (!speeds.Of(tick, 1))
            gone = tick;
    ASSERT_GT(gone, 2u);
    ASSERT_LT(gone, 60u);
    for (std::uint64_t tick = 2; tick < gone; ++tick)
        EXPECT_EQ(speeds.Of(tick, 1), 20.0) << "tick " << tick;
    for (std::uint64_t tick = gone; tick <= 120; ++tick)
        for (const auto& [number, speed] : speeds.Speeds.at(tick))
            EXPECT_NE(speed, 20.0) << "car " << number << ", tick " << tick;
    EXPECT_EQ(RunInMemory(options).Errors, "tick " + std::to_string(gone) + ": car 1 is not on the road\n");
}

// A state with the cars numbered numbers in slots 1, 2, ...
TTrafficState Road(std::initializer_list<std::int32_t> numbers)
{
    TTrafficState state{};
    int slot = 1;
    for (std::int32_t number : numbers) {
        state.Cars[slot].Kind = KindThrough;
        state.Cars[slot].Number = number;
        state.Cars[slot].Speed = 5.0;
        ++slot;
    }
    return state;
}

TEST(InterventionTest, ANewBranchDropsWhatBeganAfterItAndHoldsAgainWhatItLetGo)
{
    TInterventionPlan plan;
    plan.Add({3, 1, 0.0, 10});   // lets go of car 1 at tick 6
    plan.Add({5, 2, 20.0, 1});   // reached, after the branch
    plan.Add({50, 2, 20.0, 1});  // not reached: still to come
    std::vector<std::string> notes;
    for (std::uint64_t tick = 1; tick <= 6; ++tick) {
        TTrafficState state = tick < 6 ? Road({1, 2}) : Road({2});
        plan.Apply(state, tick, notes);
    }
    EXPECT_EQ(notes, std::vector<std::string>{"tick 6: car 1 is not on the road"});
    EXPECT_EQ(plan.HeldSlots(Road({1, 2}), 4), 1u);
    EXPECT_EQ(plan.HeldSlots(Road({1, 2}), 5), 3u);
    EXPECT_EQ(plan.HoldOf(1, 6), nullptr);

    // Back to tick 4 and on from there: the hold of tick 5 is gone, the one of
    // tick 50 stays, and car 1, still on the road, is held again.
    plan.DiscardAfter(4);
    ASSERT_EQ(plan.List().size(), 2u);
    EXPECT_EQ(plan.List()[0].Tick, 3u);
    EXPECT_EQ(plan.List()[1].Tick, 50u);
    TTrafficState state = Road({1, 2});
    notes.clear();
    plan.Apply(state, 5, notes);
    plan.Apply(state, 6, notes);
    EXPECT_EQ(state.Cars[1].Speed, 0.0);
    EXPECT_EQ(state.Cars[2].Speed, 5.0);
    EXPECT_TRUE(notes.empty());
    EXPECT_NE(plan.HoldOf(1, 6), nullptr);
}

TEST(InterventionTest, ScenarioFilesHoldThemUnderTheirOwnKey)
{
    const std::string json = R"({"turn": "0", "intervene": [{"tick": 601, "car": 156, "kmh": 0, "ticks": 60},
                                {"tick": 700, "car": 3, "kmh": 12.5, "ticks": 1}]})";
    const TRunDescription scenario = ParseScenario(json, "x.json");
    ASSERT_EQ(scenario.Interventions.size(), 2u);
    EXPECT_EQ(scenario.Interventions[0], (TIntervention{601, 156, 0.0, 60}));
    EXPECT_EQ(scenario.Interventions[1], (TIntervention{700, 3, 12.5, 1}));
    EXPECT_EQ(ParseScenario(ScenarioJson(scenario), "y.json"), scenario);

    struct TCase {
        const char* Json;
        const char* Error;
    };
    const TCase refusals[] = {
        {R"({"intervene": {"tick": 1}})", "x.json: intervene: an object is not an array"},
        {R"({"intervene": [{"tick": 1, "car": 2, "kmh": 0}]})", "x.json: intervene[0]: has no ticks"},
        {R"({"intervene": [{"tick": 0, "car": 2, "kmh": 0, "ticks": 1}]})",
         "x.json: intervene[0].tick: 0 is not a tick number (1 or more)"},
        {R"({"intervene": [{"tick": 1, "car": 0, "kmh": 0, "ticks": 1}]})",
         "x.json: intervene[0].car: 0 is not a car's number (1 or more)"},
        {R"({"intervene": [{"tick": 1, "car": 2, "kmh": -5, "ticks": 1}]})",
         "x.json: intervene[0].kmh: -5 is not a speed in km/h (0 or more)"},
        {R"({"intervene": [{"tick": 1, "car": 2, "kmh": "0", "ticks": 1}]})",
         "x.json: intervene[0].kmh: \"0\" is not a speed in km/h (0 or more)"},
        {R"({"intervene": [{"tick": 1, "car": 2, "kmh": 0, "ticks": 0.5}]})",
         "x.json: intervene[0].ticks: 0.5 is not a number of ticks (1 or more)"},
        {R"({"intervene": [{"tick": 1, "car": 2, "kmh": 0, "ticks": 1, "speed": 3}]})",
         "x.json: intervene[0].speed: not a key here (tick, car, kmh, ticks)"},
    };
    for (const TCase& c : refusals) {
        try {
            ParseScenario(c.Json, "x.json");
            ADD_FAILURE() << c.Json << " is read";
        } catch (const experiment::EExperimentError& error) {
            EXPECT_STREQ(error.what(), c.Error);
        }
    }
}

TEST(InterventionTest, TheCommandLineReplacesTheFilesInterventions)
{
    test::TScratchDir dir;
    const std::string path = (dir.Path() / "s.json").string();
    {
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(R"({"intervene": [{"tick": 5, "car": 1, "kmh": 0, "ticks": 3}]})", file);
        std::fclose(file);
    }
    EXPECT_EQ(Options({"--scenario", path}).Interventions, (std::vector<TIntervention>{{5, 1, 0.0, 3}}));
    EXPECT_EQ(Options({"--scenario", path, "--intervene", "7:2=10"}).Interventions,
              (std::vector<TIntervention>{{7, 2, 10.0, 1}}));
}

TEST(InterventionTest, ThePhantomJamHoldsItsCarForThreeSecondsAndItsWaveTravelsBack)
{
    const experiment::TRunOptions options =
        Options({"--scenario", JUNCTION_SOURCE_DIR "/data/scenarios/phantom-jam.json", "--ticks", "720"});
    ASSERT_EQ(options.Interventions, (std::vector<TIntervention>{{601, 156, 0.0, 60}}));
    const TSpeedsBeforeSteps speeds = Speeds(options);
    EXPECT_EQ(speeds.Of(601, 156), 0.0);
    EXPECT_EQ(speeds.Of(660, 156), 0.0);
    // The cars behind it brake below half their speed one after the other,
    // later the further back they are: the wave travels back.
    std::uint64_t previous = 601;
    for (std::int32_t car : {157, 166, 175, 185}) {
        std::uint64_t braked = 0;
        for (std::uint64_t tick = 601; tick <= 720 && braked == 0; ++tick)
            if (speeds.Of(tick, car) && *speeds.Of(tick, car) < 2.5)
                braked = tick;
        EXPECT_GT(braked, previous) << "car " << car;
        previous = braked;
    }
}

}  // namespace
}  // namespace junction::sim
