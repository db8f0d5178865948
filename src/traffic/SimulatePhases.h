#pragma once

#include "traffic/Boxes.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

namespace junction {

// The traffic step exactly as Simulate runs it (the reference step in a build
// with JUNCTION_REFERENCE_STEP, the fast one otherwise), for callers that run
// Simulate's two phases themselves to look at the cars between them:
// SimulateTrafficStep, then EntryStep with its result, is Simulate.
bool SimulateTrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record = nullptr);

}  // namespace junction
