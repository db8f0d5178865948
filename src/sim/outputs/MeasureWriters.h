#pragma once

#include "measure/Measurements.h"
#include "run/TickObserver.h"
#include "experiment/RunOptions.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/PngFile.h"
#include "experiment/RunSummary.h"

#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace junction::sim {

// --detectors: the header "tick,detector,number,kind,speed", then one row per
// passage: the tick, the detector as the command line gave it, the car's
// Number and Kind, and its Speed at its move in pixels per tick, as the trace
// writes speeds.
class TDetectorsWriter final : public TTickObserver {
public:
    TDetectorsWriter(TOutputBuffer& out, const measure::TMeasurements& measurements);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
    const measure::TMeasurements& Measured;
};

// --timeseries: the plotted series, one row for every tick that is a multiple
// of every: "tick,red_car_speed_kmh,mean_speed_kmh,cars_on_road,queue", then
// "flow_<detector>_veh_h" for each detector: its flow over the 60 s before
// (over the run so far before 60 s, and empty before 10 s). A value that does
// not exist (no red car, no car on the road) is empty.
class TTimeSeriesWriter final : public TTickObserver {
public:
    TTimeSeriesWriter(TOutputBuffer& out, const measure::TMeasurements& measurements, std::uint64_t every);
    void AfterTick(const TTickView& view) override;

private:
    TOutputBuffer& Out;
    const measure::TMeasurements& Measured;
    std::uint64_t Every;
};

// --fundamental: the fundamental diagram of the whole run, a point per 10 s,
// as a PNG picture drawn with Qt Charts (needs a QApplication). The file is
// opened before the run.
class TFundamentalWriter final : public TTickObserver {
public:
    // texts become the PNG's text chunks; with a group, the file gets its
    // name with the group's. Raises EOutputError naming the file.
    TFundamentalWriter(const std::string& path, const measure::TMeasurements& measurements, const QSize& size,
                       TPngTexts texts = {}, TCommitGroup* group = nullptr);
    void AfterTick(const TTickView&) override {}
    void ShowTime(const TTickView& view) override;
    void Finish(const TTickView& last) override;

private:
    TPngFile File;
    const measure::TMeasurements& Measured;
    QSize Size;
    TBoxTexts StartBoxes;
};

}  // namespace junction::sim
