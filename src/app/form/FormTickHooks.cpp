/*
 * Relays a step's hooks to the form's watchers in their list order; BeforeTick goes through the
 * form, which may draw the roads first.
 */
#include "app/form/FormTickHooks.h"

#include "app/form/FormWatcher.h"
#include "app/form/TForm1.h"

namespace junction {

void TFormTickHooks::BeforeTick(const TTrafficState&) { Form.BeginTick(Drawn); }

TStepRecord* TFormTickHooks::StepRecordToWrite()
{
    // The first non-null record wins; later watchers are not asked.
    for (TFormWatcher* watcher : Form.Watchers())
        if (TStepRecord* record = watcher->StepRecordToWrite())
            return record;
    return nullptr;
}

void TFormTickHooks::AfterTrafficStep(const TTrafficState& state)
{
    for (TFormWatcher* watcher : Form.Watchers())
        watcher->AfterTrafficStep(state);
}

}  // namespace junction
