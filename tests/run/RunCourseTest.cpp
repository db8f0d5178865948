#include "run/RunCourse.h"

#include "traffic/Simulate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace junction {
namespace {

// A clock of the system's milliseconds that a test moves.
class TManualClock final : public TTickClock {
public:
    std::uint32_t GetTickCount() override { return Ms; }
    std::uint32_t Ms = 1000;
};

// A hook that raises an error of the face's (not the model's) at one tick.
class TRaiseAt final : public TTickHooks {
public:
    explicit TRaiseAt(std::uint64_t tick) : At(tick) {}
    void TextsTyped(std::uint64_t tick, const TTickScene&) override
    {
        if (tick == At)
            throw std::runtime_error("disk full");
    }

private:
    std::uint64_t At;
};

// A course over a state and boxes of the test's own, as a face holds them,
// on the system clock as the window starts.
struct TFace {
    TManualClock System;
    TTrafficState State{};
    TBoxTexts Boxes;
    TRunCourse Course{System, 50, 100};

    TFace()
    {
        Boxes.SetText(TBox::Edit5, "30");
        Course.Clock().StartSystem();
        SetUpTraffic(State, 500, 408, Course.Clock());
        Course.Start(State, Boxes, {7, State.LastEntryTime, 500, 408});
    }
    void Run(std::uint64_t ticks)
    {
        for (std::uint64_t i = 0; i < ticks; ++i) {
            System.Ms += 40;
            Course.Tick(State, Boxes);
        }
    }
};

TEST(RunCourseTest, AFaceErrorEndsItsTickAsFailedAndTheRunGoesOn)
{
    // Raised within the tick: the tick becomes current, failed, not counted.
    TFace face;
    face.Run(5);
    TRaiseAt raise(6);
    TTickHooks* const hooks[] = {&raise};
    EXPECT_THROW(face.Course.Tick(face.State, face.Boxes, hooks), std::runtime_error);
    EXPECT_EQ(face.Course.CurrentTick(), 5u);
    face.Course.EndFailed(6, "disk full.", face.State, face.Boxes);
    EXPECT_EQ(face.Course.CurrentTick(), 6u);
    EXPECT_TRUE(face.Course.Failed());
    EXPECT_EQ(face.Course.CompletedTicks(), 5u);
    ASSERT_TRUE(face.Course.History().Holds(6));
    EXPECT_TRUE(face.Course.History().At(6).Failed);
    face.Run(1);
    EXPECT_EQ(face.Course.CurrentTick(), 7u);
    EXPECT_FALSE(face.Course.Failed());
    EXPECT_EQ(face.Course.CompletedTicks(), 6u);

    // Raised after the tick completed (the face's drawing): the same tick,
    // kept once, now failed; the face counted it, and so does its record.
    face.Course.EndFailed(7, "no room.", face.State, face.Boxes);
    EXPECT_EQ(face.Course.CurrentTick(), 7u);
    EXPECT_TRUE(face.Course.History().At(7).Failed);
    EXPECT_EQ(face.Course.History().At(7).CompletedTicks, 6u);
    EXPECT_EQ(face.Course.History().FirstTick(), 0u);
    face.Run(1);
    EXPECT_EQ(face.Course.History().LastTick(), 8u);
}

TEST(RunCourseTest, TheSteadyAccountFollowsTheClockAndTheTicksShown)
{
    TFace face;
    face.Run(3);
    // On the system clock from show time: the ticks did not run steady, and
    // tick 0 stands for show time's reading.
    EXPECT_FALSE(face.Course.SteadyFromStart());
    EXPECT_EQ(face.Course.History().At(0).ClockReading, 1000u);
    EXPECT_TRUE(face.Course.History().At(0).SteadyFromStart);
    EXPECT_EQ(face.Course.History().At(3).ClockReading, 1120u);

    // Moving onto the steady clock goes on from the current tick's reading.
    EXPECT_TRUE(face.Course.MoveOntoSteady());
    EXPECT_FALSE(face.Course.MoveOntoSteady());
    face.Run(2);
    EXPECT_EQ(face.Course.History().At(5).ClockReading, 1120u + 2 * 50);

    // Shown again, tick 0 is steady from the start; a branch from it too.
    ASSERT_TRUE(face.Course.Seek(0, face.State, face.Boxes));
    EXPECT_TRUE(face.Course.SteadyFromStart());
    face.Run(2);
    EXPECT_EQ(face.Course.History().LastTick(), 2u);
    EXPECT_TRUE(face.Course.SteadyFromStart());
    EXPECT_EQ(face.Course.History().At(2).ClockReading, 1000u + 2 * 50);
    EXPECT_FALSE(face.Course.Seek(3, face.State, face.Boxes));

    // The command line replays the run as it started.
    const TSimCommandRun run = face.Course.CommandRun(",");
    EXPECT_EQ(run.Ticks, 2u);
    EXPECT_EQ(run.Seed, 7u);
    EXPECT_EQ(run.ClockStart, 1000u);
    EXPECT_EQ(run.DecimalSeparator, ",");
}

}  // namespace
}  // namespace junction
