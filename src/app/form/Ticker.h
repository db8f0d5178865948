#pragma once

#include "traffic/TickClock.h"

namespace junction {

// What drives the form's ticks: the form's own ticker (TFormTicker) while
// nothing else does, or a run that the window's wiring puts in its place
// (TRunControl). The form calls it and knows nothing more of it.
class TTicker {
public:
    virtual ~TTicker() = default;
    // The millisecond clock that the form's steps read: show time's reading
    // of the last entry, and the flow estimate.
    virtual TTickClock& Clock() = 0;
    // FormShow has set the traffic up (tick 0); called once, at its end.
    virtual void Started() = 0;
    // One event of Timer1 that finds the window shown and no message box of
    // it open.
    virtual void TimerEvent() = 0;
    // One call of the model's step (TForm1::Simulate) over the form's state,
    // boxes and this clock, the form's watchers told of the step. Raises the
    // model's error where it arises.
    virtual void Simulate() = 0;
};

}  // namespace junction
