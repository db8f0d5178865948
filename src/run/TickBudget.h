#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace junction {

// What one go of a run may spend: a number of ticks, a time on a clock, or
// both. The window's fastest speed runs 40 ms a timer event, the page a
// frame's share, the Python module and junction-sim their whole count.
struct TTickBudget {
    std::uint64_t Ticks = std::numeric_limits<std::uint64_t>::max();  // at most this many
    std::optional<std::chrono::nanoseconds> Time = std::nullopt;  // until this long has passed on the clock
    // Ticks between two looks at the clock and at the interruption: a tick
    // takes some microseconds, reading a clock or a signal flag about as long.
    std::uint64_t CheckEvery = 32;

    bool operator==(const TTickBudget&) const = default;
};

// The clock that a time budget is read on: the steady clock, or a test's own.
using TBudgetClock = std::function<std::chrono::nanoseconds()>;
TBudgetClock SteadyBudgetClock();

// Why a go ended.
enum class EBudgetStop {
    TickFailed,   // the last tick run failed
    TicksSpent,   // the budget's ticks have run
    TimeSpent,    // the budget's time has passed
    Interrupted,  // the interruption said stop
};

struct TBudgetOutcome {
    std::uint64_t Ticks = 0;  // ticks run, the failed one included
    EBudgetStop Stop = EBudgetStop::TicksSpent;

    bool operator==(const TBudgetOutcome&) const = default;
};

// Runs tick (one tick of the run; false when it failed) until a tick fails
// or the budget is spent. Every CheckEvery ticks the clock is read (with a
// time budget) and interrupted, if given, is asked whether to stop; the
// clock is read once before the first tick. A budget of no ticks runs none.
TBudgetOutcome RunWithinBudget(const TTickBudget& budget, const std::function<bool()>& tick,
                               const TBudgetClock& clock = SteadyBudgetClock(),
                               const std::function<bool()>& interrupted = {});

}  // namespace junction
