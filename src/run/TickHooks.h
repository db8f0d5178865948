#pragma once

#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

#include <cstdint>

namespace junction {

struct TTickScene;

// What a face hooks into every tick of the tick driver (TTickDriver::Tick),
// each told in the order the hooks were given. Observers only look; the one
// hook that may change the run is TextsTyped.
class TTickHooks {
public:
    virtual ~TTickHooks() = default;
    // Just after the texts due at tick were typed into the boxes, before the
    // clock is set and the step runs: the place for what changes the run
    // from outside at a tick besides typed texts.
    virtual void TextsTyped(std::uint64_t /*tick*/, const TTickScene& /*scene*/) {}
    // Just before the tick's step, the clock set, with the state as the tick
    // finds it.
    virtual void BeforeTick(const TTrafficState&) {}
    // The record that the traffic step writes which rule set each speed
    // into, or null; the driver takes the first hook's that is not null.
    // The traffic is the same with or without one.
    virtual TStepRecord* StepRecordToWrite() { return nullptr; }
    // Between the traffic step and the entry step: a car that left in this
    // tick still holds its slot, with its last Pos and Speed. Not told when
    // the traffic step failed.
    virtual void AfterTrafficStep(const TTrafficState&) {}
};

}  // namespace junction
