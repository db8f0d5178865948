#pragma once

#include "run/TickObserver.h"

namespace junction::sim {

// junction-sim's outputs observe the run layer's runs.
using junction::TTickObserver;
using junction::TTickView;

}  // namespace junction::sim
