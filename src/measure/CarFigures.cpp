/*
 * Gathers one car's panel figures from the traffic state and the record, and finds the car under a
 * point. A car still in its slot is read live; one that has left is taken from its fate, and that
 * choice decides which ticks the later look-ups use. Slots count from 1, and a Kind not above
 * KindFree marks an empty one.
 */
#include "measure/CarFigures.h"

#include "measure/Units.h"

namespace junction::measure {

namespace {

// The drawn circle's outer radius: 5, and half of the 2-pixel pen.
constexpr std::int64_t PickRadius = 6;

}  // namespace

std::optional<TCarFigures> CarFiguresOf(const TTrafficState& state, const TTrafficRecord& record, int slot,
                                        std::int32_t number, std::uint64_t tick)
{
    if (slot < 1 || slot > CarSlots)
        return std::nullopt;
    TCarFigures figures;
    figures.Slot = slot;
    const TCar& now = state.Cars[static_cast<std::size_t>(slot)];
    // Slots are reused, so the number must match too, or the panel would show a later car.
    const bool onRoad = now.Kind > KindFree && now.Number == number;
    if (onRoad) {
        figures.Car = now;
    } else {
        figures.Fate = record.FateOf(number, tick);
        if (!figures.Fate)
            return std::nullopt;
        figures.Car = figures.Fate->Last;
    }
    figures.SpeedKmh = Kmh(figures.Car.Speed);
    figures.LeaderSlot = figures.Car.Leader;
    if (onRoad && figures.LeaderSlot >= 1 && figures.LeaderSlot <= CarSlots) {
        const TCar& leader = state.Cars[static_cast<std::size_t>(figures.LeaderSlot)];
        // The leader's slot may have a new occupant by now; only a lower number than this car's
        // passes as a car ahead, else number and gaps stay unset.
        if (leader.Kind > KindFree && leader.Number > 0 && leader.Number < number) {
            figures.LeaderNumber = leader.Number;
            figures.GapPixels = leader.Pos - figures.Car.Pos;
            figures.GapMetres = Metres(*figures.GapPixels);
        }
    }
    // A car that left in tick 500 was last on the road after tick 499: its entry is looked up from
    // 499, its rule in 500.
    const std::uint64_t lastOnRoad = figures.Fate ? figures.Fate->Tick - 1 : tick;
    // The rule of the tick it was last seen moving in: the tick shown, or the
    // one it left in (whose sample no longer holds it, so its fate's tick).
    const std::uint64_t ruleTick = figures.Fate ? figures.Fate->Tick : tick;
    if (record.Holds(ruleTick)) {
        const TSlotSample& sample = record.At(ruleTick).Slots[static_cast<std::size_t>(slot - 1)];
        if (sample.RuleKnown && (figures.Fate || sample.Number == number))
            figures.Rule = sample.Rule;
    }
    if (const auto entered = record.EnteredAt(slot, number, lastOnRoad)) {
        figures.EnteredBeforeRecord = *entered == record.FirstTick() && *entered > 0;
        figures.EnteredTick = *entered;
        const std::uint64_t until = figures.Fate ? figures.Fate->Tick : tick;
        figures.SecondsOnRoad = Seconds(static_cast<double>(until - *entered));
    }
    return figures;
}

int CarAtPoint(const TTrafficState& state, int x, int y)
{
    int best = 0;
    // Starts at 37, one above the limit of 36: a car at offset (6, 1) gives 37 and is taken as
    // best, but the final test turns it down.
    std::int64_t bestSquare = PickRadius * PickRadius + 1;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        const std::int64_t dx = static_cast<std::int64_t>(car.X) - x;
        const std::int64_t dy = static_cast<std::int64_t>(car.Y) - y;
        const std::int64_t square = dx * dx + dy * dy;
        if (square <= bestSquare) {
            best = slot;
            bestSquare = square;
        }
    }
    return bestSquare <= PickRadius * PickRadius ? best : 0;
}

}  // namespace junction::measure
