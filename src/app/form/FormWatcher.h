#pragma once

#include "run/TickHooks.h"
#include "traffic/TrafficState.h"

#include <cstdint>

namespace junction {

// What follows the form's ticks as they run (TForm1::AddWatcher), told at
// once, in the order the watchers were added. Within a tick: the step, as the
// run layer's hooks see it (before it, its record, between its traffic step
// and its entry step; see TFormTickHooks); then StepCompleted when the step
// completed; then TickEnded, failed or not. A plain virtual call on every
// tick, so that a run as fast as it goes pays for no more. The defaults do
// nothing.
class TFormWatcher : public TTickHooks {
public:
    // TickCompleted: the step completed, drawn or not. state: as it left it;
    // completed: the form's CompletedTickCount(), this tick counted; held:
    // the slots whose cars an intervention holds, bit slot - 1 each.
    virtual void StepCompleted(const TTrafficState& /*state*/, std::uint64_t /*completed*/, std::uint32_t /*held*/) {}
    // TForm1::TickEnded: tick of the run has ended, whether its step
    // completed or failed; state as the tick left it.
    virtual void TickEnded(std::uint64_t /*tick*/, const TTrafficState& /*state*/) {}
};

}  // namespace junction
