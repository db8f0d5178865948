/*
 * Pins the arithmetic of the traffic model, from the starting state through the settings read and
 * the driving rules to the random draw. Some tests run whole ticks through Simulate or
 * TrafficStep; others place cars by hand and call one rule alone, so that no other rule changes
 * the speed. Expected doubles are mostly compared exactly and written as formulas, which makes the
 * rounding part of what is tested. Many tables reuse one State from row to row, so whatever a row
 * does not set again carries over to the next.
 */
#include "TrafficFixture.h"

#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <cmath>
#include <string>
#include <vector>

namespace junction {
namespace {

TEST(ShowTime, GeometryDividesTheDrawingArea)
{
    struct Case {
        std::int32_t w, h, junction, road;
    };
    // The halves are cut to whole pixels: 501 / 2 gives 250, 409 / 2 gives 204, and an area of one
    // pixel puts both at 0.
    for (const Case c : {Case{500, 408, 250, 204}, Case{501, 409, 250, 204}, Case{1, 1, 0, 0}}) {
        TTrafficState state;
        SetUpGeometry(state, c.w, c.h);
        EXPECT_EQ(state.FieldW, c.w);
        EXPECT_EQ(state.FieldH, c.h);
        EXPECT_EQ(state.JunctionX, c.junction) << c.w;
        EXPECT_EQ(state.RoadY, c.road) << c.h;
    }
}

TEST(ShowTime, OnlyTheFirstCarIsOnTheRoad)
{
    TTrafficState state;
    TManualClock clock(123456);
    SetUpTraffic(state, 500, 408, clock);

    const TCar& first = state.Cars[1];
    EXPECT_EQ(first.Kind, KindThrough);
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.Leader, -1);
    EXPECT_EQ(first.X, 0);
    EXPECT_EQ(first.Y, 204);
    EXPECT_EQ(first.Speed, 5.0);
    EXPECT_EQ(first.Pos, 0.0);
    for (int i = 2; i <= CarSlots; ++i) {
        // A slot that no car has used differs from a default TCar only in its Number of -1. A
        // retired car keeps its number, so the two kinds of free slot can be told apart.
        TCar neverUsed;
        neverUsed.Number = -1;
        EXPECT_EQ(state.Cars[i], neverUsed) << "slot " << i;
    }
    EXPECT_EQ(state.CarCount, 1);
    EXPECT_EQ(state.GroupLeft, 1);
    EXPECT_EQ(state.LastEntryTime, 123456u);
    // Until the first settings read the settings keep their program-start values.
    EXPECT_EQ(state.MaxSpeed, 0.0);
    EXPECT_EQ(state.MinGroup, 1);
}

TEST(FirstCar, DrivesStraightThroughAndIsRetiredInItsHundredAndFirstTick)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock;
    SetUpTraffic(state, 500, 408, clock);

    for (int tick = 1; tick <= 100; ++tick) {
        Simulate(state, boxes, clock);
        ASSERT_EQ(state.Cars[1].Number, 1);
        ASSERT_EQ(state.Cars[1].Kind, KindThrough) << tick;
        // X is taken from Pos before the speed is added, so it trails by one tick: in tick 100 the
        // car is drawn at 495 while Pos reaches 500. That is not yet past the field width of 500,
        // so the car stays until the next tick.
        ASSERT_EQ(state.Cars[1].X, 5 * (tick - 1)) << tick;
        ASSERT_EQ(state.Cars[1].Y, 204);
        ASSERT_EQ(state.Cars[1].Speed, 5.0) << tick;
        // The first settings read is on the fifth tick, and the speed box first
        // reads 100 km/h then.
        EXPECT_EQ(boxes[TBox::Edit2], tick < 5 ? "0" : "100 km/h") << tick;
        EXPECT_EQ(state.MaxSpeed, tick < 5 ? 0.0 : 5.0) << tick;
    }
    TrafficStep(state, boxes);
    EXPECT_EQ(state.Cars[1].Kind, KindFree);
    EXPECT_EQ(state.Cars[1].X, 500);
    EXPECT_EQ(state.Cars[1].Pos, 505.0);
    EXPECT_EQ(state.Cars[1].Number, 1);
}

