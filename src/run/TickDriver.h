#pragma once

#include "run/Intervention.h"
#include "run/RunClock.h"
#include "run/TickHooks.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace junction {

// What one tick works on: the model's state, the boxes the model reads and
// writes, and the clock it reads. Every face has its own (junction-sim's
// and TModelRun's plain texts, the window's edit boxes).
struct TTickScene {
    TTrafficState& State;
    TBoxes& Boxes;
    TRunClock& Clock;
};

// How a tick went.
struct TTickOutcome {
    bool Failed = false;  // the step raised the model's error (ETrafficError)
    std::string Message;  // its message when it failed, before the error box's full stop
    // What the tick's interventions found ("tick N: car C is not on the
    // road"), in order; none without interventions.
    std::vector<std::string> Notes;
    // The text of the error box that shows the failure; empty when it did not fail.
    std::string ErrorText() const;
};

// The one sequence of a tick, for every face of the program (junction-sim,
// the window, TModelRun for new faces). Tick(t) does, in this order:
//   1. types the planned texts due at t (Tick <= t, each once) into the boxes,
//      in the plan's order;
//   2. applies the interventions of tick t (TInterventionPlan::Apply), and
//      tells the hooks TextsTyped;
//   3. sets the clock to tick t (TRunClock::BeginTick);
//   4. tells the hooks BeforeTick;
//   5. the traffic step (SimulateTrafficStep, with the first hook's step record);
//   6. tells the hooks AfterTrafficStep;
//   7. the entry step (EntryStep);
// and catches the model's error from 5 or 7, which ends the tick where it
// arose, as a failed outcome. Any other exception leaves Tick as it is.
// What is told after the tick (views, records, frames) is the face's.
//
// The driver holds the plan of typed texts and how far it got, and nothing
// else; it is copied with the run that owns it.
class TTickDriver {
public:
    // Replaces the plan: texts typed just before their ticks, in tick order
    // and, within a tick, in the order given. A text whose tick has passed is
    // typed before the next tick that runs.
    void Plan(std::vector<TTypedText> texts);
    void ClearPlan() { Plan({}); }
    const std::vector<TTypedText>& Planned() const { return Texts; }
    // Cars made to drive at a speed on purpose, at their ticks (see
    // TInterventionPlan); copied with the driver, as the plan is.
    TInterventionPlan& Interventions() { return Holds; }
    const TInterventionPlan& Interventions() const { return Holds; }
    // The planned texts not typed yet start at this index of Planned().
    std::size_t NextPlanned() const { return Next; }

    TTickOutcome Tick(std::uint64_t tick, const TTickScene& scene, std::span<TTickHooks* const> hooks = {});

    // Steps 5 to 7 alone: Simulate's two phases with the hooks between.
    // Raises the model's error where it arises.
    static void Step(const TTickScene& scene, std::span<TTickHooks* const> hooks = {});

private:
    std::vector<TTypedText> Texts;
    std::size_t Next = 0;
    TInterventionPlan Holds;
};

}  // namespace junction
