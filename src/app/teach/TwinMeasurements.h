#pragma once

#include "measure/Passages.h"
#include "measure/TickMoves.h"
#include "measure/TrafficRecord.h"
#include "run/TickObserver.h"
#include "traffic/StepRecord.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace junction {

// A detector's passages after one tick up to a later one.
struct TDetectorSpan {
    std::uint64_t From = 0;  // the span begins after this tick: the later of the asked one and the placing
    std::uint64_t Passed = 0;
    std::optional<double> FlowPerHour;  // Passed per hour of the span's ticks; none over no tick
};

// The passages of log after from (or after its placing, if later) up to to.
TDetectorSpan DetectorSpanOf(const measure::TDetectorLog& log, std::uint64_t from, std::uint64_t to);

// A detector of the window's run and the twin's at its place, each side's
// passages since the branch.
struct TDetectorComparison {
    int Id = 0;  // the window's
    measure::TDetectorPlace Place;
    TDetectorSpan Original;
    TDetectorSpan Twin;
};

// What a twin run measures (see TCompareWindow): a traffic record of its
// own, fed by every tick the twin runs as the window's record is fed by the
// window's run, with a detector wherever the window's run has one. It starts
// as a copy of the window's record at the branch (the same past, the same
// detectors with their passages); a detector placed in the window's run
// later counts in the twin from the same tick on, and one removed there
// goes in the twin too. Going back is the record's own: a tick that it
// holds already starts a new course from the tick before it.
//
// It observes the twin's TModelRun; with detectors placed it has the
// traffic step write its record, so that a passage carries the speed the
// car moved with, as junction-sim's detectors do.
class TTwinMeasurements final : public TTickObserver {
public:
    explicit TTwinMeasurements(const measure::TTrafficRecord& original);

    // Places and removes detectors so that there is one at every place
    // where original has one, counting from the tick the original's
    // counts from.
    void FollowDetectors(const measure::TTrafficRecord& original);
    // The twin's detector at the place of original's detector of that id;
    // null when there is none.
    const measure::TPlacedDetector* DetectorFor(int originalId) const;

    const measure::TTrafficRecord& Record() const { return Log; }

    // Every detector of original (in its order) beside the twin's at its
    // place: the passages after branch up to originalTick and twinTick.
    std::vector<TDetectorComparison> CompareSince(const measure::TTrafficRecord& original, std::uint64_t branch,
                                                  std::uint64_t originalTick, std::uint64_t twinTick) const;

    void BeforeTick(const TTrafficState& state) override;
    TStepRecord* StepRecordToWrite() override { return Log.Detectors().empty() ? nullptr : &Step; }
    void AfterTrafficStep(const TTrafficState& state) override;
    void AfterTick(const TTickView& view) override;

private:
    measure::TTrafficRecord Log;
    measure::TTickMoveWatch Watch;
    TStepRecord Step;
    bool Written = false;                  // the tick's traffic step wrote Step
    std::vector<std::pair<int, int>> Ids;  // the original's id, the twin's
};

}  // namespace junction
