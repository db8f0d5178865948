#pragma once

#include "measure/CarMoves.h"
#include "measure/TrafficRecord.h"
#include "traffic/TrafficState.h"

#include <cstdint>
#include <optional>

namespace junction::measure {

// The figures of one car for its panel.
struct TCarFigures {
    int Slot = 0;
    TCar Car;  // its slot as it stands, or as it left the road
    double SpeedKmh = 0.0;
    // The car it last adjusted its speed to: the car now in slot Car.Leader,
    // when that is an earlier car still on the road.
    int LeaderSlot = -1;  // Car.Leader as it stands; -1 none
    std::optional<std::int32_t> LeaderNumber;
    std::optional<double> GapPixels;  // the leader's Pos minus the car's
    std::optional<double> GapMetres;
    // Ticks since it entered, as far as the record reaches back; none when it
    // reaches back to before it entered.
    std::optional<std::uint64_t> EnteredTick;
    bool EnteredBeforeRecord = false;
    std::optional<double> SecondsOnRoad;
    // Set once the car has left: how and in which tick.
    std::optional<TCarFate> Fate;
    // The rule of the traffic step that last set its speed in the tick, when
    // that step was recorded; for a car that left, that of its last tick.
    std::optional<TSpeedRule> Rule;
};

// The figures of the car of number, last seen in slot, as of tick, with
// state the state after that tick. Nothing when the car is neither in its
// slot nor among the cars that left by tick.
std::optional<TCarFigures> CarFiguresOf(const TTrafficState& state, const TTrafficRecord& record, int slot,
                                        std::int32_t number, std::uint64_t tick);

// The slot of the car drawn nearest to (x, y) in frame pixels, when (x, y)
// lies within its circle (radius 6: the circle of diameter 10 and half its
// pen); of two at the same distance, the later slot, which is drawn on top.
// 0 when no car is that close.
int CarAtPoint(const TTrafficState& state, int x, int y);

}  // namespace junction::measure
