#include "measure/FundamentalPoints.h"
#include "measure/RoadFigures.h"
#include "measure/Units.h"
#include "TrafficFixture.h"

namespace junction::measure {
namespace {

// One 10 s window (ticks 1..200) on the form's road, JunctionX 250, so the
// stretch before the junction is 250 px = 69.44 m long:
// - car A drives 1 px a tick from Pos 20: on the stretch all 200 ticks,
//   200 px moved;
// - car B drives 5 px a tick from Pos 200 until it stands at the junction
//   (Pos 250, no longer before it) after tick 10: on the stretch after ticks
//   1..9, 50 px moved;
// - car C stands behind the entry at Pos -3: never on the stretch, but in the
//   queue.
// By hand: density = (200 + 9) / 200 cars / 0.06944 km = 15.048 veh/km; flow
// = 250 px = 0.06944 km moved / (0.06944 km x 10 s) = 360 veh/h.
TEST_F(TrafficFixture, FundamentalPointOfOneWindowByHand)
{
    Place(1, 1, KindThrough, 20.0, 1.0);
    Place(2, 2, KindTurning, 200.0, 5.0);
    Place(3, 3, KindThrough, -3.0, 0.0);
    TFundamentalPoints points;
    TRoadFigures last;
    for (std::uint64_t tick = 1; tick <= FundamentalWindowTicks; ++tick) {
        const TTrafficState before = State;
        State.Cars[1].Pos += 1.0;
        TCar& b = State.Cars[2];
        if (b.Pos < 250.0) {
            b.Pos += 5.0;
        } else {
            b.Speed = 0.0;
        }
        TTickMoves moves;
        DeriveMoves(before, State, moves);
        last = RoadFiguresOf(State, moves);
        points.AddTick(tick, last, State.JunctionX);
        if (tick < FundamentalWindowTicks) {
            EXPECT_TRUE(points.Points().empty());
        }
    }
    ASSERT_EQ(points.Points().size(), 1u);
    const TFundamentalPoint& point = points.Points()[0];
    EXPECT_EQ(point.EndTick, 200u);
    EXPECT_NEAR(point.DensityPerKm, 209.0 / 200.0 / (250.0 * 5.0 / 18.0 / 1000.0), 1e-9);
    EXPECT_NEAR(point.DensityPerKm, 15.048, 1e-3);
    EXPECT_NEAR(point.FlowPerHour, 360.0, 1e-6);

    // After the last tick only A is on the stretch; of the two standing cars
    // C is queued below JunctionX, while B at exactly JunctionX is not.
    EXPECT_EQ(last.CarsOnRoad, 3);
    EXPECT_EQ(last.SectionCars, 1);
    EXPECT_EQ(last.Queue, 1);
    EXPECT_DOUBLE_EQ(last.MeanSpeedKmh, (1.0 + 0.0 + 0.0) / 3.0 * 20.0);
}

TEST(SectionPart, ClipsAMoveToTheStretchWithItsSign)
{
    EXPECT_EQ(SectionPart(240.0, 255.0, 250), 10.0);
    EXPECT_EQ(SectionPart(-5.0, 3.0, 250), 3.0);
    EXPECT_EQ(SectionPart(3.0, -5.0, 250), -3.0);
    EXPECT_EQ(SectionPart(251.0, 260.0, 250), 0.0);
    EXPECT_EQ(SectionPart(10.0, 10.0, 250), 0.0);
}

}  // namespace
}  // namespace junction::measure
