/*
 * Chooses the traffic step at compile time and passes arguments and result straight through,
 * keeping no state.
 */
#include "traffic/SimulatePhases.h"

#include "traffic/Simulate.h"

namespace junction {

bool SimulateTrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
#ifdef JUNCTION_REFERENCE_STEP
    return ReferenceTrafficStep(state, boxes, record);
#else
    return TrafficStep(state, boxes, record);
#endif
}

}  // namespace junction
