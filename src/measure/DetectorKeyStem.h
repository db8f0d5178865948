#pragma once

#include "measure/Detector.h"

#include <string>
#include <string_view>

namespace junction::measure {

inline constexpr std::string_view DetectorKeyPrefix = "detector_";
inline constexpr std::string_view DetectorKeyMinus = "minus";

// "main" or "branch", as a detector's keys name its road.
inline std::string_view DetectorRoadKey(measure::TRoad road)
{
    return road == measure::TRoad::Main ? "main" : "branch";
}

// The stem of a detector's keys: "detector_", the road ("main" or
// "branch"), '_' and D in fixed notation, its shortest that reads back to
// the same double, with "minus" for the minus sign and 'p' for the decimal
// point: main:400 gives "detector_main_400", branch:262.5
// "detector_branch_262p5", main:-4 "detector_main_minus4". Letters, digits
// and '_' only, so the key needs no quotes in a CSV header and no escape in
// JSON. The stem is the place's alone: main:400, main:400.0 and main:4e2
// share it, and two places never do.
std::string DetectorKeyStem(const measure::TDetectorPlace& place);

}  // namespace junction::measure
