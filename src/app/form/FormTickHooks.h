#pragma once

#include "run/TickHooks.h"

namespace junction {

class TForm1;

// The form's part within a tick, as the tick driver's hooks: just before the
// step the form begins its tick (TForm1::BeginTick: the roads drawn when the
// tick is drawn, then the form's watchers told), and the watchers see the
// traffic step (its record, and the cars between its two phases).
class TFormTickHooks final : public TTickHooks {
public:
    // drawn: the tick's frame is drawn and shown.
    TFormTickHooks(TForm1& form, bool drawn) : Form(form), Drawn(drawn) {}

    void BeforeTick(const TTrafficState& state) override;
    TStepRecord* StepRecordToWrite() override;
    void AfterTrafficStep(const TTrafficState& state) override;

private:
    TForm1& Form;
    bool Drawn;
};

}  // namespace junction
