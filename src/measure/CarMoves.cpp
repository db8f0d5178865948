/*
 * Turns the states before and after a traffic step into one move per car that was on the road. The
 * slot's car number tells whether the old car can still be read there; if not, placeholders stand
 * for what is lost. Readers must stop at Count, since entries beyond it keep older moves.
 */
#include "measure/CarMoves.h"

#include <limits>

namespace junction::measure {

namespace {

// A car below this Pos after its move has left backwards.
constexpr double LeftEnd = -10.0;

}  // namespace

TLeaving LeavingAt(double pos, std::int32_t kind, std::int32_t fieldW)
{
    // Both ends are strict: a car exactly at fieldW or at -10 is still on the road.
    if (pos > fieldW)
        return kind == KindTurning ? TLeaving::Branch : TLeaving::RightEdge;
    if (pos < LeftEnd)
        return TLeaving::Backwards;
    return TLeaving::OnRoad;
}

void DeriveMoves(const TTrafficState& before, const TTrafficState& afterStep, TTickMoves& moves,
                 const TStepRecord* step)
{
    moves.Count = 0;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& was = before.Cars[static_cast<std::size_t>(slot)];
        if (was.Kind <= KindFree)
            continue;
        const TCar& is = afterStep.Cars[static_cast<std::size_t>(slot)];
        TCarMove& move = moves.Moves[static_cast<std::size_t>(moves.Count++)];
        move.Slot = slot;
        move.Number = was.Number;
        move.Kind = was.Kind;
        move.PosBefore = was.Pos;
        // Same number, so the slot still has this car's last Pos and Speed, even if its Kind was
        // cleared.
        if (is.Number == was.Number) {
            move.PosAfter = is.Pos;
            move.Speed = is.Speed;
            if (step != nullptr && step->Slots[static_cast<std::size_t>(slot)].Updated)
                move.Speed = step->Slots[static_cast<std::size_t>(slot)].MovedSpeed;
            move.Leaving = is.Kind <= KindFree ? LeavingAt(is.Pos, was.Kind, before.FieldW) : TLeaving::OnRoad;
            move.After = is;
        } else {
            // Infinity lies beyond every detector ahead, so the car still counts as passing them;
            // the NaN speed is left out of means by TDetectorLog.
            move.PosAfter = std::numeric_limits<double>::infinity();
            move.Speed = std::numeric_limits<double>::quiet_NaN();
            move.Leaving = was.Kind == KindTurning ? TLeaving::Branch : TLeaving::RightEdge;
            move.After = was;
            move.After.Kind = KindFree;
            move.After.Pos = move.PosAfter;
            move.After.Speed = move.Speed;
        }
    }
}

}  // namespace junction::measure
