#include "app/form/FormTicker.h"

#include "app/form/FormTickHooks.h"
#include "app/form/TForm1.h"

#include <exception>
#include <optional>
#include <string>

namespace junction {

void TFormTicker::TimerEvent()
{
    ++Tick;
    TFormTickHooks hooks(Form, true);
    TTickHooks* const list[] = {&hooks};
    // Nothing may leave a slot through Qt's event loop: a failure ends the
    // tick where it arose and is shown.
    std::optional<std::string> failure;
    try {
        TTickOutcome outcome = Driver.Tick(Tick, {Form.State, Form.Boxes(), RunClock}, list);
        if (outcome.Failed)
            failure = std::move(outcome.Message);
        else
            Form.TickCompleted(true);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure)
        Form.TickFailed(true, *failure);
    Form.TickEnded(Tick);
}

void TFormTicker::Simulate()
{
    TFormTickHooks hooks(Form, false);
    TTickHooks* const list[] = {&hooks};
    TTickDriver::Step({Form.State, Form.Boxes(), RunClock}, list);
}

}  // namespace junction
