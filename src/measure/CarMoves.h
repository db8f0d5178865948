#pragma once

#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

#include <array>
#include <cstdint>

namespace junction::measure {

// How a car left the road.
enum class TLeaving : std::uint8_t {
    OnRoad,     // it has not left
    RightEdge,  // a through car past FieldW
    Branch,     // a turning car past FieldW, at the end of the branch road
    Backwards,  // a car of either kind below Pos -10, behind the entry
};

// One car's move in a tick: where it was before the traffic step and after
// its move. Speed is the distance it moved (PosAfter = PosBefore + Speed in
// double arithmetic) when the moves come with the step's record; without
// one it is the Speed as the traffic step left it, which differs for a
// follower that a turning car in a later slot released after the follower
// had moved: that shows the released speed, as the trace does.
struct TCarMove {
    int Slot = 0;  // 1..30
    std::int32_t Number = 0;
    std::int32_t Kind = KindFree;  // the Kind it moved with: KindThrough or KindTurning
    double PosBefore = 0.0;
    double PosAfter = 0.0;
    double Speed = 0.0;  // pixels per tick
    TLeaving Leaving = TLeaving::OnRoad;
    // The slot as the move left it (Kind 0 when the car left); the slot
    // before the tick, with PosAfter and Speed, when a new car has taken it.
    TCar After;
};

// The moves of one tick, in slot order: every car that was on the road when
// the tick began.
struct TTickMoves {
    std::array<TCarMove, CarSlots> Moves{};
    int Count = 0;

    const TCarMove* begin() const { return Moves.data(); }
    const TCarMove* end() const { return Moves.data() + Count; }
};

// The moves of a tick, from the state before the tick and the state after its
// traffic step (TrafficStep), before the entry step has let a new car in: a
// car that left keeps its last Pos and Speed in its slot until then. Given
// the state after the whole tick instead, a slot whose car left and that a
// new car took in the same tick no longer holds the old car's Pos and Speed:
// that car is reported as having left forward (only a car that fell back
// below Pos 15 closes the entry, so such a slot's car did not leave
// backwards), with PosAfter +infinity and Speed NaN. A tick whose settings
// read failed moved no car: every PosAfter equals its PosBefore.
// With step, the record of that traffic step, each car that moved has the
// Speed it moved with.
void DeriveMoves(const TTrafficState& before, const TTrafficState& afterStep, TTickMoves& moves,
                 const TStepRecord* step = nullptr);

// How a car of kind whose Pos is pos after its move has left, by the model's
// retirement rule; OnRoad when it is still on the road.
TLeaving LeavingAt(double pos, std::int32_t kind, std::int32_t fieldW);

}  // namespace junction::measure
