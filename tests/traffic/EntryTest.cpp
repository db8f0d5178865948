/*
 * Drives EntryStep against a hand-built state, text boxes and a clock, then checks the slot
 * returned, the car's fields, the turning draw and the flow figure. Most Entry tests hold slot 1
 * and free slot 2 after each entry, so one state can take thousands of cars while its seed and
 * group count run on. Slot 1 is tested apart, because an entry there also works out the flow and
 * can fail. The last two tests run whole ticks through Simulate after SetUpTraffic: one pins which
 * cars turn, the other checks the car table after every tick.
 */
#include "TrafficFixture.h"

#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace junction {
namespace {

// A clock that moves on by a step at every reading.
class SteppingClock final : public TTickClock {
public:
    SteppingClock(std::uint32_t start, std::uint32_t step) : Now(start), Step(step) {}
    std::uint32_t GetTickCount() override
    {
        // The reading is taken before the step, so the first call returns the start value and the
        // second returns start + step. A test can thus tell which of two readings the model kept.
        const std::uint32_t now = Now;
        Now += Step;
        return now;
    }
    std::uint32_t Now;
    std::uint32_t Step;
};

class Entry : public TrafficFixture {
protected:
    // Slot 1 holds a car that stays, so that entries go to slot 2 and leave
    // the flow estimate alone.
    void HoldSlotOne() { Place(1, 1, KindThrough, 100, 5.0); }

