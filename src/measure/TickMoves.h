#pragma once

#include "measure/CarMoves.h"
#include "traffic/TrafficState.h"

namespace junction::measure {

// Follows the model through one tick at a time and derives the tick's moves:
// BeginTick() with the state before the tick, AfterTrafficStep() once the
// traffic step has run (before the entry step), EndTick() after the tick,
// failed or not. Without AfterTrafficStep() (the traffic step failed) the
// moves come from the state after the tick. Copies two car tables a tick and
// allocates nothing.
class TTickMoveWatch {
public:
    void BeginTick(const TTrafficState& state);
    // step: the traffic step's record, when it was written; the moves then
    // carry the speeds the cars moved with.
    void AfterTrafficStep(const TTrafficState& state, const TStepRecord* step = nullptr);
    // Returns the tick's moves, valid until the next BeginTick().
    const TTickMoves& EndTick(const TTrafficState& state);

    const TTickMoves& Moves() const { return TickMoves; }
    // The state as the tick began.
    const TTrafficState& Before() const { return BeforeState; }

private:
    TTrafficState BeforeState{};
    TTickMoves TickMoves;
    bool Derived = false;
};

}  // namespace junction::measure
