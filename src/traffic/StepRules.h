#pragma once

#include "traffic/Boxes.h"
#include "traffic/Settings.h"
#include "traffic/TrafficState.h"

#include <cmath>
#include <cstdint>

// The constants and the arithmetic that both traffic steps share (LeftEnd,
// which the runner reads too, is in Settings.h): the
// readable reference step (Simulate.cpp) and the fast one (FastStep.cpp).
// Internal to the model.
namespace junction::rules {

// Follow rule: an earlier car is followed while the gap is below
// own speed - its speed + FollowRange; the blend weights are out of 100.
inline constexpr double FollowRange = 100.0;
inline constexpr double OwnWeight = 95.0;
inline constexpr double OtherWeight = 5.0;
inline constexpr double WeightSum = 100.0;
// A car of the other kind is followed only up to this far past the junction.
inline constexpr std::int32_t OtherKindReach = 30;

inline constexpr double NoEarlierCar = 99999.0;
inline constexpr double SpeedCap = 5.0;    // 100 km/h
inline constexpr double SpeedStep = 0.05;  // 1 km/h per tick

// Junction braking: r = BrakeScale x Pos / JunctionX; the threshold is
// MinSpeed + BrakeScale - r and the speed assigned BrakeTarget - r.
inline constexpr double BrakeScale = 10.0;
inline constexpr double BrakeTarget = 10.2;

inline constexpr double EntryZone = 15.0;    // a car below this Pos closes the entry
inline constexpr double BranchRun = 1.25;    // Pos pixels per pixel of y on the branch
inline constexpr double ReleaseBoost = 1.0;  // 20 km/h for a released follower

// 32-bit integer arithmetic that wraps, computed unsigned.
inline std::int32_t Add32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t Sub32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t Mul32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// (95 own + 5 other) / 100. Where the products leave the double range the
// same formula is evaluated on operands scaled by a power of two, which is
// exact, so a huge typed speed blends instead of turning into infinity.
inline double Blend(double own, double other)
{
    const double blended = (OwnWeight * own + OtherWeight * other) / WeightSum;
    if (std::isfinite(blended)) [[likely]]
        return blended;
    constexpr double Scale = 1.0 / 1024.0;
    const double scaled = (OwnWeight * (own * Scale) + OtherWeight * (other * Scale)) / WeightSum;
    return scaled / Scale;
}

// The settings read at the start of slot 1's update: counts the tick and,
// on every fifth, shows the red car's speed and reads the five settings.
// Each value is stored as soon as its text converts, so a failure keeps the
// settings before it.
void RefreshSettings(TTrafficState& state, TBoxes& boxes);

}  // namespace junction::rules
