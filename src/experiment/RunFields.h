#pragma once

#include "measure/Detector.h"
#include "measure/DetectorKeyStem.h"
#include "experiment/RunSummary.h"

#include <QJsonValue>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// The figures of a sweep's run as its row of the runs file holds them: the
// summary's, then each detector's.

// One figure of a run's row: its key in the runs file and its value as the
// --json summary has it (a count, a number, a text, or null for a figure
// that does not exist).
struct TRunField {
    std::string Key;
    QJsonValue Value;
};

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

}  // namespace junction::experiment
