#include "app/form/FormTickHooks.h"

#include "app/form/TForm1.h"

namespace junction {

void TFormTickHooks::BeforeTick(const TTrafficState&) { Form.BeginTick(Drawn); }

TStepRecord* TFormTickHooks::StepRecordToWrite()
{
    for (TTickHooks* watcher : Form.StepWatchers())
        if (TStepRecord* record = watcher->StepRecordToWrite())
            return record;
    return nullptr;
}

void TFormTickHooks::AfterTrafficStep(const TTrafficState& state)
{
    for (TTickHooks* watcher : Form.StepWatchers())
        watcher->AfterTrafficStep(state);
}

}  // namespace junction
