#pragma once

#include "run/Intervention.h"

#include <QString>

#include <cstdint>

namespace junction {

// What the interventions of plan do to the car numbered car, one line each
// in the order of their ticks ("held at 0 km/h from tick 601 for 60 ticks
// (3 s)"), the one holding it at tick marked "now"; empty for none. The car
// panel shows them.
QString InterventionLines(const TInterventionPlan& plan, std::int32_t car, std::uint64_t tick);

}  // namespace junction
