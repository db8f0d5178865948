/*
 * Derives each tick's moves by comparing the stored starting state with a later one.
 */
#include "measure/TickMoves.h"

namespace junction::measure {

void TTickMoveWatch::BeginTick(const TTrafficState& state)
{
    BeforeState = state;
    Derived = false;
}

void TTickMoveWatch::AfterTrafficStep(const TTrafficState& state, const TStepRecord* step)
{
    DeriveMoves(BeforeState, state, TickMoves, step);
    Derived = true;
}

const TTickMoves& TTickMoveWatch::EndTick(const TTrafficState& state)
{
    // Moves from AfterTrafficStep() are kept, because state now also contains the entry step's
    // changes.
    if (!Derived)
        DeriveMoves(BeforeState, state, TickMoves);
    Derived = true;
    return TickMoves;
}

}  // namespace junction::measure
