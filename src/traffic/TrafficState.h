#pragma once

#include <array>
#include <cstdint>

namespace junction {

// Number of car slots; slots are numbered 1..CarSlots.
inline constexpr int CarSlots = 30;

// Kind values of a slot.
inline constexpr std::int32_t KindFree = 0;
inline constexpr std::int32_t KindThrough = 1;
inline constexpr std::int32_t KindTurning = 2;

// One car slot. Positions are pixels of the drawing area, speeds pixels per
// tick (km/h = pixels per tick x 20).
struct TCar {
    std::int32_t X = 0;       // x of the drawn centre: Pos rounded, ties to even
    std::int32_t Y = 0;       // y of the drawn centre
    std::int32_t Leader = 0;  // slot (1..30) last followed, -1 none, 0 in a never-used slot
    double Speed = 0.0;       // pixels per tick
    double Pos = 0.0;         // progress along x from the entry point, pixels
    std::int32_t Kind = 0;    // KindFree, KindThrough or KindTurning
    std::int32_t Number = 0;  // serial number in order of entry, -1 never used

    bool operator==(const TCar&) const = default;
};

// The whole simulation state: the car table, the road geometry, the settings
// and the counters. A value-initialised TTrafficState is the state at program
// start; SetUpTraffic() then does what the window's first show does.
struct TTrafficState {
    // Cars[1]..Cars[CarSlots] are the slots; Cars[0] exists only so that slot
    // numbers index the array directly, and nothing reads or writes it.
    std::array<TCar, CarSlots + 1> Cars{};

    // Road geometry, taken from the drawing area's size at show time.
    std::int32_t FieldW = 0;
    std::int32_t FieldH = 0;
    std::int32_t JunctionX = 0;  // FieldW div 2
    std::int32_t RoadY = 0;      // FieldH div 2

    // Settings, copied from the boxes on every fifth counted tick.
    double MinSpeed = 0.0;         // pixels per tick ("Min Speed" / 20)
    double MaxSpeed = 0.0;         // pixels per tick ("Max Speed" / 20)
    double TurnPercent = 0.0;      // as typed
    std::int32_t MinInterval = 0;  // pixels
    std::int32_t MinGroup = 1;

    // Counters.
    std::int32_t CarCount = 0;        // serial number of the last car that entered
    std::int32_t GroupLeft = 1;       // turning cars still owed to the group, plus one
    std::uint16_t ReadTick = 0;       // ticks counted while slot 1 is occupied; wraps
    std::uint32_t LastEntryTime = 0;  // millisecond count at the last entry into slot 1
    std::uint32_t TurnSeed = 0;       // state of the turning generator

    // Field by field; Cars[0] takes part, as a never-touched slot.
    bool operator==(const TTrafficState&) const = default;
};

}  // namespace junction