class SettingsRead : public TrafficFixture {
protected:
    // Place takes the slot, the entry number, the kind, the position and the speed. Slot 1 has to
    // be occupied here, because ReadTick only advances while it is.
    SettingsRead() { Place(1, 1, KindThrough, 0.0, 5.0); }

    // True when this tick read the settings, seen by the speed box being
    // written again.
    bool TickReads()
    {
        // The marker is a text that no read writes, so a read is noticed even when the speed shown
        // would be the same as before.
        Boxes.SetText(TBox::Edit2, "unread");
        TrafficStep(State, Boxes);
        State.Cars[1].Pos = 0.0;  // keeps the red car on the road
        return Boxes[TBox::Edit2] != "unread";
    }
};

// The counter has 16 bits and a read comes when its new value divides by 5. 65535 is 5 x 13107 and
// reads, the wrap to 0 reads again, and 1 does not.
TEST_F(SettingsRead, ReadTickWrapsAfter65535AndReadsTwiceInARow)
{
    State.ReadTick = 65533;
    EXPECT_FALSE(TickReads());
    EXPECT_EQ(State.ReadTick, 65534);
    EXPECT_TRUE(TickReads());
    EXPECT_EQ(State.ReadTick, 65535);
    EXPECT_TRUE(TickReads());
    EXPECT_EQ(State.ReadTick, 0);
    EXPECT_FALSE(TickReads());
}

TEST_F(SettingsRead, NothingCountsWhileSlotOneIsFree)
{
    State.Cars[1].Kind = KindFree;
    Place(2, 2, KindThrough, 100.0, 5.0);
    // With slot 1 occupied, the step from 4 to 5 would read the settings. The car in slot 2 does
    // not stand in for it, so the counter stays at 4.
    State.ReadTick = 4;
    Boxes.SetText(TBox::Edit2, "unread");
    TrafficStep(State, Boxes);
    EXPECT_EQ(State.ReadTick, 4);
    EXPECT_EQ(Boxes[TBox::Edit2], "unread");
    EXPECT_EQ(State.MaxSpeed, 0.0);
}

TEST_F(SettingsRead, StoresEverySettingAndShowsTheSpeedFromBeforeTheUpdate)
{
    State.ReadTick = 4;
    // 2.125 x 20 is 42.5, shown as 43: the speed text rounds this half up, whereas the drawn
    // position rounds halves to even. Any change of speed in this step would show only at the next
    // read.
    State.Cars[1].Speed = 2.125;
    Boxes.SetText(TBox::Edit3, " 4.5 ");
    Boxes.SetText(TBox::Edit4, "-60");
    Boxes.SetText(TBox::Edit5, "12.5");
    Boxes.SetText(TBox::Edit7, "$10");
    Boxes.SetText(TBox::Edit8, "-2");
    TrafficStep(State, Boxes);
    EXPECT_EQ(Boxes[TBox::Edit2], "43 km/h");
    EXPECT_EQ(State.MinSpeed, 4.5 / 20);
    EXPECT_EQ(State.MaxSpeed, -3.0);
    EXPECT_EQ(State.TurnPercent, 12.5);
    EXPECT_EQ(State.MinInterval, 16);
    EXPECT_EQ(State.MinGroup, -2);
}

TEST_F(SettingsRead, UsesTheRegionalDecimalSeparator)
{
    State.ReadTick = 4;
    Boxes.Separator = ",";
    Boxes.SetText(TBox::Edit3, "2,5");
    TrafficStep(State, Boxes);
    EXPECT_EQ(State.MinSpeed, 2.5 / 20);

    // The step above left the counter at 5. Setting it back to 4 makes the very next step read
    // again.
    State.ReadTick = 4;
    Boxes.SetText(TBox::Edit3, "2.5");
    try {
        TrafficStep(State, Boxes);
        FAIL() << "a point is not the separator here";
    } catch (const ETrafficError& e) {
        EXPECT_STREQ(e.what(), "'2.5' is not a valid floating point value");
    }
}

