/*
 * Turns per-tick snapshots of the car slots into one position list per car. Each slot has at most
 * one open line, which moves to the ended list when its car changes or leaves, or when ticks are
 * not consecutive.
 */
#include "render/CarTracks.h"

#include <utility>

namespace junction {

namespace {

// Far beyond any drawing area.
constexpr double PosLimit = 1.0e7;

}  // namespace

float TCarTracks::StoredPos(double pos)
{
    if (pos > PosLimit)
        return static_cast<float>(PosLimit);
    // The negated test also catches NaN, which fails every comparison.
    if (!(pos > -PosLimit))
        return static_cast<float>(-PosLimit);
    return static_cast<float>(pos);
}

void TCarTracks::AddTick(std::uint64_t tick, const TTrafficState& state)
{
    // False for the first, a repeated or a skipped tick. After tick 7, tick 9 ends every line, and
    // cars still on the road start new ones at 9.
    const bool follows = Seen && tick == Last + 1;
    for (std::size_t slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[slot];
        const bool onRoad = car.Kind > KindFree;
        std::optional<TCarTrack>& open = OpenTracks[slot];
        // Ending comes before opening, so a slot reused by another car within one tick gets a
        // fresh line.
        if (open && (!follows || !onRoad || open->Number != car.Number))
            End(slot);
        if (!onRoad)
            continue;
        if (!open) {
            open.emplace();
            open->Number = car.Number;
            open->Role = RoleOf(static_cast<int>(slot), car.Kind);
            open->FirstTick = tick;
        }
        open->Pos.push_back(StoredPos(car.Pos));
    }
    Last = tick;
    Seen = true;
}

void TCarTracks::End(std::size_t slot)
{
    EndedTracks.push_back(std::move(*OpenTracks[slot]));
    // Moving out of the optional leaves it engaged; only reset marks the slot as having no line.
    OpenTracks[slot].reset();
}

}  // namespace junction
