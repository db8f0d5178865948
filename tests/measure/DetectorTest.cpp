/*
 * Checks how cars are counted at a detector, from the single move up to flow, speed and headway.
 * The first tests build moves by hand and ask Passes about them; the DetectorRun tests take their
 * moves from the traffic model, watched by TTickMoveWatch during a tick. The log then collects
 * passages and computes figures for a given tick, looking back over a limited span. Times are in
 * ticks, 20 to the second, and speeds in pixels per tick.
 */
#include "measure/Detector.h"
#include "measure/Passages.h"
#include "measure/TickMoves.h"
#include "TrafficFixture.h"

#include <cmath>
#include <limits>
#include <string>

namespace junction::measure {
namespace {

// Builds a move that did not end in a leaving set by hand; slot and number are arbitrary, and the
// speed is the distance covered in the one tick.
TCarMove Move(std::int32_t kind, double before, double after)
{
    TCarMove move;
    move.Slot = 2;
    move.Number = 7;
    move.Kind = kind;
    move.PosBefore = before;
    move.PosAfter = after;
    move.Speed = after - before;
    return move;
}

struct TPassCase {
    const char* What;
    const char* Place;
    std::int32_t Kind;
    double Before;
    // May be infinity, for a car known to have left to the right whose final position was lost
    // when a new car took its slot.
    double After;
    bool Passes;
};

// JunctionX is 250 throughout.
const TPassCase PassCases[] = {
    {"reaches D exactly", "main:100", KindThrough, 95.0, 100.0, true},
    {"stops just short of D", "main:100", KindThrough, 95.0, 99.999, false},
    {"starts exactly on D", "main:100", KindThrough, 100.0, 105.0, false},
    {"stands on D", "main:100", KindThrough, 100.0, 100.0, false},
    {"passes D going backwards", "main:100", KindThrough, 105.0, 95.0, false},
    {"comes back to D going backwards", "main:100", KindThrough, 100.5, 100.0, false},
    {"passes a negative D forwards", "main:-4", KindThrough, -6.0, -3.0, true},
    {"moves left past a negative D", "main:-4", KindThrough, -3.0, -6.0, false},
    {"leaves past the right edge over D", "main:500", KindThrough, 497.0, 502.0, true},
    {"leaves from a slot a new car took", "main:498", KindThrough, 497.0, std::numeric_limits<double>::infinity(),
     true},
    {"turning car at D = JunctionX", "main:250", KindTurning, 249.5, 250.0, true},
    {"turning car past D = JunctionX", "main:250", KindTurning, 249.5, 250.3, true},
    {"turning car just past the junction on the main road", "main:250.5", KindTurning, 249.5, 251.0, false},
    {"through car just past the junction", "main:250.5", KindThrough, 249.5, 251.0, true},
    {"turning car on the branch just past the junction", "branch:250.5", KindTurning, 249.5, 251.0, true},
    {"through car under a branch detector", "branch:250.5", KindThrough, 249.5, 251.0, false},
    {"turning car down the branch", "branch:400", KindTurning, 398.0, 400.2, true},
};

TEST(DetectorPassage, BoundaryCases)
{
    // A passage is a forward move with Before < D <= After. Leaving out the start and including
    // the end means a car that halts on D = 100 is counted once: 95 to 100 passes, and 100 to 105
    // in a later tick does not. On the main road a turning car counts only up to D = JunctionX,
    // here 250, and on the branch only turning cars count.
    for (const TPassCase& c : PassCases) {
        const auto place = ParseDetectorPlace(c.Place);
        ASSERT_TRUE(place) << c.Place;
        EXPECT_EQ(Passes(*place, Move(c.Kind, c.Before, c.After), 250), c.Passes) << c.What;
    }
}

TEST(DetectorPlace, ParsesNamesAndChecksTheRoad)
{
    EXPECT_EQ(ParseDetectorPlace("main:120"), (TDetectorPlace{TRoad::Main, 120.0}));
    EXPECT_EQ(ParseDetectorPlace("branch:262.5"), (TDetectorPlace{TRoad::Branch, 262.5}));
    EXPECT_EQ(ParseDetectorPlace("main:-4"), (TDetectorPlace{TRoad::Main, -4.0}));
    EXPECT_EQ(ParseDetectorPlace("main:+1e2"), (TDetectorPlace{TRoad::Main, 100.0}));
    // The number must be finite and use up the whole text: "10x" leaves a letter over, and 1e999
    // overflows a double.
    for (const char* bad : {"main", "main:", "side:10", "main:10x", "main: 10", "main:inf", "main:nan", "Main:10",
                            "main:1e", "main:.", "main:1e999"})
        EXPECT_FALSE(ParseDetectorPlace(bad)) << bad;
    EXPECT_EQ(DetectorName(TDetectorPlace{TRoad::Branch, 262.5}), "branch:262.5");
    EXPECT_EQ(DetectorName(TDetectorPlace{TRoad::Main, 100.0}), "main:100");

    // PlaceError returns a message, or nothing if the place is on its road; parsing alone does not
    // check this, as it knows no width. With width 500 the main road runs from -10 to 500, both
    // included, while the branch starts just above the junction, so 250 itself is refused.
    EXPECT_FALSE(PlaceError({TRoad::Main, -10.0}, 500, 250));
    EXPECT_FALSE(PlaceError({TRoad::Main, 500.0}, 500, 250));
    EXPECT_TRUE(PlaceError({TRoad::Main, 500.5}, 500, 250));
    EXPECT_TRUE(PlaceError({TRoad::Main, -10.5}, 500, 250));
    EXPECT_TRUE(PlaceError({TRoad::Branch, 250.0}, 500, 250));
    EXPECT_FALSE(PlaceError({TRoad::Branch, 250.5}, 500, 250));
    EXPECT_EQ(*PlaceError({TRoad::Branch, 600.0}, 500, 250),
              "branch:600 is off the branch road, which runs from above 250 to 500");
}

// The moves come from the model itself: its traffic step, then its entry step.
class DetectorRun : public TrafficFixture {
protected:
    // Runs one tick in the model's order and lets the watch look in between. AfterTrafficStep must
    // come before EntryStep, because the entry may put a new car into the slot of one that has
    // just left, and that car's last position and speed would be gone.
    const TTickMoves& Tick()
    {
        Watch.BeginTick(State);
        const bool entryOpen = TrafficStep(State, Boxes);
        Watch.AfterTrafficStep(State);
        EntryStep(State, Boxes, Clock, entryOpen);
        return Watch.EndTick(State);
    }
    TTickMoveWatch Watch;
};

TEST_F(DetectorRun, ACarThatLeavesCountsEvenWhenANewCarTakesItsSlot)
{
    // Slot 1 leaves past the right edge at 5 px/tick; nothing is near the
    // entry, so a new car takes slot 1 in the same tick.
    Place(1, 4, KindThrough, 497.5, 5.0);
    // Four cars so far, so the one that enters in this tick gets number 5.
    State.CarCount = 4;
    Clock.Now = 1000;  // the entry into slot 1 measures the flow from LastEntryTime 0
    const TTickMoves& moves = Tick();
    ASSERT_EQ(State.Cars[1].Number, 5);
    // The new car is not a move; the only one listed is car 4, which went from 497.5 to 502.5.
    ASSERT_EQ(moves.Count, 1);
    const TCarMove& move = moves.Moves[0];
    EXPECT_EQ(move.Number, 4);
    EXPECT_EQ(move.PosAfter, 502.5);
    EXPECT_EQ(move.Leaving, TLeaving::RightEdge);

    TDetectorLog log({TRoad::Main, 500.0}, 0);
    // AddTick returns how many passages it added. The detector stands at the very end of the road,
    // and 500 lies between 497.5 and 502.5.
    EXPECT_EQ(log.AddTick(1, moves, State.JunctionX), 1);
    log.ForEach([](const TPassage& passage) {
        EXPECT_EQ(passage.Number, 4);
        EXPECT_EQ(passage.Speed, 5.0);
    });

    // From the states before and after the whole tick alone, the passage is
    // still seen, but the old car's speed is gone with its slot.
    TTickMoves fromEnds;
    DeriveMoves(Watch.Before(), State, fromEnds);
    ASSERT_EQ(fromEnds.Count, 1);
    EXPECT_TRUE(Passes({TRoad::Main, 500.0}, fromEnds.Moves[0], State.JunctionX));
    // NaN stands for an unknown speed. It is unequal even to itself, so it has to be tested with
    // isnan.
    EXPECT_TRUE(std::isnan(fromEnds.Moves[0].Speed));
    EXPECT_EQ(fromEnds.Moves[0].Leaving, TLeaving::RightEdge);
}

TEST_F(DetectorRun, BackwardsAndTurningCarsLeave)
{
    // Car 2 rolls back from -9 at 2 px/tick, over the left end at -10; car 3 goes from 499 at 3
    // px/tick over the end of the branch at 500.
    Place(2, 2, KindThrough, -9.0, -2.0);
    Place(3, 3, KindTurning, 499.0, 3.0);
    State.CarCount = 3;
    const TTickMoves& moves = Tick();
    ASSERT_EQ(moves.Count, 2);
    EXPECT_EQ(moves.Moves[0].Leaving, TLeaving::Backwards);
    EXPECT_EQ(moves.Moves[1].Leaving, TLeaving::Branch);
    // The car that fell back kept the entry closed: no slot was taken.
    EXPECT_EQ(State.CarCount, 3);
    // Car 2 does cross -10, but backwards, so a detector there does not count it.
    EXPECT_FALSE(Passes({TRoad::Main, -10.0}, moves.Moves[0], State.JunctionX));
    EXPECT_TRUE(Passes({TRoad::Branch, 500.0}, moves.Moves[1], State.JunctionX));
}

TEST(DetectorFigures, FlowSpeedAndHeadwayOverTheLastMinute)
{
    TDetectorLog log({TRoad::Main, 100.0}, 0);
    // Three cars 40 ticks (2 s) apart at 4, 5 and 3 px/tick, then one a
    // minute later.
    log.Add({100, 1, KindThrough, 4.0});
    log.Add({140, 2, KindThrough, 5.0});
    log.Add({180, 3, KindThrough, 3.0});
    // 200 ticks are 10 s, the shortest span that gives a flow: 3 cars in 10 s are 1080 per hour.
    // The mean of 4, 5 and 3 px/tick is 4, which equals 80 km/h, so 1 px/tick is 20 km/h. The
    // headway is the mean of the two gaps of 40 ticks.
    const TDetectorFigures early = log.FiguresAt(200);
    EXPECT_EQ(early.Passed, 3u);
    EXPECT_DOUBLE_EQ(early.SpanSeconds, 10.0);
    EXPECT_DOUBLE_EQ(*early.FlowPerHour, 3 * 360.0);
    EXPECT_DOUBLE_EQ(*early.MeanSpeedKmh, 80.0);
    EXPECT_DOUBLE_EQ(*early.MeanHeadwaySeconds, 2.0);

    log.Add({1340, 4, KindThrough, std::numeric_limits<double>::quiet_NaN()});
    // At 1340 the span is ticks 141..1340: cars 3 and 4; car 4's speed is not
    // known and leaves the mean alone.
    const TDetectorFigures late = log.FiguresAt(1340);
    // Passed counts from the start, RecentPassed only within the last 1200 ticks. Two cars in 60 s
    // make 120 per hour, the one known speed of 3 px/tick gives 60 km/h, and the gap from 180 to
    // 1340 is 1160 ticks or 58 s.
    EXPECT_EQ(late.Passed, 4u);
    EXPECT_EQ(late.RecentPassed, 2u);
    EXPECT_DOUBLE_EQ(*late.FlowPerHour, 120.0);
    EXPECT_DOUBLE_EQ(*late.MeanSpeedKmh, 60.0);
    EXPECT_DOUBLE_EQ(*late.MeanHeadwaySeconds, 58.0);
    // As it stood at an earlier tick.
    EXPECT_EQ(log.FiguresAt(150).Passed, 2u);
    EXPECT_FALSE(log.FiguresAt(0).FlowPerHour);
    EXPECT_FALSE(log.FiguresAt(199).FlowPerHour);  // under 10 s
    // FlowAt must agree exactly with the full figures. The ticks lie on both sides of the 10 s
    // limit and of the fourth passage, and at 2600 the span starts after the last car.
    for (const std::uint64_t tick : {199u, 200u, 1339u, 1340u, 1400u, 2600u})
        EXPECT_EQ(log.FlowAt(tick), log.FiguresAt(tick).FlowPerHour) << tick;

    // Removes the passages at 180 and 1340, as when time is set back to tick 150. Speeds 4 and 5
    // remain, with a mean of 4.5 px/tick or 90 km/h.
    log.DropAfter(150);
    EXPECT_EQ(log.Passed(), 2u);
    EXPECT_DOUBLE_EQ(*log.MeanSpeedKmh(), 90.0);
}

}  // namespace
}  // namespace junction::measure
