#pragma once

#include "measure/Detector.h"
#include "measure/FundamentalPoints.h"
#include "measure/Passages.h"
#include "measure/RoadFigures.h"
#include "measure/TickMoves.h"
#include "run/TickObserver.h"
#include "traffic/StepRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace junction::measure {

// A detector as the run's input names it ("main:400") and its place.
struct TNamedDetector {
    std::string Name;
    TDetectorPlace Place;
};

// A passage of a tick, by the detector's index among the run's detectors.
struct TDetectorPassage {
    std::size_t Detector = 0;
    TPassage Passage;
};

// What a run's measuring outputs share: every tick's moves (taken between
// the traffic step and the entry step), the detectors' passages, the road's
// figures and the fundamental diagram's points. It is told each tick before
// the outputs that read it.
class TMeasurements final : public TTickObserver {
public:
    // road: whether the road's figures and the fundamental diagram's points
    // are taken, for the outputs that read them (the time series and the
    // fundamental diagram); without, Road() and FundamentalPoints() stay as
    // they are before the first tick and only the detectors are measured.
    // placedTick: the last tick before the detectors counted (0 for a run
    // measured from show time).
    explicit TMeasurements(const std::vector<TNamedDetector>& detectors, bool road = true,
                           std::uint64_t placedTick = 0);

    // The detectors report the speed each car moved with, which the step's
    // record holds: with detectors, the traffic step writes Step.
    void BeforeTick(const TTrafficState& state) override;
    TStepRecord* StepRecordToWrite() override { return Logs.empty() ? nullptr : &Step; }
    void AfterTrafficStep(const TTrafficState& state) override;
    void AfterTick(const TTickView& view) override;

    std::size_t DetectorCount() const { return Logs.size(); }
    const std::string& DetectorName(std::size_t i) const { return Names[i]; }
    const TDetectorLog& Log(std::size_t i) const { return Logs[i]; }
    // The passages of the last tick, by detector, then by slot.
    const std::vector<TDetectorPassage>& TickPassages() const { return Passages; }
    const TRoadFigures& Road() const { return Figures; }
    const std::vector<TFundamentalPoint>& FundamentalPoints() const { return Fundamental.Points(); }

private:
    TTickMoveWatch Watch;
    TStepRecord Step;
    std::vector<std::string> Names;
    std::vector<TDetectorLog> Logs;
    std::vector<TDetectorPassage> Passages;
    bool TakesRoad;
    TRoadFigures Figures;
    TFundamentalPoints Fundamental;
};

}  // namespace junction::measure
