#pragma once

#include "run/TickHooks.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace junction {

// What a run (TModelRun) shows its observers after show time and after every tick.
struct TTickView {
    std::uint64_t Tick = 0;      // 0 at show time, then 1, 2, ...
    const TTrafficState& State;  // as it stands after the tick, failed or not
    const TBoxTexts& Boxes;      // the box texts after the tick
    bool Failed = false;         // Simulate raised during the tick
    std::string_view Error;      // the error box's text when the tick failed, else empty
    // What the tick's interventions found ("tick N: car C is not on the
    // road"), in order; none when null.
    const std::vector<std::string>* Notes = nullptr;
};

// Receives a run as it goes: junction-sim's writers of the files, the
// summary and the error log are observers. Each is told ShowTime once, the
// tick hooks and AfterTick in every tick, then Finish once. Observers must
// not throw except to abandon the run (the output errors do); an abandoned
// run is not finished.
class TTickObserver : public TTickHooks {
public:
    // Once, after show time, with Tick 0 and no error.
    virtual void ShowTime(const TTickView&) {}
    // After every tick.
    virtual void AfterTick(const TTickView& view) = 0;
    // Once, after the last tick, with the view of that tick (of show time
    // after no tick): completes the observer's output.
    virtual void Finish(const TTickView&) {}
};

}  // namespace junction