    // The kinds of `count` entries into slot 2, freeing it after each.
    std::vector<std::int32_t> EntryKinds(int count)
    {
        HoldSlotOne();
        std::vector<std::int32_t> kinds;
        for (int n = 0; n < count; ++n) {
            // With slot 1 held, slot 2 is the lowest free slot as long as the last car was freed.
            // Any other result means that the step skipped a free slot or took no car.
            EXPECT_EQ(EntryStep(State, Boxes, Clock, true), 2);
            kinds.push_back(State.Cars[2].Kind);
            // Only the kind is reset. Seed, group count and car count carry over to the next
            // entry, which is what lets groups form across the calls.
            State.Cars[2].Kind = KindFree;
        }
        return kinds;
    }
};

// The list must not be empty, as the share is a division by its size.
double TurningShare(const std::vector<std::int32_t>& kinds)
{
    return static_cast<double>(std::count(kinds.begin(), kinds.end(), KindTurning)) / static_cast<double>(kinds.size());
}

TEST_F(Entry, ClosedEntryChangesNothing)
{
    const TTrafficState before = State;
    EXPECT_EQ(EntryStep(State, Boxes, Clock, false), 0);
    EXPECT_EQ(State.TurnSeed, before.TurnSeed);
    EXPECT_EQ(State.CarCount, before.CarCount);
    EXPECT_EQ(State.Cars[1].Kind, KindFree);
    EXPECT_EQ(Boxes[TBox::Edit1], "0");
    EXPECT_EQ(Boxes[TBox::Edit9], "0");
}

TEST_F(Entry, FullTableTakesNoCarAndMakesNoDraw)
{
    for (int i = 1; i <= CarSlots; ++i)
        Place(i, i, KindThrough, 100, 1.0);
    State.CarCount = 30;
    EXPECT_EQ(EntryStep(State, Boxes, Clock, true), 0);
    // The seed would be 1 after a single draw from 0, so a seed still at 0 shows that a full table
    // is noticed before the draw. A draw made here would shift the kinds of all later cars.
    EXPECT_EQ(State.TurnSeed, 0u);
    EXPECT_EQ(State.CarCount, 30);
    EXPECT_EQ(Boxes[TBox::Edit1], "0");
}

TEST_F(Entry, OneCarTakesTheLowestFreeSlotWithEveryFieldReset)
{
    Place(1, 1, KindThrough, 100, 5.0);
    Place(2, 2, KindThrough, 80, 5.0);
    // A reference into the table, so the checks after the step see the new car. Each field gets a
    // stale value that differs from the expected one, so a field the entry forgot to reset would
    // show.
    TCar& reused = Place(3, 3, KindFree, 600, 2.5);  // left earlier
    reused.Leader = 7;
    reused.X = 499;
    reused.Y = 300;
    State.MaxSpeed = 4.25;
    State.CarCount = 41;

    EXPECT_EQ(EntryStep(State, Boxes, Clock, true), 3);
    EXPECT_EQ(reused.Kind, KindThrough);  // the first draw is 0 and the threshold 0
    EXPECT_EQ(reused.Leader, -1);
    EXPECT_EQ(reused.X, 0);
    EXPECT_EQ(reused.Y, 204);
    EXPECT_EQ(reused.Speed, 4.25);
    EXPECT_EQ(reused.Pos, 0.0);
    EXPECT_EQ(reused.Number, 42);
    EXPECT_EQ(State.CarCount, 42);
    EXPECT_EQ(Boxes[TBox::Edit1], "42");
    for (int i = 4; i <= CarSlots; ++i)
        EXPECT_EQ(State.Cars[i].Kind, KindFree) << i;
    // An entry into any slot but slot 1 leaves the flow figure alone.
    EXPECT_EQ(Boxes[TBox::Edit9], "0");
    EXPECT_EQ(State.LastEntryTime, 0u);
}

TEST_F(Entry, DrawAtTheThresholdGivesAThroughCar)
{
    // After one draw the next draw of range 3000 is 94.
    struct Case {
        double turnPercent;
        std::int32_t kind;
    };
    // The threshold is ten times the percentage, and a car turns only when its draw is below it.
    // At 9.4 the threshold is 94 and the draw of 94 is not below it; at 9.5 it is 95 and the car
    // turns.
    for (const Case c : {Case{9.4, KindThrough}, Case{9.5, KindTurning}}) {
        State.TurnSeed = 1;
        State.MinGroup = 3;
        // A count of 1 means that no group is under way, so the draw alone decides the kind.
        State.GroupLeft = 1;
        State.TurnPercent = c.turnPercent;
        EXPECT_EQ(EntryKinds(1).front(), c.kind) << c.turnPercent;
    }
}

TEST_F(Entry, GroupsOfTurningCars)
{
    struct Case {
        const char* what;
        std::int32_t minGroup;
        double turnPercent;
        std::int32_t groupLeft;  // at the start
        std::vector<std::int32_t> kinds;
        std::int32_t groupLeftAfter;
    };
    const std::int32_t T = KindThrough;
    const std::int32_t G = KindTurning;
    // A count of k at the start still owes k - 1 turning cars: 3 gives two and then rests at 1.
    // With turn 300 the threshold 3000 equals the range, so every draw hits. The count then ends
    // at 3 because each hit starts the group afresh, even inside a group; counting down without
    // new hits would end at 1.
    const std::vector<Case> cases = {
        {"min group 0 turns every car", 0, 15, 1, {G, G, G, G, G, G}, 1},
        {"turn 0 finishes a group under way", 3, 0, 3, {G, G, T, T, T, T}, 1},
        {"min group 0 and turn 0 finish the group too", 0, 0, 3, {G, G, T, T, T, T}, 1},
        {"negative turn starts no group", 3, -50, 1, {T, T, T, T, T, T}, 1},
        {"turn 300 with min group 3 turns every car", 3, 300, 1, {G, G, G, G, G, G}, 3},
        {"turn 100 with min group 1 turns every car", 1, 100, 1, {G, G, G, G, G, G}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same seed, so its result does not depend on the cases before
        // it.
        State.TurnSeed = 77;
        State.MinGroup = c.minGroup;
        State.TurnPercent = c.turnPercent;
        State.GroupLeft = c.groupLeft;
        EXPECT_EQ(EntryKinds(static_cast<int>(c.kinds.size())), c.kinds);
        EXPECT_EQ(State.GroupLeft, c.groupLeftAfter);
    }
}

TEST_F(Entry, TurningCarsComeInRunsOfAtLeastTheMinimumGroup)
{
    struct Case {
        std::int32_t minGroup;
        double turnPercent, share, tolerance;
    };
    // Long-run share 1 - (1 - p)^M with p = turn / (100 M).
    const std::vector<Case> cases = {
        {3, 15, 1 - 0.95 * 0.95 * 0.95, 0.02},
        {3, 100, 1 - (2.0 / 3) * (2.0 / 3) * (2.0 / 3), 0.02},
        {1, 40, 0.40, 0.02},
        {5, 10, 1 - 0.98 * 0.98 * 0.98 * 0.98 * 0.98, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minGroup);
        State.MinGroup = c.minGroup;
        State.TurnPercent = c.turnPercent;
        // The state is not reset between cases, so the first cars here may be the tail of a group
        // begun in the case before.
        const std::vector<std::int32_t> kinds = EntryKinds(20000);
        EXPECT_NEAR(TurningShare(kinds), c.share, c.tolerance);
        // Every run of turning cars, but one cut off at either end, is at
        // least min group long.
        std::size_t run = 0;
        for (std::size_t n = 0; n < kinds.size(); ++n) {
            if (kinds[n] == KindTurning) {
                ++run;
            } else {
                // A run that ends at entry n with length n began at entry 0 and may be such a
                // tail, so it is not judged. A run still open at the end of the list never gets
                // here.
                if (run > 0 && run < n) {
                    EXPECT_GE(run, static_cast<std::size_t>(c.minGroup)) << "run ending at entry " << n;
                }
                run = 0;
            }
        }
    }
}

TEST_F(Entry, NegativeMinGroupTurnsAboutHalfTheCarsEachOnItsOwnDraw)
{
    State.MinGroup = -1;
    State.TurnPercent = 15;
    const std::vector<std::int32_t> kinds = EntryKinds(4000);
    // For 4000 independent draws at one half the standard deviation is about 0.008, so the
    // tolerance is some five deviations wide.
    EXPECT_NEAR(TurningShare(kinds), 0.5, 0.04);
    EXPECT_LE(State.GroupLeft, 0);
}

TEST_F(Entry, MinGroupTimesThousandWraps)
{
    // 4294968 x 1000 wraps to 704, a range that gives draws of 0 .. 703.
    State.MinGroup = 4294968;
    // Without the wrap the range would be over four thousand million, and a first draw below 704
    // would be very unlikely.
    State.TurnPercent = 70.4;  // threshold 704: every draw turns
    const std::vector<std::int32_t> kinds = EntryKinds(50);
    EXPECT_EQ(TurningShare(kinds), 1.0);
}

TEST(Flow, FigureIsThirtyCarsOverTheIntervalScaledToAnHour)
{
    struct Case {
        std::uint32_t interval;
        std::int32_t figure;
    };
    // The figure is 30 x 3600000 / interval, so 3600 ms gives 30000. The interval is unsigned:
    // 4294967295 is a very long wait that rounds to 0, whereas read as -1 it would give a negative
    // flow.
    const std::vector<Case> cases = {
        {3600, 30000},    {1536, 70312},                  // 70312.5 goes to the even neighbour
        {1, 108000000},   {50, 2160000}, {216000001, 0},  // beyond 60 hours
        {4294967295u, 0},
    };
    for (const Case c : cases)
        EXPECT_EQ(FlowFigure(c.interval), c.figure) << c.interval;
}

TEST_F(Entry, EntryIntoSlotOneShowsTheFlowAndTakesAFreshReading)
{
    struct Case {
        std::uint32_t last, now;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {0, 3600, "30000"},
        {1000, 2536, "70312"},
        {4294967295u - 999u, 2600, "30000"},  // across the wrap of the tick count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The case before left a car here, and the entry must find slot 1 free to show the flow.
        State.Cars[1].Kind = KindFree;
        State.LastEntryTime = c.last;
        SteppingClock clock(c.now, 7);
        EXPECT_EQ(EntryStep(State, Boxes, clock, true), 1);
        EXPECT_EQ(Boxes[TBox::Edit9], c.shown);
        EXPECT_EQ(State.LastEntryTime, c.now + 7);  // the second reading
    }
}

TEST_F(Entry, ZeroIntervalFailsAfterTheCarHasEntered)
{
    State.LastEntryTime = 5000;
    // Equal to the last entry time, so the interval is 0.
    Clock.Now = 5000;
    State.CarCount = 9;
    // A text the step would not write by itself, so that finding it afterwards proves the box was
    // left alone.
    Boxes.SetText(TBox::Edit9, "1234");
    try {
        EntryStep(State, Boxes, Clock, true);
        FAIL() << "no error";
    } catch (const ETrafficError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    // The order of work is fixed here: the slot, the count and the car number box are done before
    // the division, the flow box and the entry time after it. Moving the division earlier would
    // lose the car.
    EXPECT_EQ(State.Cars[1].Kind, KindThrough);
    EXPECT_EQ(State.Cars[1].Number, 10);
    EXPECT_EQ(State.CarCount, 10);
    EXPECT_EQ(Boxes[TBox::Edit1], "10");
    EXPECT_EQ(Boxes[TBox::Edit9], "1234");
    EXPECT_EQ(State.LastEntryTime, 5000u);
}

// The form's defaults, untouched, from show time.
class UntouchedRun : public ::testing::Test {
protected:
    UntouchedRun() { SetUpTraffic(State, 500, 408, Clock); }

    // Runs ticks until `cars` cars have entered; the kind and entry speed of
    // every car by number.
    void RunUntil(std::int32_t cars)
    {
        // One element more than the cars, so that a car's number is its index. The -1 marks a car
        // that was not seen.
        Kinds.assign(static_cast<std::size_t>(cars) + 1, -1);
        EntrySpeeds.assign(static_cast<std::size_t>(cars) + 1, -1.0);
        Kinds[1] = State.Cars[1].Kind;
        for (int tick = 1; State.CarCount < cars; ++tick) {
            // Ends the loop if the traffic stalls. The assertion returns from this helper only,
            // not from the test that called it.
            ASSERT_LT(tick, 100000);
            Clock.Now = static_cast<std::uint32_t>(tick) * 50u;
            const std::int32_t before = State.CarCount;
            Simulate(State, Boxes, Clock);
            // At most one car enters in a tick, so the new count is also the new car's number. Its
            // slot is not known, hence the search.
            if (State.CarCount != before) {
                for (int i = 1; i <= CarSlots; ++i) {
                    if (State.Cars[i].Number == State.CarCount) {
                        Kinds[static_cast<std::size_t>(State.CarCount)] = State.Cars[i].Kind;
                        EntrySpeeds[static_cast<std::size_t>(State.CarCount)] = State.Cars[i].Speed;
                    }
                }
            }
        }
    }

    TTrafficState State;
    TBoxTexts Boxes;
    TManualClock Clock;
    std::vector<std::int32_t> Kinds;
    std::vector<double> EntrySpeeds;
};

TEST_F(UntouchedRun, TheSameCarsTurnOnEveryRun)
{
    RunUntil(61);
    std::set<std::int32_t> turning;
    for (std::int32_t n = 2; n <= 61; ++n)
        if (Kinds[static_cast<std::size_t>(n)] == KindTurning)
            turning.insert(n);
    // The first two runs are three cars long. The run from 45 to 49 is longer because a draw hit
    // again while its group was still under way.
    EXPECT_EQ(turning, (std::set<std::int32_t>{3, 4, 5, 41, 42, 43, 45, 46, 47, 48, 49}));
    // The second car enters before the first settings read, at speed 0.
    EXPECT_EQ(Kinds[2], KindThrough);
    EXPECT_EQ(EntrySpeeds[2], 0.0);
    EXPECT_EQ(EntrySpeeds[3], 5.0);
}

// Changing settings, good and bad, over a long run: the table stays sound.
TEST(LongRun, InvariantsHoldWithChangingSettings)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock;
    SetUpTraffic(state, 500, 408, clock);

    const std::vector<std::pair<TBox, std::string>> edits = {
        {TBox::Edit4, "160"}, {TBox::Edit3, "0"},   {TBox::Edit5, "60"},  {TBox::Edit7, "3"},  {TBox::Edit8, "1"},
        {TBox::Edit7, "x"},   {TBox::Edit7, "40"},  {TBox::Edit4, "-20"}, {TBox::Edit4, "80"}, {TBox::Edit8, "0"},
        {TBox::Edit5, "100"}, {TBox::Edit8, "5"},   {TBox::Edit3, ""},    {TBox::Edit3, "30"}, {TBox::Edit7, "-5"},
        {TBox::Edit4, "1e5"}, {TBox::Edit4, "100"}, {TBox::Edit5, "15"},  {TBox::Edit7, "14"}, {TBox::Edit8, "3"},
    };
    std::uint32_t random = 12345;
    int failures = 0;
    for (int tick = 1; tick <= 60000; ++tick) {
        // A linear congruential generator that wraps at 32 bits, so each run makes the same edits
        // at the same ticks. Its lowest bits repeat quickly, so the shifts below use higher ones.
        random = random * 1103515245u + 12345u;
        // True about once in 97 ticks, which makes some 600 edits over the run.
        if ((random >> 16) % 97 == 0) {
            const auto& edit = edits[(random >> 8) % edits.size()];
            boxes.SetText(edit.first, edit.second);
        }
        clock.Now = static_cast<std::uint32_t>(tick) * 50u;
        const std::int32_t before = state.CarCount;
        try {
            Simulate(state, boxes, clock);
        } catch (const ETrafficError&) {
            ++failures;
        }
        ASSERT_LE(state.CarCount - before, 1) << "tick " << tick;
        std::set<std::int32_t> numbers;
        for (int i = 1; i <= CarSlots; ++i) {
            const TCar& car = state.Cars[i];
            ASSERT_TRUE(car.Kind >= KindFree && car.Kind <= KindTurning);
            // A free slot may keep the values of the car that left it, so its other fields are not
            // checked.
            if (car.Kind == KindFree)
                continue;
            ASSERT_TRUE(std::isfinite(car.Pos) && std::isfinite(car.Speed));
            ASSERT_GE(car.Pos, -10.0);
            ASSERT_LE(car.Pos, 500.0);
            ASSERT_GE(car.Number, 1);
            ASSERT_LE(car.Number, state.CarCount);
            ASSERT_TRUE(numbers.insert(car.Number).second) << "number " << car.Number << " twice";
        }
        // The first car is placed at show time without writing the box, so the box still reads "0"
        // while the count is 1.
        ASSERT_EQ(boxes[TBox::Edit1], state.CarCount > 1 ? Int32ToText(state.CarCount) : "0");
    }
    // Shows that refused settings really came up; otherwise the run would prove nothing about
    // failed ticks.
    EXPECT_GT(failures, 0);
    EXPECT_GT(state.CarCount, 1000);
}

}  // namespace
}  // namespace junction
