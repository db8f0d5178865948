#pragma once

#include "Boxes.h"
#include "Intervention.h"
#include "Options.h"
#include "TickObserver.h"
#include "TrafficState.h"
#include "VirtualClock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace junction::sim {

// Feeds the model tick by tick, as the window's timer does, with a virtual
// clock and plain box texts, and shows each tick to the observers. It does no
// step of the model itself.
class TRunner {
public:
    // Takes the initial texts with their decimal separator, the --set
    // commands, the geometry, the clock and the seed from options; the texts
    // are not checked here (see InitialTextError).
    explicit TRunner(const TRunOptions& options);

    // Observers are told in the order they were added and must outlive the run.
    void AddObserver(TTickObserver& observer) { Observers.push_back(&observer); }

    // Show time: sets up the traffic at the clock's start reading, then gives
    // the turning generator the seed.
    void ShowTime();

    // Runs the next tick: applies the --set commands due, then the
    // interventions of the tick (--intervene), sets the clock,
    // runs Simulate (as its traffic step and its entry step, telling the
    // observers before, between and after) and tells the observers. Returns
    // false when the tick failed.
    bool Tick();

    // Show time, then the given number of ticks.
    void Run(std::uint64_t ticks);

    // Tells the observers that the run is over, with the view of the last tick.
    void Finish();

    const TTrafficState& State() const { return Traffic; }
    const TBoxTexts& Boxes() const { return Texts; }

private:
    TTrafficState Traffic{};
    TBoxTexts Texts;
    TVirtualClock Clock;
    std::int32_t FieldW;
    std::int32_t FieldH;
    std::uint32_t Seed;
    std::vector<TSetCommand> Sets;  // by tick, command-line order within a tick
    std::size_t NextSet = 0;
    TInterventionPlan Interventions;
    std::vector<std::string> Notes;  // of the last tick's interventions
    std::uint64_t TickNumber = 0;
    bool Failed = false;  // the last tick failed
    std::string Error;    // the failed tick's error box text
    std::vector<TTickObserver*> Observers;
};

}  // namespace junction::sim
