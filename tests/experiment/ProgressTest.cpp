/*
 * Checks the progress text, with its estimate of the time left, and the line built on a stdio
 * stream: when it writes, and that it clears itself once its object is destroyed.
 */
#include "CapturedStream.h"
#include "experiment/Progress.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace junction::experiment {
namespace {

using junction::TCapturedStream;

using std::chrono::seconds;

TEST(ProgressTest, TextEstimatesTheTimeLeftAtThePaceSoFar)
{
    // With nothing done there is no pace to go by, so the estimate is left out.
    EXPECT_EQ(ProgressText(0, 32, "runs", seconds(3)), "0 of 32 runs");
    EXPECT_EQ(ProgressText(8, 32, "runs", seconds(2)), "8 of 32 runs, about 6 s left");
    EXPECT_EQ(ProgressText(1, 5, "runs", seconds(50)), "1 of 5 runs, about 3 min 20 s left");
    // 99 runs left at 80 s each make 7920 s, shown as 2 h 12 min.
    EXPECT_EQ(ProgressText(1, 100, "runs", seconds(80)), "1 of 100 runs, about 2 h 12 min left");
    EXPECT_EQ(ProgressText(999, 1000, "ticks", std::chrono::milliseconds(999)), "999 of 1000 ticks, about 1 s left");
    EXPECT_EQ(ProgressText(32, 32, "runs", seconds(9)), "32 of 32 runs");
}

TEST(ProgressTest, LineWritesOnlyWhenEnabledAndErasesItself)
{
    TCapturedStream captured;
    std::FILE* stream = captured.Get();
    ASSERT_NE(stream, nullptr);
    {
        TProgressLine off(stream, false, 10, "runs");
        off.Show(5);
    }
    EXPECT_EQ(captured.Text().size(), 0u);
    {
        TProgressLine late(stream, true, 10, "runs", std::chrono::hours(1));
        late.Show(5);
    }
    EXPECT_EQ(captured.Text().size(), 0u);
    {
        TProgressLine on(stream, true, 10, "runs");
        on.Show(5);
    }
    // Read after the block, so that the destructor has already written its erase: back to column
    // one, then clear to the line's end.
    const std::string written = captured.Text();
    EXPECT_EQ(written.rfind("\rjunction-sim: 5 of 10 runs", 0), 0u) << written;
    EXPECT_TRUE(written.ends_with("\r\x1b[K")) << written;
}

}  // namespace
}  // namespace junction::experiment
