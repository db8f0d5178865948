#pragma once

#include "measure/Detector.h"
#include "measure/FundamentalPoints.h"
#include "measure/Passages.h"
#include "measure/RoadFigures.h"
#include "measure/TickMoves.h"
#include "run/TickObserver.h"
#include "sim/options/Options.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/PngFile.h"
#include "sim/outputs/Summary.h"

#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::sim {

// A detector of the command line: its name as given and its place.
struct TDetectorOption {
    std::string Name;
    measure::TDetectorPlace Place;
};

// The options' detectors, their names as given beside their places.
std::vector<TDetectorOption> DetectorOptions(const TRunOptions& options);

// A passage of a tick, by the detector's index among the run's detectors.
struct TDetectorPassage {
    std::size_t Detector = 0;
    measure::TPassage Passage;
};

// What the run's measuring outputs share: every tick's moves (taken between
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
    explicit TMeasurements(const std::vector<TDetectorOption>& detectors, bool road = true,
                           std::uint64_t placedTick = 0);

    // The detectors report the speed each car moved with, which the step's
    // record holds: with detectors, the traffic step writes Step.
    void BeforeTick(const TTrafficState& state) override;
    TStepRecord* StepRecordToWrite() override { return Logs.empty() ? nullptr : &Step; }
    void AfterTrafficStep(const TTrafficState& state) override;
    void AfterTick(const TTickView& view) override;

    std::size_t DetectorCount() const { return Logs.size(); }
    const std::string& DetectorName(std::size_t i) const { return Names[i]; }
    const measure::TDetectorLog& Log(std::size_t i) const { return Logs[i]; }
    // The passages of the last tick, by detector, then by slot.
    const std::vector<TDetectorPassage>& TickPassages() const { return Passages; }
    const measure::TRoadFigures& Road() const { return Figures; }
    const std::vector<measure::TFundamentalPoint>& FundamentalPoints() const { return Fundamental.Points(); }

    // Where the measurements stand between two ticks (the detectors' logs,
    // the last tick's passages and road figures, the fundamental diagram's
    // points), as bytes that RestoreState reads back: measurements made with
    // the same detectors and road and restored from them go on as these do.
    // What a tick takes from the model (its moves, its step record) is taken
    // afresh each tick and not saved. RestoreState raises EStateError for
    // bytes it cannot read or of other measurements.
    std::string SaveState() const;
    void RestoreState(std::string_view saved);

private:
    measure::TTickMoveWatch Watch;
    TStepRecord Step;
    std::vector<std::string> Names;
    std::vector<measure::TDetectorLog> Logs;
    std::vector<TDetectorPassage> Passages;
    bool TakesRoad;
    measure::TRoadFigures Figures;
    measure::TFundamentalPoints Fundamental;
};

// --detectors: the header "tick,detector,number,kind,speed", then one row per
// passage: the tick, the detector as the command line gave it, the car's
// Number and Kind, and its Speed at its move in pixels per tick, as the trace
// writes speeds.
class TDetectorsWriter final : public TTickObserver {
public:
    TDetectorsWriter(TOutputBuffer& out, const TMeasurements& measurements);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
    const TMeasurements& Measured;
};

// --timeseries: the plotted series, one row for every tick that is a multiple
// of every: "tick,red_car_speed_kmh,mean_speed_kmh,cars_on_road,queue", then
// "flow_<detector>_veh_h" for each detector: its flow over the 60 s before
// (over the run so far before 60 s, and empty before 10 s). A value that does
// not exist (no red car, no car on the road) is empty.
class TTimeSeriesWriter final : public TTickObserver {
public:
    TTimeSeriesWriter(TOutputBuffer& out, const TMeasurements& measurements, std::uint64_t every);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
    const TMeasurements& Measured;
    std::uint64_t Every;
};

// --fundamental: the fundamental diagram of the whole run, a point per 10 s,
// as a PNG picture drawn with Qt Charts (needs a QApplication). The file is
// opened before the run.
class TFundamentalWriter final : public TTickObserver {
public:
    // texts become the PNG's text chunks; with a group, the file gets its
    // name with the group's. Raises EOutputError naming the file.
    TFundamentalWriter(const std::string& path, const TMeasurements& measurements, const QSize& size,
                       TPngTexts texts = {}, TCommitGroup* group = nullptr);
    void AfterTick(const TTickView&) override {}
    void ShowTime(const TTickView& view) override;
    void Finish(const TTickView& last) override;

private:
    TPngFile File;
    const TMeasurements& Measured;
    QSize Size;
    TBoxTexts StartBoxes;
};

// The summaries of the detectors of measurements over ticks ticks.
std::vector<TDetectorSummary> DetectorSummaries(const TMeasurements& measurements, std::uint64_t ticks);

}  // namespace junction::sim
