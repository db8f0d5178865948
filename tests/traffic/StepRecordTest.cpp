// The step record on hand-built states, one per rule that can set a speed,
// for the reference step and for every build of the fast step.

#include "TrafficFixture.h"

#include "traffic/FastStep.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficError.h"

#include <functional>
#include <string>
#include <vector>

namespace junction {
namespace {

// Builds small traffic states by hand and checks what each step implementation records for one
// slot and the speed it leaves there. A case fills State through Place, then Expect gives every
// step from Steps its own copy, so State stays the starting point for comparing results. The cases
// share one fixture object, so State has to be rebuilt before each. A last test makes the settings
// read fail.
struct TStepUnderTest {
    const char* Name;
    fast::TStepFunction Step;
};

std::vector<TStepUnderTest> Steps()
{
    std::vector<TStepUnderTest> steps = {
        {"reference", [](TTrafficState& s, TBoxes& b, TStepRecord* r) { return ReferenceTrafficStep(s, b, r); }},
        {"portable", fast::PortableStep},
    };
    if (const fast::TStepFunction avx2 = fast::Avx2Step())
        steps.push_back({"avx2", avx2});
    return steps;
}

class StepRecordTest : public TrafficFixture {
protected:
    // Runs every step on a copy of the state as the case built it and checks
    // the record of slot.
    void Expect(int slot, const TSlotRecord& expected, double expectedSpeed)
    {
        for (const TStepUnderTest& step : Steps()) {
            SCOPED_TRACE(step.Name);
            TTrafficState state = State;
            TBoxTexts boxes = Boxes;
            TStepRecord record;
            // Left over from an earlier step: the step resets it.
            for (TSlotRecord& old : record.Slots)
                old = {TSpeedRule::LeaderClamp, true, 9, true, 7.5};
            step.Step(state, boxes, &record);
            // Compared field by field because the cases leave MovedSpeed at its default; the speed
            // of the move is checked through Pos below.
            EXPECT_EQ(record.Slots[slot].Rule, expected.Rule);
            EXPECT_EQ(record.Slots[slot].Updated, expected.Updated);
            EXPECT_EQ(record.Slots[slot].Blends, expected.Blends);
            EXPECT_EQ(record.Slots[slot].HeldBelowCap, expected.HeldBelowCap);
            // Doubles are compared exactly, so the cases give speeds as arithmetic, such as 3.0 +
            // 0.05, whose rounding must match the step's.
            EXPECT_EQ(state.Cars[slot].Speed, expectedSpeed);
            // The speed it moved with, whatever raised its Speed after the
            // move; none for a slot without an update.
            if (expected.Updated) {
                // In the release case the car goes from Pos 10 to 15 at 5.0, while its Speed ends
                // at 6.0.
                EXPECT_EQ(State.Cars[slot].Pos + record.Slots[slot].MovedSpeed, state.Cars[slot].Pos);
            } else {
                EXPECT_EQ(record.Slots[slot].MovedSpeed, 0.0);
            }
            EXPECT_EQ(record.Slots[0], TSlotRecord{});
        }
    }
};

TEST_F(StepRecordTest, EachRuleThatSetsASpeed)
{
    const double blended = (95 * 5.0 + 5 * 3.0) / 100;
    struct Case {
        const char* What;
        std::function<void()> Build;
        TSlotRecord Expected;
        double Speed;
    };
    const std::vector<Case> cases = {
        {"alone below the cap: free acceleration",
         [this] { Place(2, 3, KindThrough, 100, 3.0); },
         {TSpeedRule::FreeAcceleration, true, 0, false},
         3.0 + 0.05},
        {"alone at the cap: no rule",
         [this] { Place(2, 3, KindThrough, 100, 5.0); },
         {TSpeedRule::None, true, 0, false},
         5.0},
        {"follows and is held back by a free slot's last place: follow blend",
         [this] {
             // The blend gives 4.9, below the cap, so the car would speed up; the free slot at
             // distance 0, under the interval of 1, prevents it.
             State.MinInterval = 1;
             Place(2, 3, KindThrough, 100, 5.0);
             Place(3, 2, KindThrough, 140, 3.0);
             Place(4, 1, KindFree, 100.4, 0.0);  // X 100, the same place
         },
         {TSpeedRule::FollowBlend, true, 1, true},
         blended},
        {"too close after the blend: held to the leader's speed",
         [this] {
             // The leader is 10 ahead, inside the interval of 14, so the blended 4.9 gives way to
             // 3.0; the blend still counts.
             State.MinInterval = 14;
             Place(2, 3, KindThrough, 100, 5.0);
             Place(3, 2, KindThrough, 110, 3.0);
         },
         {TSpeedRule::LeaderClamp, true, 1, true},
         3.0},
        {"a clamp, then a blend with a later slot: the blend was last",
         [this] {
             // Slot 3 blends to 4.9 and clamps to 3.0, then slot 5 blends to (285 + 20) / 100 =
             // 3.05. At 90 away it is too far to clamp.
             State.MinInterval = 14;
             Place(2, 4, KindThrough, 100, 5.0);
             Place(3, 2, KindThrough, 110, 3.0);
             Place(5, 3, KindThrough, 190, 4.0);
         },
         {TSpeedRule::FollowBlend, true, 2, true},
         (95 * 3.0 + 5 * 4.0) / 100},
        {"turning car before the junction: junction braking",
         [this] { Place(2, 3, KindTurning, 200, 5.0); },
         {TSpeedRule::JunctionBraking, true, 0, false},
         10.2 - 10.0 * 200 / 250},
        {"min interval 99999: held back with no car near",
         [this] {
             State.MinInterval = 99999;
             Place(2, 3, KindThrough, 100, 3.0);
         },
         {TSpeedRule::None, true, 0, true},
         3.0},
        {"its turning leader went onto the branch after its update: released",
         [this] {
             State.MinSpeed = 1e6;  // no braking
             // Slot 2 moves first; slot 4 then goes from 249 to 254, and the release adds 1.0 too
             // late for slot 2's move.
             Place(2, 3, KindThrough, 10, 5.0).Leader = 4;
             Place(4, 2, KindTurning, 249, 5.0);
         },
         {TSpeedRule::TurnRelease, true, 0, false},
         5.0 + 1.0},
        {"a free slot released alike, without an update",
         [this] {
             State.MinSpeed = 1e6;
             Place(2, 3, KindFree, 600, 1.0).Leader = 4;
             Place(4, 2, KindTurning, 249, 5.0);
         },
         {TSpeedRule::TurnRelease, false, 0, false},
         2.0},
        {"a free slot: nothing", [this] { Place(2, 3, KindFree, 600, 1.0); }, {TSpeedRule::None, false, 0, false}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The fixture's constructor ran only once, and cases change MinInterval, MinSpeed and
        // slots; without this reset they would carry over into the next case.
        State = TTrafficState{};
        SetUpGeometry(State, 500, 408);
        for (int i = 1; i <= CarSlots; ++i) {
            State.Cars[i].Kind = KindFree;
            State.Cars[i].Number = -1;
        }
        c.Build();
        Expect(2, c.Expected, c.Speed);
    }
}

TEST_F(StepRecordTest, AFailedSettingsReadLeavesTheRecordReset)
{
    Place(1, 1, KindThrough, 0.0, 5.0);
    Place(2, 2, KindThrough, 50.0, 3.0);
    // With slot 1 filled, a count of 4 makes this step the fifth, which reads the settings and
    // meets the bad text.
    State.ReadTick = 4;
    Boxes.SetText(TBox::Edit7, "abc");
    for (const TStepUnderTest& step : Steps()) {
        SCOPED_TRACE(step.Name);
        TTrafficState state = State;
        TStepRecord record;
        record.Slots[2].Rule = TSpeedRule::FreeAcceleration;
        EXPECT_THROW(step.Step(state, Boxes, &record), ETrafficError);
        EXPECT_EQ(record, TStepRecord{});
        // At speed 3.0 slot 2 would have left 50, so an unchanged car shows that the throw came
        // before its update.
        EXPECT_EQ(state.Cars[2], State.Cars[2]);
    }
}

}  // namespace
}  // namespace junction
