#pragma once

#include "run/DescriptionError.h"

namespace junction::experiment {

// The experiments' errors are the run layer's: a scenario file, a sweep axis
// and a runs file are refused alike (see EDescriptionError).
using EExperimentError = EDescriptionError;

}  // namespace junction::experiment
