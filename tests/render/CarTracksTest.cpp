/*
 * Feeds hand-written slot contents to TCarTracks one tick at a time, then compares the finished
 * lines and those still open with lists worked out by hand. Each tick's state is built from
 * nothing, so the tracks alone carry the past from tick to tick. A separate test checks how a
 * position is narrowed to float.
 */
#include "render/CarTracks.h"
#include "traffic/Simulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace junction {
namespace {

struct TExpectedTrack {
    std::int32_t Number;
    TTrackRole Role;
    std::uint64_t FirstTick;
    std::vector<float> Pos;
};

struct TSlotAt {
    int Slot;
    std::int32_t Number;
    std::int32_t Kind;
    double Pos;
};

// A car left out of the list is absent from that tick, even if the tick before had it.
TTrafficState StateWith(const std::vector<TSlotAt>& cars)
{
    TTrafficState state;
    SetUpGeometry(state, 500, 408);
    for (int i = 1; i <= CarSlots; ++i)
        state.Cars[i].Number = -1;
    for (const TSlotAt& car : cars) {
        state.Cars[car.Slot].Number = car.Number;
        state.Cars[car.Slot].Kind = car.Kind;
        state.Cars[car.Slot].Pos = car.Pos;
    }
    return state;
}

TEST(CarTracksTest, CutsOneLinePerCarStayOnTheRoad)
{
    struct TTick {
        std::uint64_t Tick;
        std::vector<TSlotAt> Cars;
    };
    const TTick ticks[] = {
        {0, {{1, 1, KindThrough, 0.0}, {2, 2, KindTurning, 0.0}}},
        {1, {{1, 1, KindThrough, 5.0}, {2, 2, KindTurning, 3.0}}},
        // Car 1 has left; its slot keeps its last Pos but is free.
        {2, {{1, 1, KindFree, 505.0}, {2, 2, KindTurning, 6.0}}},
        // A new car takes slot 1: the red car, whatever its kind.
        {3, {{1, 3, KindTurning, 0.0}, {2, 2, KindTurning, 9.0}}},
        // Tick 4 was not seen: every line breaks.
        {5, {{1, 3, KindTurning, 10.0}, {2, 2, KindTurning, 12.0}}},
        // Car 2 left and car 4 entered its slot within one tick.
        {6, {{1, 3, KindTurning, 15.0}, {2, 4, KindThrough, 0.0}}},
    };
    TCarTracks tracks;
    for (const TTick& tick : ticks)
        tracks.AddTick(tick.Tick, StateWith(tick.Cars));

    // In the order the lines end, lower slot first within a tick: car 1 at tick 2, cars 3 and 2
    // when tick 5 shows the gap, car 2 again at tick 6.
    const TExpectedTrack ended[] = {
        {1, TTrackRole::Red, 0, {0.0f, 5.0f}},
        {3, TTrackRole::Red, 3, {0.0f}},
        {2, TTrackRole::Turning, 0, {0.0f, 3.0f, 6.0f, 9.0f}},
        {2, TTrackRole::Turning, 5, {12.0f}},
    };
    // Stops the test on a mismatch, since the loop indexes Ended() by the expected count.
    ASSERT_EQ(tracks.Ended().size(), std::size(ended));
    for (std::size_t i = 0; i < std::size(ended); ++i) {
        SCOPED_TRACE(i);
        const TCarTrack& track = tracks.Ended()[i];
        EXPECT_EQ(track.Number, ended[i].Number);
        EXPECT_EQ(track.Role, ended[i].Role);
        EXPECT_EQ(track.FirstTick, ended[i].FirstTick);
        EXPECT_EQ(track.Pos, ended[i].Pos);
    }
    // Open takes a slot, not a car number: slot 2 now holds car 4.
    ASSERT_TRUE(tracks.Open(1));
    EXPECT_EQ(tracks.Open(1)->FirstTick, 5u);
    EXPECT_EQ(tracks.Open(1)->Pos, (std::vector<float>{10.0f, 15.0f}));
    ASSERT_TRUE(tracks.Open(2));
    EXPECT_EQ(tracks.Open(2)->Number, 4);
    EXPECT_EQ(tracks.Open(2)->Role, TTrackRole::Through);
    EXPECT_FALSE(tracks.Open(3));
}

TEST(CarTracksTest, KeepsAPosThatIsNoNumberPaintable)
{
    // 1e300 is beyond float's range, so it is held at 1e7; NaN goes to the lower bound.
    EXPECT_EQ(TCarTracks::StoredPos(1e300), 1e7f);
    EXPECT_EQ(TCarTracks::StoredPos(-1e300), -1e7f);
    EXPECT_EQ(TCarTracks::StoredPos(std::numeric_limits<double>::quiet_NaN()), -1e7f);
    EXPECT_EQ(TCarTracks::StoredPos(250.5), 250.5f);
}

}  // namespace
}  // namespace junction
