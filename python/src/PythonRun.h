#pragma once

#include "measure/Measurements.h"
#include "run/ModelRun.h"
#include "experiment/RunOptions.h"

#include <QImage>

#include <array>
#include <cstdlib>
#include <atomic>
#include <cstdint>
#include <functional>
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

// Ticks a long step runs between two looks from outside (see
// TPythonRun::Step): some 10 ms of ticks.
inline constexpr std::uint64_t TicksPerLook = 4096;

// How a step of a run ended.
struct TStepOutcome {
    std::optional<TTickError> Failure;  // strict: the failed tick that ended it
    bool Interrupted = false;           // the interruption said stop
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

// What was done to a run's measurements between its ticks, in order, so
// that a run measured from a later tick can be made again: detectors placed
// and the recording started.
struct TRunAction {
    enum class TKind { Detector, Record };
    TKind Kind = TKind::Detector;
    std::uint64_t Tick = 0;   // the ticks run when it was done
    std::string Text;         // Detector: the detector as given
    std::uint64_t Every = 1;  // Record: every how many ticks
};

// A car of the trace: a tick and the car's slot and fields, as junction-sim's
// --trace writes a row. Packed as the module's numpy rows are.
inline constexpr std::size_t TraceRowBytes = 48;

// Trace rows in one block of memory from malloc, grown by realloc (which
// moves the pages of a large block without copying them); Release hands the
// block to its new owner, who frees it with std::free.
class TTraceRows {
public:
    TTraceRows() = default;
    TTraceRows(const TTraceRows&) = delete;
    TTraceRows& operator=(const TTraceRows&) = delete;
    ~TTraceRows() { std::free(Data); }

    // Room for rows more rows. Raises std::bad_alloc when there is none.
    char* Reserve(std::size_t rows);
    void Added(std::size_t rows) { Count += rows; }
    std::size_t Rows() const { return Count; }
    // The block, shrunk to the rows; null for none. The rows are the caller's.
    char* Release();

private:
    char* Data = nullptr;
    std::size_t Count = 0;
    std::size_t Capacity = 0;
};

// Where a run stands, all that it needs to go on tick for tick as it would
// have: what a pickle holds of a run that measures nothing (see
// TPythonRun::Point). Its size is that of the run's settings timeline, not
// of its ticks or of the texts typed that no read saw.
struct TPythonRunPoint {
    TTrafficState State{};
    std::array<std::string, BoxCount> Texts;  // every box's text as it stands
    std::uint64_t Tick = 0;
    std::uint64_t Completed = 0;  // ticks completed from show time
    bool Failed = false;          // the current tick failed
    std::array<std::string, 5> TimelineStarts;
    std::uint64_t FirstRead = 0;
    std::vector<TTypedText> TimelineChanges;
    std::vector<TTypedText> Planned;             // typed texts still to come
    std::vector<TIntervention> Interventions;    // all of the run's, none of them holding a car
    std::vector<TTickError> Errors;
    std::vector<std::string> Notes;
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
    // The run of args that goes on from point (see Point).
    TPythonRun(const std::vector<std::string>& args, const TPythonRunPoint& point);
    // An independent run in the same state, with the same future.
    TPythonRun(const TPythonRun& other);
    TPythonRun& operator=(const TPythonRun&) = delete;

    // Runs ticks ticks (the run layer's RunWithinBudget). With strict, stops
    // after the first failed tick and gives its error. With trace, appends
    // every tick's occupied slots to it, a row each. Every checkEvery ticks,
    // but not after the last, asks interrupted (when given) whether to stop,
    // and stops there when it says so.
    TStepOutcome Step(std::uint64_t ticks, bool strict, TTraceRows* trace = nullptr,
                      const std::function<bool()>& interrupted = {}, std::uint64_t checkEvery = TicksPerLook);

    // The text goes into the settings box as if typed, for the next tick.
    void SetText(TBox box, std::string_view text);
    // Texts typed just before later ticks, added to what is planned.
    void Plan(const std::vector<TTypedText>& texts) { Model.Plan(texts); }
    // Adds a detector ("main:400"), measured from the next tick on. Raises
    // EUsageError with junction-sim's message for a refused one.
    void AddDetector(const std::string& name);
    // A car made to drive at a speed (see TIntervention), from a tick after
    // the current one. Raises std::invalid_argument for an earlier tick.
    void Intervene(const TIntervention& intervention);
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
    // The stems of the detectors' columns ("detector_main_400"), as a sweep's runs name them.
    const std::vector<std::string>& DetectorStems() const { return Stems; }
    // What the interventions found so far ("tick N: car C is not on the road"), in order.
    const std::vector<std::string>& Notes() const { return NoteLog.Lines; }
    // The ticks junction-sim runs of the same options: the scenario's, or
    // --ticks, else its default.
    std::uint64_t PlannedTicks() const { return Options.Ticks; }
    const std::vector<TPassageRow>& Passages() const { return PassageRows; }
    const std::optional<TSeries>& Series() const { return Recorded; }
    // The frame after the last tick, as the window shows it.
    QImage Frame() const;

    // The command line the run was made with, and what was done to its
    // measurements since.
    const std::vector<std::string>& Arguments() const { return Args; }
    const experiment::TRunOptions& RunOptions() const { return Options; }
    const std::vector<TRunAction>& Actions() const { return Done; }
    // junction-sim's arguments that replay the run's traffic up to the current tick.
    std::vector<std::string> ReplayArguments() const { return Model.SimCommandArguments(); }
    // Where the run stands, when it measures nothing (no detector, no series)
    // and holds no car with an intervention that has begun: then
    // TPythonRun(Arguments(), *Point()) goes on as this run does. Else none.
    std::optional<TPythonRunPoint> Point() const;
    // Interventions that begin after the current tick, and typed texts still planned.
    std::vector<TIntervention> PendingInterventions() const;
    std::vector<TTypedText> PendingTexts() const;

private:
    // What the interventions found, tick by tick.
    struct TNoteLog final : TTickObserver {
        std::vector<std::string> Lines;
        bool Watching = false;
        void AfterTick(const TTickView& view) override
        {
            if (view.Notes != nullptr)
                Lines.insert(Lines.end(), view.Notes->begin(), view.Notes->end());
        }
    };

    void AfterTick();
    void PlaceOptionDetectors();
    // Gives the run every measurement, in the order they came (for a copy).
    void Observe();

    std::vector<std::string> Args;
    experiment::TRunOptions Options;
    TModelRun Model;
    std::vector<TTickError> FailedTicks;
    // The detectors, one measurement each, in the order they were added; the
    // road's figures for the series are the last when recorded.
    std::vector<std::string> Names;
    std::vector<std::string> Stems;
    std::vector<std::unique_ptr<measure::TMeasurements>> Detectors;
    std::unique_ptr<measure::TMeasurements> Road;
    std::vector<TPassageRow> PassageRows;
    std::optional<TSeries> Recorded;
    std::vector<TRunAction> Done;
    TNoteLog NoteLog;
};

// An initial text that does not convert: what() is junction-sim's line
// ("--turn: 'x' is not a valid floating point value.").
class ESettingText : public std::runtime_error {
public:
    explicit ESettingText(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace junction::python
