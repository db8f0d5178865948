#pragma once

#include "run/RunDescription.h"
#include "run/SimCommand.h"

namespace junction {

// A run up to its current tick as a scenario file holds it: the five texts
// at its start, the seed, the field's size, the clock's start reading, the
// ticks, and the timeline of every change a settings read saw, so that
// junction-sim --scenario replays it as the copied command does. A start
// text that junction-sim would refuse stays out of the texts (the box keeps
// its default, which no tick reads) and goes in as a change at the first
// settings read, as the run's read saw it. The description names the run's
// decimal separator where it is not ".", and holds the interventions that
// begin within the run's ticks. The window and the page save their runs
// with it.
TRunDescription RunScenario(const TSimCommandRun& run);

}  // namespace junction
