#include "measure/CarFigures.h"
#include "measure/SeriesRing.h"
#include "measure/TickMoves.h"
#include "measure/TrafficRecord.h"
#include "TrafficFixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace junction::measure {
namespace {

TEST_F(TrafficFixture, ClickSelectsTheNearestCarWithinItsCircle)
{
    Place(2, 2, KindThrough, 100.0, 1.0);
    Place(3, 3, KindTurning, 108.0, 1.0);
    Place(4, 4, KindThrough, 300.0, 1.0).Kind = KindFree;  // left the road
    const int y = State.RoadY;
    struct {
        int X, Y, Slot;
    } const clicks[] = {
        {100, y, 2},      // on the centre
        {102, y, 2},      // within both circles, nearer car 2
        {104, y, 3},      // between the two, equally far: the one drawn on top
        {100, y + 6, 2},  // straight below, at the outline
        {100, y + 7, 0},  // just outside
        {95, y - 4, 0},   // sqrt(41) > 6
        {300, y, 0},      // where a car that left was drawn
    };
    for (const auto& click : clicks)
        EXPECT_EQ(CarAtPoint(State, click.X, click.Y), click.Slot) << click.X << "," << click.Y;
}

TEST_F(TrafficFixture, LeaderAndGap)
{
    Place(1, 1, KindThrough, 150.0, 3.0);
    Place(3, 5, KindThrough, 100.0, 3.0).Leader = 1;
    Place(4, 6, KindThrough, 50.0, 3.0).Leader = 5;  // slot 5 is free
    TTrafficRecord record;
    record.ShowTime(State);
    const auto figures = CarFiguresOf(State, record, 3, 5, 0);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->LeaderNumber, 1);
    EXPECT_DOUBLE_EQ(*figures->GapPixels, 50.0);
    EXPECT_DOUBLE_EQ(*figures->GapMetres, 50.0 * 5.0 / 18.0);
    EXPECT_DOUBLE_EQ(figures->SpeedKmh, 60.0);
    const auto alone = CarFiguresOf(State, record, 4, 6, 0);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->LeaderSlot, 5);
    EXPECT_FALSE(alone->LeaderNumber);
    EXPECT_FALSE(CarFiguresOf(State, record, 4, 99, 0));
}

// The form's defaults from show time: the first car runs 5 px a tick and
// leaves past the right edge in its 101st tick.
TEST(TrafficRecord, TheFirstCarsLifeAndGoingBack)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock(0);
    SetUpTraffic(state, 500, 408, clock);
    TTrafficRecord record(300);
    record.ShowTime(state);
    TTickMoveWatch watch;
    for (std::uint64_t tick = 1; tick <= 400; ++tick) {
        clock.Now = static_cast<std::uint32_t>(tick * 50);
        watch.BeginTick(state);
        const bool entryOpen = TrafficStep(state, boxes);
        watch.AfterTrafficStep(state);
        EntryStep(state, boxes, clock, entryOpen);
        record.AddTick(tick, watch.EndTick(state), state);
        if (tick == 100) {
            const auto onRoad = CarFiguresOf(state, record, 1, 1, tick);
            ASSERT_TRUE(onRoad);
            EXPECT_FALSE(onRoad->Fate);
            EXPECT_EQ(onRoad->EnteredTick, 0u);
            EXPECT_DOUBLE_EQ(*onRoad->SecondsOnRoad, 5.0);
        }
        if (tick == 101) {
            const auto left = CarFiguresOf(state, record, 1, 1, tick);
            ASSERT_TRUE(left);
            ASSERT_TRUE(left->Fate);
            EXPECT_EQ(left->Fate->Tick, 101u);
            EXPECT_EQ(left->Fate->How, TLeaving::RightEdge);
            EXPECT_EQ(left->Car.Pos, 505.0);
            EXPECT_EQ(left->Car.X, 500);
            EXPECT_DOUBLE_EQ(*left->SecondsOnRoad, 5.05);
        }
    }
    // 300 ticks kept: 101..400; the car's departure is still known.
    EXPECT_EQ(record.FirstTick(), 101u);
    EXPECT_TRUE(record.FateOf(1, 400));
    EXPECT_FALSE(record.FateOf(1, 100));

    record.RewindTo(150);
    EXPECT_EQ(record.LastTick(), 150u);
    EXPECT_TRUE(record.FateOf(1, 150));
    record.RewindTo(100);
    EXPECT_FALSE(record.FateOf(1, 400));
    // Going on from tick 100 again: tick 101 replaces the one recorded.
    TTickMoves none;
    record.AddTick(101, none, state);
    EXPECT_EQ(record.LastTick(), 101u);
    record.AddTick(101, none, state);  // tick 101 once more
    EXPECT_EQ(record.FirstTick(), 101u);
    EXPECT_EQ(record.LastTick(), 101u);
    record.AddTick(60, none, state);  // a tick no longer kept: the samples start afresh
    EXPECT_EQ(record.FirstTick(), 60u);
    EXPECT_EQ(record.LastTick(), 60u);
}

