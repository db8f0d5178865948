#pragma once

#include "app/form/Ticker.h"
#include "run/RunClock.h"
#include "run/TickDriver.h"

#include <cstdint>

namespace junction {

class TForm1;

// The form's own ticker, which drives it while nothing else does (a form
// made without the window's wiring): every event of Timer1 runs one tick
// through the run layer's tick driver over the form's state, edit boxes and
// clock, drawn: the roads, the model's step, the cars. A failed step ends
// the tick with the form's error box (TForm1::TickFailed).
class TFormTicker final : public TTicker {
public:
    // clock: the system's milliseconds, outliving the ticker.
    TFormTicker(TForm1& form, TTickClock& clock) : Form(form), RunClock(clock) {}

    TTickClock& Clock() override { return RunClock; }
    void Started() override {}
    void TimerEvent() override;
    void Simulate() override;

private:
    TForm1& Form;
    TRunClock RunClock;
    TTickDriver Driver;
    std::uint64_t Tick = 0;  // the last tick run; 0 at show time
};

}  // namespace junction
