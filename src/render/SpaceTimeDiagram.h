#pragma once

#include "traffic/Boxes.h"

#include <QString>

namespace junction {

// The title of every space-time diagram of the program: the five settings as
// their boxes hold them, "Min Speed 10 km/h, Max Speed 100 km/h, turn 15 %,
// min interval 14 px, min group 3".
QString SpaceTimeTitle(const TBoxes& boxes);

}  // namespace junction
