#pragma once

namespace junction {

// What the form's timer drives: one call for every event of Timer1 that
// finds the window shown and no message box of it open.
class TTicker {
public:
    virtual ~TTicker() = default;
    virtual void TimerEvent() = 0;
};

}  // namespace junction
