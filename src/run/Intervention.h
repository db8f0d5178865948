#pragma once

#include "traffic/TrafficState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction {

// A car made to drive at a speed on purpose: just before tick Tick, once the
// texts due at that tick are typed, the car numbered Car gets the speed Kmh
// (Speed = Kmh / 20 pixels per tick), and again before each of the next
// Ticks - 1 ticks. The model's own step then runs as it always does; it may
// change the speed again within the tick (a car that stands still starts off
// by the step's acceleration).
struct TIntervention {
    std::uint64_t Tick = 1;   // 1..
    std::int32_t Car = 1;     // a car's Number, 1..
    double Kmh = 0.0;         // 0 or more, finite
    std::uint64_t Ticks = 1;  // 1..

    bool operator==(const TIntervention&) const = default;
};

// Bounds of an intervention's numbers, as the command line and the scenario
// files take them.
inline constexpr std::uint64_t MaxInterventionTick = 9007199254740992ULL;  // 2^53, exact in JSON
inline constexpr std::uint64_t MaxInterventionTicks = 9007199254740992ULL;

// Reads "TICK:CAR=KMH[:TICKS]": TICK and TICKS decimal digits, 1 or more;
// CAR decimal digits, 1..2147483647; KMH a decimal number, 0 or more ("12.5",
// "0", "1e2"; the point is "." whatever the locale). Returns what is wrong
// ("tick '0' is not a tick number (1 or more)") when it cannot.
struct TInterventionParse {
    std::optional<TIntervention> Value;
    std::string Error;
};
TInterventionParse ParseIntervention(std::string_view text);

// The text that ParseIntervention reads back to intervention: the shortest
// KMH that reads back exactly, ":TICKS" left out when it is 1.
std::string InterventionText(const TIntervention& intervention);

// The speed an intervention sets, pixels per tick.
inline double InterventionSpeed(const TIntervention& intervention) { return intervention.Kmh / 20.0; }

// The slot of the car numbered number that is on the road, or 0.
int SlotOfCar(const TTrafficState& state, std::int32_t number);

// The interventions of a run and where each stands, applied tick by tick.
//
// An intervention takes its car only if the car is on the road before the
// intervention's first tick; if not, it is skipped, and reported once. A car
// that leaves the road while held is let go, and that is reported once too,
// at the first tick that finds it gone. Where two interventions hold one car
// at a tick, the one that began later wins (of two that began at the same
// tick, the one added later). With none, Apply does nothing.
class TInterventionPlan {
public:
    // Adds one; it keeps the order of the ticks they begin at, stable.
    void Add(const TIntervention& intervention);
    const std::vector<TIntervention>& List() const { return Items; }
    bool Empty() const { return Items.empty(); }
    void Clear();

    // Just before tick (1..), the texts due at it typed: sets the speed of
    // every car held at tick and appends a line "tick N: car C is not on the
    // road" to notes for each intervention that finds its car gone. Ticks
    // are applied in order, each once; a tick applied again after a
    // DiscardAfter goes on from there.
    void Apply(TTrafficState& state, std::uint64_t tick, std::vector<std::string>& notes);

    // A new branch of the run after tick: the interventions that began after
    // it and were reached are dropped; those not reached yet stay, to come.
    void DiscardAfter(std::uint64_t tick);

    // Whether the car numbered car is held at tick: an intervention that
    // took it covers the tick.
    const TIntervention* HoldOf(std::int32_t car, std::uint64_t tick) const;
    // The slots of state whose cars are held at tick, bit slot - 1 each.
    std::uint32_t HeldSlots(const TTrafficState& state, std::uint64_t tick) const;

    // The plan and where each intervention stands (waiting, holding its car,
    // skipped, its car let go and when), as bytes that RestoreState reads
    // back: a plan restored from them goes on as this one does. RestoreState
    // raises EStateError for bytes it cannot read, changing nothing.
    std::string SaveState() const;
    void RestoreState(std::string_view saved);

private:
    enum class EStatus : std::uint8_t { Pending, Holding, Skipped, LetGo };
    std::vector<TIntervention> Items;
    std::vector<EStatus> Status;
    // The tick at which a LetGo intervention found its car gone.
    std::vector<std::uint64_t> GoneAt;
};

}  // namespace junction
