#pragma once

#include "Detector.h"
#include "Summary.h"

#include <QJsonValue>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::sim {

// The figures of a sweep's run as its row of the runs file holds them: the
// summary's, then each detector's.

// One figure of a run's row: its key in the runs file and its value as the
// --json summary has it (a count, a number, a text, or null for a figure
// that does not exist).
struct TRunField {
    std::string Key;
    QJsonValue Value;
};

// The stem of a detector's keys: "detector_", the road ("main" or
// "branch"), '_' and D in fixed notation, its shortest that reads back to
// the same double, with "minus" for the minus sign and 'p' for the decimal
// point: main:400 gives "detector_main_400", branch:262.5
// "detector_branch_262p5", main:-4 "detector_main_minus4". Letters, digits
// and '_' only, so the key needs no quotes in a CSV header and no escape in
// JSON. The stem is the place's alone: main:400, main:400.0 and main:4e2
// share it, and two places never do.
std::string DetectorKeyStem(const measure::TDetectorPlace& place);

// The row's figures: the summary's (SummaryFields), then for each detector
// of places, in order, its figures as the JSON summary's detectors have
// them (DetectorSummaryFields), each keyed by the detector's stem, '_' and
// the figure's key: STEM_passages, STEM_flow_per_hour, STEM_mean_speed_kmh.
// summary.Detectors holds one entry per place, in the same order.
std::vector<TRunField> RunFields(const TSummary& summary, const std::vector<measure::TDetectorPlace>& places);

// A detector's key of the runs file read back: the detector's place and the
// figure's key ("passages", "flow_per_hour" or "mean_speed_kmh").
struct TDetectorKey {
    measure::TDetectorPlace Place;
    std::string Figure;
};

// The place and figure of a key that RunFields gives a detector's figure;
// nothing for any other text.
std::optional<TDetectorKey> ParseDetectorKey(std::string_view key);

}  // namespace junction::sim
