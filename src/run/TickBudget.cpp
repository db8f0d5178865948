/*
 * Runs ticks one by one until one fails or the budget is spent, looking at interruption and clock
 * only between batches, so a go can overrun its time by up to a batch.
 */
#include "run/TickBudget.h"

namespace junction {

TBudgetClock SteadyBudgetClock()
{
    return [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

TBudgetOutcome RunWithinBudget(const TTickBudget& budget, const std::function<bool()>& tick,
                               const TBudgetClock& clock, const std::function<bool()>& interrupted)
{
    // A CheckEvery of 0 counts as 1, as the remainder below would otherwise divide by zero.
    const std::uint64_t every = budget.CheckEvery == 0 ? 1 : budget.CheckEvery;
    const std::chrono::nanoseconds start = budget.Time ? clock() : std::chrono::nanoseconds::zero();
    TBudgetOutcome outcome;
    while (outcome.Ticks < budget.Ticks) {
        const bool completed = tick();
        ++outcome.Ticks;
        if (!completed) {
            outcome.Stop = EBudgetStop::TickFailed;
            return outcome;
        }
        // No look follows the last budgeted tick, so completing it gives TicksSpent even when time
        // is up: 64 ticks with CheckEvery 32 look only after tick 32.
        if (outcome.Ticks % every != 0 || outcome.Ticks == budget.Ticks)
            continue;
        if (interrupted && interrupted()) {
            outcome.Stop = EBudgetStop::Interrupted;
            return outcome;
        }
        if (budget.Time && clock() - start >= *budget.Time) {
            outcome.Stop = EBudgetStop::TimeSpent;
            return outcome;
        }
    }
    outcome.Stop = EBudgetStop::TicksSpent;
    return outcome;
}

}  // namespace junction