// A failing read ends the step where it arose: the speed box has been written,
// the settings before the failing one are stored, and no car moves or enters.
TEST_F(SettingsRead, FailureKeepsWhatWasStoredBeforeIt)
{
    struct Case {
        TBox box;
        std::string text;
        std::string message;
        int storedBefore;  // how many of the five settings took their new value
    };
    // The rows follow the order in which the boxes are read, so each row fails one box later.
    // Spaces around a number are accepted for the decimal settings but refused for the integer
    // ones, hence the failing "3 ".
    const std::vector<Case> cases = {
        {TBox::Edit3, "", "'' is not a valid floating point value", 0},
        {TBox::Edit4, "1e400", "Floating point overflow", 1},
        {TBox::Edit5, "15%", "'15%' is not a valid floating point value", 2},
        {TBox::Edit7, "abc", "'abc' is not a valid integer value", 3},
        {TBox::Edit8, "3 ", "'3 ' is not a valid integer value", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TTrafficState state;
        TBoxTexts boxes;
        TManualClock clock;
        SetUpTraffic(state, 500, 408, clock);
        state.ReadTick = 4;
        // A marker for the last setting: every row fails at or before its box, so 7 must survive
        // in all of them.
        state.MinGroup = 7;
        // Pos is moved to 40 while X stays at its start, so a step that wrongly went on would
        // change both, to X 40 and Pos 45.
        state.Cars[1].Pos = 40.0;
        boxes.SetText(c.box, c.text);
        const TTrafficState before = state;

        try {
            Simulate(state, boxes, clock);
            FAIL() << "no error";
        } catch (const ETrafficError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // The count goes up before the boxes are read and is not taken back on an error. The next
        // attempt therefore comes five ticks later, not in the following tick.
        EXPECT_EQ(state.ReadTick, 5);
        EXPECT_EQ(boxes[TBox::Edit2], "100 km/h");
        // For "15%" two settings are stored before the failure: MinSpeed becomes 10 / 20 = 0.5 and
        // MaxSpeed 100 / 20 = 5.0, while TurnPercent and MinInterval keep their 0.
        EXPECT_EQ(state.MinSpeed, c.storedBefore > 0 ? 0.5 : 0.0);
        EXPECT_EQ(state.MaxSpeed, c.storedBefore > 1 ? 5.0 : 0.0);
        EXPECT_EQ(state.TurnPercent, c.storedBefore > 2 ? 15.0 : 0.0);
        EXPECT_EQ(state.MinInterval, c.storedBefore > 3 ? 14 : 0);
        EXPECT_EQ(state.MinGroup, 7);
        EXPECT_EQ(state.CarCount, 1);
        for (int i = 1; i <= CarSlots; ++i)
            EXPECT_EQ(state.Cars[i], before.Cars[i]) << "slot " << i;
    }
}

// Car i in slot 2 (entered third) against an earlier car j in slot 3.
class FollowRule : public TrafficFixture {
protected:
    FollowRule() { State.MinInterval = 14; }
};

TEST_F(FollowRule, BlendsClampsAndNamesTheLeader)
{
    struct Case {
        const char* what;
        double ownPos, ownSpeed, otherPos, otherSpeed;
        std::int32_t ownKind, otherKind;
        double expectedSpeed;
        std::int32_t expectedLeader;
    };
    const double blended = (95 * 5.0 + 5 * 3.0) / 100;  // 4.9
    // After blending, the speed drops to the leader's if the gap is below (blended - leader speed)
    // + MinInterval, here 1.9 + 14 = 15.9. A gap of 10 clamps to 3.0; a gap of exactly 15.9 keeps
    // 4.9. A car already passed has a negative gap, so it clamps too. With the junction at 250, a
    // car of the other kind stops counting once the follower's X is above 280.
    const std::vector<Case> cases = {
        {"blend without clamp", 100, 5.0, 140, 3.0, 1, 1, blended, 3},
        {"blend then clamp", 100, 5.0, 110, 3.0, 1, 1, 3.0, 3},
        {"gap at the follow range", 0, 5.0, 102, 3.0, 1, 1, 5.0, -1},
        {"gap just inside the follow range", 0, 5.0, 101.5, 3.0, 1, 1, blended, 3},
        {"gap at the clamp bound", 0, 5.0, (blended - 3.0) + 14, 3.0, 1, 1, blended, 3},
        {"passed car, equal speeds", 120, 3.0, 100, 3.0, 1, 1, 3.0, 3},
        {"passed car, own faster", 120, 4.0, 100, 3.0, 1, 1, 3.0, 3},
        {"other kind before the junction", 200, 5.0, 240, 3.0, 1, 2, blended, 3},
        {"other kind, X at junction + 30", 280, 5.0, 320, 3.0, 1, 2, blended, 3},
        {"other kind, X past junction + 30", 281, 5.0, 321, 3.0, 1, 2, 5.0, -1},
        {"same kind past junction + 30", 281, 5.0, 321, 3.0, 2, 2, blended, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Place also resets Leader to -1. The rows that expect -1 depend on this, since the rule
        // leaves an old Leader alone when no car qualifies.
        TCar& own = Place(2, 3, c.ownKind, c.ownPos, c.ownSpeed);
        Place(3, 2, c.otherKind, c.otherPos, c.otherSpeed);
        FollowEarlierCars(State, 2);
        EXPECT_EQ(own.Speed, c.expectedSpeed);
        EXPECT_EQ(own.Leader, c.expectedLeader);
    }
}

TEST_F(FollowRule, OnlyOccupiedEarlierCarsCount)
{
    struct Case {
        const char* what;
        std::int32_t otherNumber, otherKind;
    };
    // Each of these would pull the speed down to 3.0 at this gap of 10 if it counted. To qualify,
    // a car needs a number above 0 and below the follower's own, and a slot that is not free.
    for (const Case c : {Case{"later car", 4, KindThrough}, Case{"free slot", 2, KindFree},
                         Case{"never used", -1, KindFree}, Case{"number 0", 0, KindThrough}}) {
        SCOPED_TRACE(c.what);
        TCar& own = Place(2, 3, KindThrough, 100, 5.0);
        own.Leader = 17;
        Place(3, c.otherNumber, c.otherKind, 110, 3.0);
        FollowEarlierCars(State, 2);
        EXPECT_EQ(own.Speed, 5.0);
        EXPECT_EQ(own.Leader, 17);  // kept when nothing qualifies
    }
}

TEST_F(FollowRule, EveryQualifyingCarBlendsInSlotOrder)
{
    // Slot 4 is blended first, giving 4.95, and slot 7 works on that result, giving 4.8525. Going
    // by entry number instead would end at 4.855. Leader names the last car that qualified, not
    // the nearest one.
    TCar& own = Place(2, 5, KindThrough, 100, 5.0);
    Place(4, 3, KindThrough, 180, 4.0);
    Place(7, 2, KindThrough, 190, 3.0);
    FollowEarlierCars(State, 2);
    const double afterFirst = (95 * 5.0 + 5 * 4.0) / 100;
    EXPECT_EQ(own.Speed, (95 * afterFirst + 5 * 3.0) / 100);
    EXPECT_EQ(own.Leader, 7);
}

TEST_F(FollowRule, HugeSpeedsBlendWithoutOverflow)
{
    const double huge = 1.7e308;
    TCar& own = Place(2, 3, KindThrough, 0, huge);
    // The two speeds differ by 3.4e308, more than a double can hold. The comparison with the gap
    // must still come out as a clamp and not leave an infinite speed behind.
    Place(3, 2, KindThrough, 10, -huge);
    FollowEarlierCars(State, 2);
    EXPECT_EQ(own.Speed, -huge);  // clamped: the gap lies below the difference

    // 95 x huge alone would overflow; the blend of two equal speeds is that speed.
    Place(2, 3, KindThrough, 0, huge);
    Place(3, 2, KindThrough, 10, huge);
    // With an interval of 14 the gap of 10 would clamp the speed to the leader's, the same huge
    // value, and hide an overflow in the blend. At -100 the clamp stays out and the blend itself
    // is tested.
    State.MinInterval = -100;
    FollowEarlierCars(State, 2);
    EXPECT_TRUE(std::isfinite(own.Speed));
    // Avoiding the overflow can cost a last-digit rounding, so this comparison allows a few units
    // in the last place.
    EXPECT_DOUBLE_EQ(own.Speed, huge);
    EXPECT_EQ(own.Leader, 3);
}

TEST_F(TrafficFixture, AccelerationLooksAtEveryEarlierSlotAndTestsBeforeAdding)
{
    struct Case {
        const char* what;
        std::int32_t minInterval;
        double speed;
        std::int32_t ownX;
        double otherPos;
        std::int32_t otherNumber, otherKind;
        double expected;
    };
    // The speed grows by 0.05 if it is below the maximum and the nearest earlier slot is farther
    // away than MinInterval. The maximum is tested before the addition, so 4.98 may end at 5.03.
    // With no earlier slot the distance counts as 99999, which is why an interval of 99998 still
    // lets the car speed up and 99999 does not.
    const std::vector<Case> cases = {
        {"only never-used slots earlier", 14, 3.0, 100, 0, 9, KindThrough, 3.0 + 0.05},
        {"below the cap, ends above it", 14, 4.98, 100, 0, 9, KindThrough, 4.98 + 0.05},
        {"at the cap", 14, 5.0, 100, 0, 9, KindThrough, 5.0},
        {"earlier car at exactly the interval", 20, 3.0, 100, 120, 2, KindThrough, 3.0},
        {"earlier car just beyond it", 19, 3.0, 100, 120, 2, KindThrough, 3.0 + 0.05},
        {"a free slot counts where its car was left", 20, 3.0, 100, 120, 2, KindFree, 3.0},
        // Never-used slots lie at the origin, 204 pixels below a car at x 0.
        {"never-used slot at exactly the interval", 204, 3.0, 0, 0, 9, KindThrough, 3.0},
        {"never-used slot beyond the interval", 203, 3.0, 0, 0, 9, KindThrough, 3.0 + 0.05},
        {"nothing earlier at all", 99998, 3.0, 0, 0, 1, KindThrough, 3.0 + 0.05},
        {"nothing earlier, interval 99999", 99999, 3.0, 0, 0, 1, KindThrough, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCar& own = Place(2, 5, KindThrough, 100, c.speed);
        // Distances are measured between drawn positions, so X is set apart from Pos. At X 0 and Y
        // 204 a never-used slot at the origin is exactly 204 away.
        own.X = c.ownX;
        Place(3, c.otherNumber, c.otherKind, c.otherPos, 0.0);
        // Never-used slots have number -1 and so count as earlier than a car numbered 5. To leave
        // nothing earlier, this car gets 0 and the others get higher numbers. Those numbers stay
        // in State, so the rows that take this branch must remain last in the table.
        if (c.otherNumber == 1) {
            // Every other slot has entered later than this car.
            own.Number = 0;
            for (int i = 4; i <= CarSlots; ++i)
                State.Cars[i].Number = 100 + i;
            State.Cars[1].Number = 100;
        }
        State.MinInterval = c.minInterval;
        AccelerateFreely(State, 2);
        EXPECT_EQ(own.Speed, c.expected);
    }
}

TEST_F(TrafficFixture, TurningCarsBrakeAlongTheProfileBeforeTheJunction)
{
    struct Case {
        std::int32_t kind;
        double minSpeed, pos, speed, expected;
    };
    // With the junction at 250, braking applies from 125 to 250, both included. At 200 the
    // threshold is 10 + MinSpeed - 10 x 200 / 250 = 2.5; a speed of 3.0 lies above it and becomes
    // 10.2 - 8.0, about 2.2, while 2.5 is kept. In the last row the threshold computed in doubles
    // falls just short of 0.2, so even a speed of 0.2 is replaced, by a value minutely smaller.
    const std::vector<Case> cases = {
        {KindTurning, 0.5, 200, 3.0, 10.2 - 8.0},
        {KindTurning, 0.5, 200, 2.5, 2.5},  // at the threshold: kept
        {KindTurning, 0.5, 125, 6.0, 10.2 - 5.0},
        {KindTurning, 0.5, 124.9, 6.0, 6.0},  // before the zone
        {KindTurning, 0.5, 250, 1.0, 10.2 - 10.0},
        {KindTurning, 0.5, 250.1, 1.0, 1.0},  // past the junction
        {KindThrough, 0.5, 200, 3.0, 3.0},
        // Below 0.2 the assigned speed lies above the threshold and raises.
        {KindTurning, 0.1, 250, 0.15, 10.2 - 10.0},
        {KindTurning, 0.2, 250, 0.2, 10.2 - 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        TCar& car = Place(2, 2, c.kind, c.pos, c.speed);
        State.MinSpeed = c.minSpeed;
        BrakeForJunction(State, 2);
        EXPECT_EQ(car.Speed, c.expected);
    }
}

TEST_F(TrafficFixture, BrakingZoneOfAnOddJunctionStartsHalfWay)
{
    SetUpGeometry(State, 502, 408);  // JunctionX 251, zone from 125.5
    // Half of 251 is taken as 125.5, not cut to 125; otherwise the car at 125.4 would already
    // brake.
    TCar& car = Place(2, 2, KindTurning, 125.4, 9.0);
    BrakeForJunction(State, 2);
    EXPECT_EQ(car.Speed, 9.0);
    car.Pos = 125.5;
    BrakeForJunction(State, 2);
    EXPECT_EQ(car.Speed, 10.2 - (10 * 125.5) / 251);
}

// One car alone moved by a whole traffic step, with acceleration and braking
// held off by the settings.
TEST_F(TrafficFixture, MoveRetireAndBranchPath)
{
    // 100000 exceeds even the 99999 that stands for no earlier slot, so no car speeds up, and the
    // huge MinSpeed lifts the braking threshold above the speeds used. An occupied slot 1 would
    // let a settings read overwrite both values, so the car goes into slot 2.
    State.MinInterval = 100000;
    State.MinSpeed = 1e6;
    struct Case {
        const char* what;
        std::int32_t kind;
        double pos, speed;
        std::int32_t x, y, kindAfter;
        bool entryOpen;
    };
    // X comes from the old Pos, but retirement, the entry test and the branch all use the new one.
    // The turning car at 295 is drawn at x 295, yet its y is 204 + (300 - 250) / 1.25 = 244. A car
    // is retired above 500 or below -10, and one that ends below 15 closes the entry even if it
    // has just been retired.
    const std::vector<Case> cases = {
        {"rounds a half down to even", KindThrough, 2.5, 20, 2, 204, KindThrough, true},
        {"rounds a half up to even", KindThrough, 3.5, 20, 4, 204, KindThrough, true},
        {"ends at 15: entry stays open", KindThrough, 10, 5, 10, 204, KindThrough, true},
        {"ends below 15: entry closes", KindThrough, 9.99, 5, 10, 204, KindThrough, false},
        {"ends at FieldW: stays", KindThrough, 495, 5, 495, 204, KindThrough, true},
        {"ends past FieldW: retired", KindThrough, 495.5, 5, 496, 204, KindFree, true},
        {"ends at -10: stays", KindThrough, -5, -5, -5, 204, KindThrough, false},
        {"ends below -10: retired, still closes", KindThrough, -5, -5.5, -5, 204, KindFree, false},
        {"turning car at the junction keeps the road", KindTurning, 245, 5, 245, 204, KindTurning, true},
        {"turning car on the branch", KindTurning, 295, 5, 295, 244, KindTurning, true},
        {"turning car at the right edge", KindTurning, 495, 5, 495, 404, KindTurning, true},
        {"turning car retired: no branch y", KindTurning, 498, 5, 498, 204, KindFree, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCar& car = Place(2, 2, c.kind, c.pos, c.speed);
        // Neither coordinate is 7 in any expected result, so a step that failed to write one of
        // them would be noticed.
        car.X = 7;
        car.Y = 7;
        const bool entryOpen = TrafficStep(State, Boxes);
        EXPECT_EQ(car.X, c.x);
        EXPECT_EQ(car.Y, c.y);
        EXPECT_EQ(car.Pos, c.pos + c.speed);
        EXPECT_EQ(car.Kind, c.kindAfter);
        EXPECT_EQ(car.Number, 2);
        EXPECT_EQ(entryOpen, c.entryOpen);
    }
}

TEST_F(TrafficFixture, TurningCarPastTheJunctionReleasesFollowersOfTheOtherKind)
{
    State.MinInterval = 14;
    State.MinSpeed = 1e6;  // no braking
    // The step takes this car from 249 to 254, past the junction at 250. That clears the Leader of
    // each follower of another kind and adds 1.0 to its speed.
    Place(2, 2, KindTurning, 249, 5.0);
    TCar& through = Place(3, 3, KindThrough, 200, 1.0);
    through.Leader = 2;
    TCar& turning = Place(4, 4, KindTurning, 10, 1.0);
    turning.Leader = 2;
    // KindFree differs from KindTurning as well, so this slot is released too. A free slot gets no
    // update of its own afterwards, which leaves its speed at exactly 1.0 + 1.0.
    TCar& left = Place(5, 5, KindFree, 600, 1.0);
    left.Leader = 2;

    TrafficStep(State, Boxes);

    EXPECT_EQ(turning.Leader, 2);  // same kind: not released
    EXPECT_EQ(left.Leader, -1);    // a free slot is released alike
    EXPECT_EQ(left.Speed, 2.0);
    // The release came in slot 2's update; in its own update the through car,
    // still before junction + 30, found the turning car again, and then
    // accelerated, nothing earlier being within 14 pixels.
    EXPECT_EQ(through.Leader, 2);
    EXPECT_EQ(through.Speed, (95 * 2.0 + 5 * 5.0) / 100 + 0.05);

    // Out of follow range, nothing catches the released car again.
    Place(2, 2, KindTurning, 249, 5.0);
    // The turning car ends at 254, so the gap is about 154 and too wide to follow. The Leader
    // therefore stays -1 after the release.
    Place(3, 3, KindThrough, 100, 1.0).Leader = 2;
    State.Cars[4].Kind = KindFree;
    TrafficStep(State, Boxes);
    EXPECT_EQ(State.Cars[3].Leader, -1);
    // 1.0 + 1.0 from the release, then one free acceleration step.
    EXPECT_EQ(State.Cars[3].Speed, 2.0 + 0.05);
}

TEST(TurnDraw, FirstTwelveDrawsOfRange3000)
{
    TTrafficState state;
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 12; ++i)
        draws.push_back(TurnDraw(state, 3000));
    // A new state begins with a fixed seed, so the draws repeat from run to run. Each one lies
    // from 0 to 2999; a change to the way the seed advances would break this list.
    EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 94, 2583, 607, 818, 2014, 956, 485, 1116, 1277, 246, 1424}));
}

TEST(TurnDraw, RangeIsReadUnsigned)
{
    TTrafficState state;
    state.TurnSeed = 0xFFFFFFFFu / 134775813u;  // any seed
    // The copy is made before any draw, so that both calls start from the same seed. After its
    // draw, copy.TurnSeed holds the advanced seed that the result was computed from.
    TTrafficState copy = state;
    const std::int32_t zero = TurnDraw(state, 0);
    EXPECT_EQ(zero, 0);
    // -1 read as 2^32 - 1: the upper half of seed x (2^32 - 1) is seed - 1
    // for any seed above 0, read back as signed.
    const std::int32_t big = TurnDraw(copy, -1);
    // For a seed s, s x (2^32 - 1) equals (s - 1) x 2^32 + (2^32 - s), so the upper 32 bits are s
    // - 1; a seed of 5 would give 4. The cast undoes the signed return type before comparing.
    EXPECT_EQ(static_cast<std::uint32_t>(big), copy.TurnSeed - 1u);
}

}  // namespace
}  // namespace junction
