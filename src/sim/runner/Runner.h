#pragma once

#include "run/ModelRun.h"
#include "run/TickObserver.h"
#include "sim/options/Options.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <cstdint>

namespace junction::sim {

// Feeds the model tick by tick, as the window's timer does, with a virtual
// clock and plain box texts, and shows each tick to the observers: a run of
// the run layer (TModelRun) made from the command line's options, without a
// history.
class TRunner {
public:
    // Takes the initial texts with their decimal separator, the --set
    // commands, the geometry, the clock and the seed from options; the texts
    // are not checked here (see InitialTextError).
    explicit TRunner(const TRunOptions& options);

    // Observers are told in the order they were added and must outlive the run.
    void AddObserver(TTickObserver& observer) { Ticks.AddObserver(observer); }

    // Show time: sets up the traffic at the clock's start reading, then gives
    // the turning generator the seed.
    void ShowTime() { Ticks.ShowTime(); }

    // Runs the next tick (see TTickDriver::Tick: the --set commands due, the
    // clock, the traffic step and the entry step, the observers before,
    // between and after). Returns false when the tick failed.
    bool Tick() { return Ticks.Tick(); }

    // Show time, then the given number of ticks.
    void Run(std::uint64_t ticks) { Ticks.Run(ticks); }

    // Tells the observers that the run is over, with the view of the last tick.
    void Finish() { Ticks.Finish(); }

    const TTrafficState& State() const { return Ticks.State(); }
    const TBoxTexts& Boxes() const { return Ticks.Boxes(); }
    // The --intervene commands and where each stands.
    const TInterventionPlan& Interventions() const { return Ticks.Interventions(); }

private:
    junction::TModelRun Ticks;
};

// The run layer's set-up of the options' run.
TModelRunSetup RunSetup(const TRunOptions& options);

}  // namespace junction::sim
