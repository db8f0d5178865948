#pragma once

#include "traffic/Boxes.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

// The fast traffic step's two builds, for the tests and benchmarks that
// compare them with each other and with the reference step. Everyone else
// calls TrafficStep(), which picks one.
namespace junction::fast {

using TStepFunction = bool (*)(TTrafficState& state, TBoxes& boxes, TStepRecord* record);

// The fast step in plain C++, built on every platform.
bool PortableStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record);

// The same step with its slot tests in AVX2 instructions, or nullptr where
// this build or this processor has none.
TStepFunction Avx2Step();

}  // namespace junction::fast