// A copy (the record of a twin run) has the same past, detectors and ids,
// and goes on on its own: what either does later leaves the other as it was.
TEST(TrafficRecord, ACopyGoesOnOnItsOwn)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock(0);
    SetUpTraffic(state, 500, 408, clock);
    TTrafficRecord record(300);
    record.ShowTime(state);
    const int first = record.AddDetector({TRoad::Main, 200.0});
    TTickMoveWatch watch;
    const auto run = [&](TTrafficRecord& into, std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t tick = from; tick <= to; ++tick) {
            clock.Now = static_cast<std::uint32_t>(tick * 50);
            watch.BeginTick(state);
            const bool entryOpen = TrafficStep(state, boxes);
            watch.AfterTrafficStep(state);
            EntryStep(state, boxes, clock, entryOpen);
            into.AddTick(tick, watch.EndTick(state), state);
        }
    };
    run(record, 1, 200);
    TTrafficRecord copy(record);
    ASSERT_EQ(copy.Detectors().size(), 1u);
    EXPECT_EQ(copy.Detectors()[0]->Id, first);
    EXPECT_EQ(copy.LastTick(), 200u);
    const std::uint64_t passed = record.Detectors()[0]->Log.Passed();
    EXPECT_GT(passed, 0u);
    EXPECT_EQ(copy.Detectors()[0]->Log.Passed(), passed);

    // The original goes on; the copy goes back, places a detector from a
    // tick of its choosing and removes the first.
    run(record, 201, 260);
    copy.RewindTo(150);
    const int second = copy.AddDetector({TRoad::Main, 100.0}, 120);
    EXPECT_NE(second, first);
    EXPECT_EQ(copy.Detectors()[1]->Log.PlacedTick(), 120u);
    EXPECT_TRUE(copy.RemoveDetector(first));

    ASSERT_EQ(record.Detectors().size(), 1u);
    EXPECT_EQ(record.Detectors()[0]->Id, first);
    EXPECT_GT(record.Detectors()[0]->Log.Passed(), passed);
    EXPECT_EQ(record.LastTick(), 260u);
    EXPECT_TRUE(record.Holds(180));
    EXPECT_EQ(copy.LastTick(), 150u);
    EXPECT_FALSE(copy.Holds(180));
    ASSERT_EQ(copy.Detectors().size(), 1u);
    EXPECT_EQ(copy.Detectors()[0]->Id, second);
}

// The series ring in chunks: values across a chunk's end and a short last
// chunk, a ring that starts at any tick, takes ticks back and goes on; the
// chunks come as ticks first reach them, and a copy of a growing ring keeps
// its values and goes on on its own.
TEST(TrafficRecord, SeriesRingInChunksKeepsTheLastTicks)
{
    struct TCase {
        std::size_t Capacity;
        std::size_t Chunk;
        std::uint64_t Start;
    };
    for (const TCase c : {TCase{10, 4, 0}, TCase{10, 4, 7}, TCase{12, 4, 0}, TCase{5, 1, 2}, TCase{3, 50, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Capacity << " in chunks of " << c.Chunk << " from " << c.Start);
        TSeriesRing<int> ring(c.Capacity, c.Chunk);
        ring.Restart(c.Start);
        EXPECT_EQ(ring.AllocatedValues(), 0u);
        for (std::uint64_t t = c.Start; t < c.Start + 2 * c.Capacity + 1; ++t) {
            ring.Push(static_cast<int>(t));
            const std::uint64_t kept = std::min<std::uint64_t>(t - c.Start + 1, c.Capacity);
            ASSERT_GE(ring.AllocatedValues(), kept);
            // At most a chunk's part before the first tick and after the last.
            ASSERT_LE(ring.AllocatedValues(), std::min(c.Capacity, static_cast<std::size_t>(kept) + 2 * (c.Chunk - 1)));
            ASSERT_EQ(ring.FirstTick(), t + 1 - kept);
            for (std::uint64_t back = ring.FirstTick(); back <= t; ++back)
                ASSERT_EQ(ring.At(back), static_cast<int>(back));
        }
        EXPECT_EQ(ring.AllocatedValues(), c.Capacity);
        const std::uint64_t last = ring.LastTick();
        ring.DropAfter(last - 2);
        ring.Push(-1);
        EXPECT_EQ(ring.LastTick(), last - 1);
        EXPECT_EQ(ring.At(last - 1), -1);
        EXPECT_EQ(ring.At(last - 2), static_cast<int>(last - 2));
    }

    TSeriesRing<int> growing(10, 4);
    for (int t = 0; t < 5; ++t)
        growing.Push(t);
    TSeriesRing<int> copy(growing);
    EXPECT_EQ(copy.AllocatedValues(), 8u);
    for (int t = 5; t < 12; ++t)
        copy.Push(100 + t);
    EXPECT_EQ(copy.At(4), 4);
    EXPECT_EQ(copy.At(11), 111);
    EXPECT_EQ(growing.LastTick(), 4u);
    EXPECT_EQ(growing.AllocatedValues(), 8u);
    growing = copy;
    EXPECT_EQ(growing.At(11), 111);
}

}  // namespace
}  // namespace junction::measure
