#pragma once

#include "run/ModelRun.h"
#include "sim/options/Options.h"
#include "sim/outputs/MeasureWriters.h"

#include <QImage>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::python {

// A failed tick: its number and the text the window's error box shows.
struct TTickError {
    std::uint64_t Tick = 0;
    std::string Message;
};

// A car passing one of the run's detectors.
struct TPassageRow {
    std::size_t Detector = 0;  // index among the run's detectors, in the order they were added
    measure::TPassage Passage;
};

// The plotted series, one entry per recorded tick: the figures of
// junction-sim's --timeseries as numbers, NaN where it leaves a field empty.
struct TSeries {
    std::uint64_t Every = 1;
    std::vector<std::uint64_t> Tick;
    std::vector<double> RedCarSpeedKmh;
    std::vector<double> MeanSpeedKmh;
    std::vector<std::int32_t> CarsOnRoad;
    std::vector<std::int32_t> Queue;
    std::vector<std::vector<double>> Flow;  // per detector, vehicles per hour
};

// What was done to a run between its ticks, in order, so that the run can be
// made again from its options: typed texts, detectors and the recording.
struct TRunAction {
    enum class TKind { Set, Detector, Record };
    TKind Kind = TKind::Set;
    std::uint64_t Tick = 0;   // the ticks run when it was done
    TBox Box = TBox::Edit3;   // Set: the box
    std::string Text;         // Set: the text typed; Detector: the detector as given
    std::uint64_t Every = 1;  // Record: every how many ticks
};

// One run of the model for the Python module: the run layer's run
// (TModelRun) of junction-sim's options, ticked one tick at a time, with
// texts typed between ticks, and detectors and the plotted series measured
// by junction-sim's own measurements. It does no step of the model itself. Not thread-safe: one thread at a time steps
// or reads a run (the module checks).
class TPythonRun {
public:
    // args: junction-sim's command line for the run ("--turn", "40", ...);
    // the run is at show time. Raises EUsageError for a refused option, and
    // ESettingText for an initial text that does not convert.
    explicit TPythonRun(const std::vector<std::string>& args);
    // An independent run in the same state, with the same future.
    TPythonRun(const TPythonRun& other);
    TPythonRun& operator=(const TPythonRun&) = delete;

    // Runs ticks ticks. With strict, stops after the first failed tick and
    // returns its error.
    std::optional<TTickError> Step(std::uint64_t ticks, bool strict);

    // The text goes into the settings box as if typed, for the next tick.
    void SetText(TBox box, std::string_view text);
    // Adds a detector ("main:400"), measured from the next tick on. Raises
    // EUsageError with junction-sim's message for a refused one.
    void AddDetector(const std::string& name);
    // Records the plotted series after every tick that is a multiple of
    // every, from the next tick on. Raises std::invalid_argument for 0 and
    // when already recording with another period.
    void Record(std::uint64_t every);

    std::uint64_t Tick() const { return Model.CurrentTick(); }
    const TTrafficState& State() const { return Model.State(); }
    const TBoxTexts& Boxes() const { return Model.Boxes(); }
    bool LastTickFailed() const { return Model.Failed(); }
    const std::vector<TTickError>& Errors() const { return FailedTicks; }
    const std::vector<std::string>& DetectorNames() const { return Names; }
    const std::vector<TPassageRow>& Passages() const { return PassageRows; }
    const std::optional<TSeries>& Series() const { return Recorded; }
    // The frame after the last tick, as the window shows it.
    QImage Frame() const;

    // The command line the run was made with, and what was done to it since.
    const std::vector<std::string>& Arguments() const { return Args; }
    const std::vector<TRunAction>& Actions() const { return Done; }

private:
    void AfterTick();
    // Gives the run every measurement, in the order they came (for a copy).
    void Observe();

    std::vector<std::string> Args;
    sim::TRunOptions Options;
    TModelRun Model;
    std::vector<TTickError> FailedTicks;
    // The detectors, one measurement each, in the order they were added; the
    // road's figures for the series are the last when recorded.
    std::vector<std::string> Names;
    std::vector<std::unique_ptr<sim::TMeasurements>> Detectors;
    std::unique_ptr<sim::TMeasurements> Road;
    std::vector<TPassageRow> PassageRows;
    std::optional<TSeries> Recorded;
    std::vector<TRunAction> Done;
};

// An initial text that does not convert: what() is junction-sim's line
// ("--turn: 'x' is not a valid floating point value.").
class ESettingText : public std::runtime_error {
public:
    explicit ESettingText(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace junction::python
