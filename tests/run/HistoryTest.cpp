#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"

#include "SampleTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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
    ring.DiscardAfter(1);
    EXPECT_TRUE(ring.Empty());

    // The window's ring: ten minutes of ticks back from the newest, in at most 64 MB.
    const TRunHistory window;
    EXPECT_GE(window.Capacity(), 12001u);
    EXPECT_LE(window.FullMemoryBytes(), 64u * 1024 * 1024);
}

// The ring in chunks: records that cross a chunk's end, a last chunk shorter
// than the others, a ring of one chunk and chunks of one record; the memory
// grows a chunk at a time as ticks first reach it, never beyond the whole
// ring, and a branch or a restart reuses the chunks there are.
TEST(HistoryTest, ChunkedRingKeepsEveryTickAndGrowsAsTicksArrive)
{
    struct TCase {
        std::size_t Capacity;
        std::size_t Chunk;
        std::uint64_t Start;  // the first tick appended
    };
    const TCase cases[] = {{10, 3, 0}, {10, 3, 8}, {9, 3, 0}, {7, 7, 0}, {7, 100, 5}, {6, 1, 0}, {1, 4, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.Capacity << ", chunks of " << c.Chunk << ", from "
                                        << c.Start);
        TRunHistory ring(c.Capacity, c.Chunk);
        const std::size_t record = sizeof(TTickRecord);
        EXPECT_EQ(ring.MemoryBytes(), 0u);
        EXPECT_EQ(ring.FullMemoryBytes(), c.Capacity * record);
        std::size_t grown = 0;
        const std::uint64_t end = c.Start + 3 * c.Capacity + 2;
        for (std::uint64_t t = c.Start; t < end; ++t) {
            ring.Append(t).State.CarCount = static_cast<std::int32_t>(t);
            const std::size_t memory = ring.MemoryBytes();
            ASSERT_GE(memory, grown) << "tick " << t;
            ASSERT_LE(memory - grown, std::min(c.Chunk, c.Capacity) * record) << "at most a chunk more, tick " << t;
            grown = memory;
            const std::uint64_t kept = std::min<std::uint64_t>(t - c.Start + 1, c.Capacity);
            ASSERT_LE(memory, c.Capacity * record);
            ASSERT_GE(memory, kept * record) << "tick " << t;
            ASSERT_EQ(ring.FirstTick(), t + 1 - kept);
            for (std::uint64_t back = ring.FirstTick(); back <= t; ++back)
                ASSERT_EQ(ring.At(back).State.CarCount, static_cast<std::int32_t>(back)) << "tick " << t;
        }
        EXPECT_EQ(ring.MemoryBytes(), ring.FullMemoryBytes()) << "a full ring has every chunk";

        // A branch from the middle, then a restart elsewhere: no new chunk.
        const std::uint64_t middle = end - 1 - c.Capacity / 2;
        ring.DiscardAfter(middle);
        for (std::uint64_t t = middle + 1; t <= middle + c.Capacity; ++t)
            ring.Append(t).State.CarCount = -static_cast<std::int32_t>(t);
        EXPECT_EQ(ring.At(middle + c.Capacity).State.CarCount, -static_cast<std::int32_t>(middle + c.Capacity));
        if (c.Capacity > 1) {
            EXPECT_EQ(ring.At(middle + 1).State.CarCount, -static_cast<std::int32_t>(middle + 1));
        }
        ring.Clear();
        ring.Append(12345).State.CarCount = 5;
        EXPECT_EQ(ring.At(12345).State.CarCount, 5);
        EXPECT_EQ(ring.MemoryBytes(), ring.FullMemoryBytes());
    }
}

// A copy of a ring that is still growing holds its records and its chunks,
// grows on its own, and assigning a ring replaces what the other held.
TEST(HistoryTest, CopyOfAGrowingRingGrowsOnItsOwn)
{
    TRunHistory ring(10, 4);
    for (std::uint64_t t = 0; t <= 4; ++t)
        ring.Append(t).State.CarCount = static_cast<std::int32_t>(t);
    TRunHistory copy = ring;
    EXPECT_EQ(copy.MemoryBytes(), ring.MemoryBytes());
    for (std::uint64_t t = 5; t <= 12; ++t)
        copy.Append(t).State.CarCount = static_cast<std::int32_t>(100 + t);
    EXPECT_EQ(copy.FirstTick(), 3u);
    EXPECT_EQ(copy.At(4).State.CarCount, 4);
    EXPECT_EQ(copy.At(12).State.CarCount, 112);
    EXPECT_EQ(ring.LastTick(), 4u);
    EXPECT_EQ(ring.MemoryBytes(), 8 * sizeof(TTickRecord)) << "the original's chunks stay as they were";

    TRunHistory other(3, 2);
    other.Append(50).State.CarCount = 50;
    other = copy;
    EXPECT_EQ(other.Capacity(), 10u);
    EXPECT_EQ(other.FirstTick(), 3u);
    EXPECT_EQ(other.At(12).State.CarCount, 112);
    other = ring;
    EXPECT_EQ(other.LastTick(), 4u);
    EXPECT_EQ(other.At(0).State.CarCount, 0);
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
