/*
 * Exercises the two records a run keeps: a ring of tick records with a fixed capacity, and a
 * timeline of the texts that reads saw. Both are filled in tick order, and both can drop what came
 * after a tick so that another branch is written in its place. The ring tests store the tick
 * number in CarCount, so a record found in the wrong place shows up as a wrong count.
 */
#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"

#include "SampleTimeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace junction {
namespace {

TEST(HistoryTest, RingKeepsTheLastTicksAndDiscardsABranch)
{
    TRunHistory ring(5);
    EXPECT_TRUE(ring.Empty());
    for (std::uint64_t t = 0; t <= 7; ++t)
        ring.Append(t).State.CarCount = static_cast<std::int32_t>(t);
    // Eight ticks went into five places: 0, 1 and 2 were overwritten, and 3 to 7 remain.
    EXPECT_EQ(ring.FirstTick(), 3u);
    EXPECT_EQ(ring.LastTick(), 7u);
    EXPECT_TRUE(!ring.Holds(2) && ring.Holds(3) && ring.Holds(7) && !ring.Holds(8));
    for (std::uint64_t t = 3; t <= 7; ++t)
        EXPECT_EQ(ring.At(t).State.CarCount, static_cast<std::int32_t>(t));
    ring.DiscardAfter(5);
    EXPECT_EQ(ring.LastTick(), 5u);
    ring.Append(6).State.CarCount = 60;
    EXPECT_EQ(ring.At(6).State.CarCount, 60);
    EXPECT_EQ(ring.At(3).State.CarCount, 3);
    // Tick 1 lies before the oldest kept tick, 3, so no record survives.
    ring.DiscardAfter(1);
    EXPECT_TRUE(ring.Empty());

    // The window's ring: ten minutes of ticks back from the newest, in at most 64 MB.
    const TRunHistory window;
    EXPECT_GE(window.Capacity(), 12001u);
    EXPECT_LE(window.MemoryBytes(), 64u * 1024 * 1024);
}

TEST(HistoryTest, CopyHoldsTheSameRecordsAndGoesItsOwnWay)
{
    TRunHistory ring(4);
    for (std::uint64_t t = 0; t <= 5; ++t)
        ring.Append(t).State.CarCount = static_cast<std::int32_t>(t);
    TRunHistory copy = ring;
    EXPECT_EQ(copy.FirstTick(), 2u);
    EXPECT_EQ(copy.LastTick(), 5u);
    for (std::uint64_t t = 2; t <= 5; ++t)
        EXPECT_EQ(copy.At(t).State.CarCount, static_cast<std::int32_t>(t));
    copy.DiscardAfter(3);
    copy.Append(4).State.CarCount = 40;
    EXPECT_EQ(ring.At(4).State.CarCount, 4) << "the copy shares no record with the original";
    EXPECT_EQ(ring.LastTick(), 5u);
}

TEST(HistoryTest, DisplayTextIsCutAtACharacterBoundary)
{
    TDisplayText text;
    text.Assign("1.23E308 km/h");
    EXPECT_EQ(text.View(), std::string_view("1.23E308 km/h"));
    const std::string long_(TDisplayText::Capacity - 1, 'a');
    // In UTF-8 this letter takes two bytes, and one byte is left: it must be dropped whole, not
    // halved.
    text.Assign(long_ + "\u00e9\u00e9");
    EXPECT_EQ(text.View(), std::string_view(long_));
}

TEST(HistoryTest, TimelineKeepsChangesThatReadsSawAndForgetsABranch)
{
    TSettingsTimeline timeline = SampleTimeline();
    ASSERT_EQ(timeline.Changes().size(), 3u);
    EXPECT_EQ(timeline.Changes()[0], (TSettingChange{10, TBox::Edit4, "90"}));
    EXPECT_EQ(timeline.FirstReadTick(), 5u);
    timeline.DiscardAfter(12);
    // The changes at ticks 15 and 20 go; the one at 10 stays.
    EXPECT_EQ(timeline.Changes().size(), 1u);
    // The box holds "90" again as it did at tick 10: no change.
    timeline.Read(13, TBox::Edit4, "90");
    EXPECT_EQ(timeline.Changes().size(), 1u);
    timeline.DiscardAfter(3);
    // The first read, at tick 5, is forgotten too, and 0 then stands for no read.
    EXPECT_EQ(timeline.FirstReadTick(), 0u);
    EXPECT_TRUE(timeline.Changes().empty());
}

}  // namespace
}  // namespace junction
