#include "run/TickBudget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace junction {
namespace {

using namespace std::chrono_literals;

// A go of ticks on a clock that a test moves: every reading is step later
// than the one before.
TEST(TickBudgetTest, StopsWhereTheBudgetOrTheRunSays)
{
    struct TCase {
        std::string Name;
        TTickBudget Budget;
        std::chrono::nanoseconds Step;            // the clock's advance per reading
        std::optional<std::uint64_t> FailsAt;     // the tick that fails
        std::optional<std::uint64_t> StopAsked;   // the look at which the interruption says stop
        TBudgetOutcome Expected;
        std::uint64_t Readings;                   // of the clock
    };
    const std::chrono::nanoseconds none = 0ns;
    const TCase cases[] = {
        {"ticks only", {.Ticks = 100}, none, {}, {}, {100, EBudgetStop::TicksSpent}, 0},
        {"no ticks", {.Ticks = 0}, 1ms, {}, {}, {0, EBudgetStop::TicksSpent}, 0},
        // Read before the first tick and at ticks 32, 64 and 96: 3 ms have passed at the third look.
        {"time", {.Time = 3ms}, 1ms, {}, {}, {96, EBudgetStop::TimeSpent}, 4},
        {"time, looked at every tick", {.Time = 3ms, .CheckEvery = 1}, 1ms, {}, {}, {3, EBudgetStop::TimeSpent}, 4},
        {"a stopped clock", {.Ticks = 1000, .Time = 1ms}, none, {}, {}, {1000, EBudgetStop::TicksSpent}, 32},
        {"ticks before time", {.Ticks = 64, .Time = 2ms}, 1ms, {}, {}, {64, EBudgetStop::TicksSpent}, 2},
        {"a failed tick", {.Time = 1h}, 1ms, 40, {}, {40, EBudgetStop::TickFailed}, 2},
        {"the first tick fails", {.Ticks = 5}, none, 1, {}, {1, EBudgetStop::TickFailed}, 0},
        {"interrupted", {.CheckEvery = 10}, none, {}, 3, {30, EBudgetStop::Interrupted}, 0},
        {"interrupted before the time", {.Time = 1ms, .CheckEvery = 10}, 1ms, {}, 1, {10, EBudgetStop::Interrupted}, 1},
        {"every 0 is every tick", {.Ticks = 50, .Time = 2ms, .CheckEvery = 0}, 1ms, {}, {}, {2, EBudgetStop::TimeSpent}, 3},
    };
    for (const TCase& c : cases) {
        std::chrono::nanoseconds now = 5s;
        std::uint64_t readings = 0;
        const TBudgetClock clock = [&] {
            ++readings;
            const auto reading = now;
            now += c.Step;
            return reading;
        };
        std::uint64_t ticks = 0;
        std::uint64_t looks = 0;
        const auto outcome = RunWithinBudget(
            c.Budget, [&] { return !(c.FailsAt && ++ticks == *c.FailsAt); }, clock,
            [&] { return c.StopAsked && ++looks == *c.StopAsked; });
        EXPECT_EQ(outcome, c.Expected) << c.Name << ": " << outcome.Ticks;
        EXPECT_EQ(readings, c.Readings) << c.Name;
    }
}

}  // namespace
}  // namespace junction
