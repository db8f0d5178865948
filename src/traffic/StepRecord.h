#pragma once

#include "traffic/BitPattern.h"
#include "traffic/TrafficState.h"

#include <array>
#include <cstdint>

namespace junction {

// The rule that last set a slot's speed during one traffic step.
enum class TSpeedRule : std::uint8_t {
    None,              // no rule set the speed in this step
    FreeAcceleration,  // + 0.05: no earlier slot within MinInterval, below the speed cap
    FollowBlend,       // blended towards an earlier car: (95 own + 5 other) / 100
    LeaderClamp,       // after a blend, held to that earlier car's speed
    JunctionBraking,   // a turning car slowed along the profile before the junction
    TurnRelease,       // + 1: the turning leader it followed went off onto the branch
};

// What one slot did in one traffic step.
struct TSlotRecord {
    TSpeedRule Rule = TSpeedRule::None;
    // The car in the slot had its update in this step (the slot was occupied
    // at its turn).
    bool Updated = false;
    // Blends of the follow rule in this step, each with the earlier car that
    // was then the leader; the last of them is the slot's Leader.
    std::uint8_t Blends = 0;
    // A car that was below the speed cap and did not accelerate freely had an
    // earlier slot within MinInterval (or MinInterval was 99999 or more).
    bool HeldBelowCap = false;
    // The Speed the car moved with in this step, pixels per tick: its Pos
    // grew by exactly this. A release by a turning car in a later slot, after
    // the move, raises the slot's Speed but not this. 0 when not Updated.
    double MovedSpeed = 0.0;

    // Equal records hold the same bits: a NaN speed equals itself.
    bool operator==(const TSlotRecord& other) const
    {
        return Rule == other.Rule && Updated == other.Updated && Blends == other.Blends
               && HeldBelowCap == other.HeldBelowCap && BitsOf(MovedSpeed) == BitsOf(other.MovedSpeed);
    }
};

// An optional record of one traffic step, for inspecting why cars move as
// they do. TrafficStep() writes to it only when given one: it first resets
// every slot, so after the step the record describes exactly that step, and
// a step that raised keeps what was recorded until then. Recording changes
// nothing in the traffic.
struct TStepRecord {
    // Slots[1]..Slots[CarSlots], indexed like TTrafficState::Cars; Slots[0]
    // stays reset.
    std::array<TSlotRecord, CarSlots + 1> Slots{};

    bool operator==(const TStepRecord&) const = default;
};

}  // namespace junction
