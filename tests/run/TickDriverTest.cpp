#include "run/SteadyTickClock.h"
#include "run/TickDriver.h"
#include "traffic/Conversions.h"
#include "traffic/Simulate.h"
#include "traffic/TrafficError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace junction {
namespace {

// A fresh show time on the steady clock, as junction-sim's.
struct TScene {
    TTrafficState State{};
    TBoxTexts Boxes;
    TRunClock Clock{SystemTickClock(), 50};

    explicit TScene(std::uint32_t start = 1000)
    {
        Clock.StartSteady(start);
        SetUpTraffic(State, 500, 408, Clock);
    }
    TTickScene Parts() { return {State, Boxes, Clock}; }
};

// Writes down what each hook saw: the tick, the clock and a box's text.
class TLog final : public TTickHooks {
public:
    explicit TLog(TScene& scene) : Scene(scene) {}
    void TextsTyped(std::uint64_t tick, const TTickScene& scene) override
    {
        Lines.push_back("typed " + std::to_string(tick) + " clock " + std::to_string(scene.Clock.GetTickCount())
                        + " min " + scene.Boxes.Text(TBox::Edit3));
    }
    void BeforeTick(const TTrafficState& state) override
    {
        Lines.push_back("before clock " + std::to_string(Scene.Clock.GetTickCount()) + " cars "
                        + std::to_string(state.CarCount));
    }
    void AfterTrafficStep(const TTrafficState&) override { Lines.push_back("between"); }

    std::vector<std::string> Lines;

private:
    TScene& Scene;
};

TEST(TickDriverTest, TextsAreTypedBeforeTheClockIsSetAndTheStepRuns)
{
    TScene scene;
    TTickDriver driver;
    // Out of tick order; within tick 2 the later of the two wins.
    driver.Plan({{3, TBox::Edit4, "90"}, {2, TBox::Edit3, "7"}, {2, TBox::Edit3, "8"}});
    ASSERT_EQ(driver.Planned().front().Tick, 2u);
    TLog log(scene);
    TTickHooks* const hooks[] = {&log};
    for (std::uint64_t t = 1; t <= 3; ++t)
        EXPECT_FALSE(driver.Tick(t, scene.Parts(), hooks).Failed);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"typed 1 clock 1000 min 10", "before clock 1050 cars 1", "between",
                                                   "typed 2 clock 1050 min 8", "before clock 1100 cars 1", "between",
                                                   "typed 3 clock 1100 min 8", "before clock 1150 cars 1", "between"}));
    EXPECT_EQ(scene.Boxes[TBox::Edit4], "90");
    EXPECT_EQ(driver.NextPlanned(), 3u);
}

TEST(TickDriverTest, ATextWhoseTickHasPassedIsTypedBeforeTheNextTick)
{
    TScene scene;
    TTickDriver driver;
    driver.Plan({{2, TBox::Edit5, "40"}});
    // The run goes on at tick 5, as after a rewind past the text's tick.
    driver.Tick(5, scene.Parts());
    EXPECT_EQ(scene.Boxes[TBox::Edit5], "40");
    // Each text is typed once: the box keeps what it holds later.
    scene.Boxes.SetText(TBox::Edit5, "20");
    driver.Tick(6, scene.Parts());
    EXPECT_EQ(scene.Boxes[TBox::Edit5], "20");
}

// The driver's ticks equal the sequence written out by hand (type, clock,
// Simulate), failures included, over a run whose integer box fails to
// convert for a while.
TEST(TickDriverTest, TicksEqualTypeClockSimulateFailuresIncluded)
{
    const std::vector<TTypedText> plan = {{40, TBox::Edit7, "abc"},
                                          {40, TBox::Edit5, "60"},
                                          {90, TBox::Edit7, "14"},
                                          {150, TBox::Edit3, "2,5"},
                                          {170, TBox::Edit3, "12.5"}};
    TScene scene(123);
    TTickDriver driver;
    driver.Plan(plan);

    TTrafficState state{};
    TBoxTexts boxes;
    TManualClock clock(123);
    SetUpTraffic(state, 500, 408, clock);
    std::size_t next = 0;
    int failures = 0;
    for (std::uint64_t t = 1; t <= 400; ++t) {
        while (next < plan.size() && plan[next].Tick <= t)
            boxes.SetText(plan[next].Box, plan[next].Text), ++next;
        clock.Now = static_cast<std::uint32_t>(123 + 50 * t);
        std::string message;
        try {
            Simulate(state, boxes, clock);
        } catch (const ETrafficError& error) {
            message = error.Message();
        }
        const TTickOutcome outcome = driver.Tick(t, scene.Parts());
        ASSERT_EQ(outcome.Failed, !message.empty()) << "tick " << t;
        ASSERT_EQ(outcome.Message, message) << "tick " << t;
        ASSERT_EQ(outcome.ErrorText(), message.empty() ? std::string() : ErrorBoxText(message));
        ASSERT_EQ(scene.State, state) << "tick " << t;
        for (TBox box : {TBox::Edit1, TBox::Edit2, TBox::Edit9})
            ASSERT_EQ(scene.Boxes[box], boxes[box]) << "tick " << t;
        failures += outcome.Failed;
    }
    EXPECT_GT(failures, 5) << "both texts that do not convert failed their reads";
}

TEST(TickDriverTest, AFailedTrafficStepSkipsTheHooksBetweenAndTheEntryStep)
{
    TScene scene;
    TTickDriver driver;
    driver.Plan({{1, TBox::Edit8, "x"}});
    TLog log(scene);
    TTickHooks* const hooks[] = {&log};
    std::uint64_t t = 0;
    TTickOutcome outcome;
    std::int32_t carsBefore = 0;
    while (!outcome.Failed && t < 100) {
        carsBefore = scene.State.CarCount;
        outcome = driver.Tick(++t, scene.Parts(), hooks);
    }
    ASSERT_TRUE(outcome.Failed);
    EXPECT_EQ(outcome.Message, "'x' is not a valid integer value");
    EXPECT_EQ(outcome.ErrorText(), "'x' is not a valid integer value.");
    EXPECT_EQ(log.Lines.back().rfind("before", 0), 0u) << "no \"between\" after the failed step";
    EXPECT_EQ(scene.State.CarCount, carsBefore) << "no car entered in the failed tick";
    // The next tick runs again from where the failed one left the cars.
    scene.Boxes.SetText(TBox::Edit8, "3");
    EXPECT_FALSE(driver.Tick(++t, scene.Parts(), hooks).Failed);
    EXPECT_EQ(log.Lines.back(), "between");
}

}  // namespace
}  // namespace junction
