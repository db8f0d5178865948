/*
 * Builds, steps, copies and restores one simulation run for Python, around a model that does the
 * traffic steps itself. A step ticks the model, logs a failed tick, gathers what the measurement
 * objects hold for that tick, then appends trace rows if asked. Those objects are registered with
 * the model as observers, so the run must own them for as long as it ticks. Measurements can begin
 * at any tick, and each start is logged as an action. A run without measurements can be condensed
 * to a point, from which a second constructor resumes it.
 */
#include "PythonRun.h"

#include "measure/Units.h"
#include "run/TickBudget.h"
#include "render/FramePainter.h"
#include "measure/DetectorKeyStem.h"
#include "experiment/RunOptions.h"

#include <algorithm>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace junction::python {

namespace {

// Fills a series entry that has no figure, so the columns keep equal length.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

// Both constructors call this before building the model, so a refused option or unconvertible text
// throws before any run exists.
experiment::TRunOptions ParseRunOptions(const std::vector<std::string>& args)
{
    // The views point into args, which must outlive the parsing.
    const std::vector<std::string_view> views(args.begin(), args.end());
    experiment::TRunOptions options = experiment::ParseOptions(views);
    if (const auto error = experiment::InitialTextError(options))
        throw ESettingText(*error);
    return options;
}

// The run point of TModelRun that point describes: the clock goes on from
// the point's tick on the steady clock as it would have.
TRunPoint ModelPoint(const experiment::TRunOptions& options, const TPythonRunPoint& point)
{
    TRunPoint model;
    model.State = point.State;
    for (std::size_t box = 0; box < BoxCount; ++box)
        model.Boxes.SetText(static_cast<TBox>(box), point.Texts[box]);
    // The point carries the box texts but not the separator, so it comes from the options.
    model.Boxes.Separator = options.InitialBoxes.Separator;
    model.Clock = TRunClock(SystemTickClock(), options.TickMs);
    // The clock value is computed in 32 bits and wraps around. With ClockStart 1000, TickMs 10 and
    // tick 3 it is 1030.
    model.Clock.ContinueSteady(
        point.Tick, static_cast<std::uint32_t>(options.ClockStart
                                               + static_cast<std::uint32_t>(point.Tick) * options.TickMs));
    model.Driver.Plan(point.Planned);
    for (const TIntervention& intervention : point.Interventions)
        model.Driver.Interventions().Add(intervention);
    // The timeline is rebuilt in order: start texts, first read, then the changes.
    model.Timeline.Start(point.TimelineStarts);
    // A FirstRead of 0 means that no read has happened yet. Otherwise the first read is replayed
    // with the box's own start text, so it brings in no new text.
    if (point.FirstRead > 0)
        model.Timeline.Read(point.FirstRead, SettingBoxes[0], point.TimelineStarts[0]);
    for (const TTypedText& change : point.TimelineChanges)
        model.Timeline.Read(change.Tick, change.Box, change.Text);
    model.Tick = point.Tick;
    model.Completed = point.Completed;
    model.Failed = point.Failed;
    return model;
}

}  // namespace

// Options is declared before Model and so is initialised first, which RunSetup(Options) relies on.
TPythonRun::TPythonRun(const std::vector<std::string>& args)
    : Args(args), Options(ParseRunOptions(args)), Model(experiment::RunSetup(Options))
{
    Model.ShowTime();
    PlaceOptionDetectors();
    if (!Options.Interventions.empty()) {
        NoteLog.Watching = true;
        Model.AddObserver(NoteLog);
    }
}

// No option detectors are placed here: Point gives nothing for a run that has detectors, so the
// args of a point name none.
TPythonRun::TPythonRun(const std::vector<std::string>& args, const TPythonRunPoint& point)
    : Args(args), Options(ParseRunOptions(args)),
      Model(TModelRun::Resume(experiment::RunSetup(Options), ModelPoint(Options, point))), FailedTicks(point.Errors)
{
    NoteLog.Lines = point.Notes;
    if (!point.Interventions.empty()) {
        NoteLog.Watching = true;
        Model.AddObserver(NoteLog);
    }
}

TPythonRun::TPythonRun(const TPythonRun& other)
    : Args(other.Args), Options(other.Options), Model(other.Model), FailedTicks(other.FailedTicks), Names(other.Names),
      Stems(other.Stems), PassageRows(other.PassageRows), Recorded(other.Recorded), Done(other.Done),
      NoteLog(other.NoteLog)
{
    // Each measurement is cloned, so that the copy and the original go on counting separately.
    for (const auto& detector : other.Detectors)
        Detectors.push_back(std::make_unique<measure::TMeasurements>(*detector));
    if (other.Road)
        Road = std::make_unique<measure::TMeasurements>(*other.Road);
    // Must follow the cloning, since it registers the copy's own objects.
    Observe();
}

void TPythonRun::PlaceOptionDetectors()
{
    // The detectors of a scenario (or of --detector) count from show time.
    for (const std::string& name : Options.DetectorNames)
        AddDetector(name);
}

void TPythonRun::Observe()
{
    // A copy of a run starts without observers.
    for (const auto& detector : Detectors)
        Model.AddObserver(*detector);
    if (Road)
        Model.AddObserver(*Road);
    if (NoteLog.Watching)
        Model.AddObserver(NoteLog);
}

namespace {

// A long trace fills hundreds of megabytes of fresh memory, whose page faults
// cost more than writing the rows: where the kernel has transparent huge
// pages on request, the block asks for them (a hint; nothing changes where
// it is refused).
void AskForHugePages([[maybe_unused]] char* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t Huge = std::size_t(2) << 20;
    // A block of at least two huge pages holds a whole aligned one wherever it starts.
    if (bytes < 2 * Huge)
        return;
    // The start is rounded up and the end down, so the advice stays inside the block. A 5 MiB
    // block at address 3 MiB gives the range from 4 to 8 MiB, two huge pages.
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(Huge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace

// Capacity at least doubles on growth, which keeps repeated appends cheap: with 90 of 100 rows
// used, asking for 20 more gives 200. The returned pointer holds until the next growth, and the
// rows count only once Added is called.
char* TTraceRows::Reserve(std::size_t rows)
{
    if (Count + rows > Capacity) {
        const std::size_t capacity = std::max(Capacity * 2, Count + rows);
        // The result goes into a separate variable because a failed realloc leaves the old block
        // allocated, and Data must still own it for the destructor.
        void* grown = std::realloc(Data, capacity * TraceRowBytes);
        if (grown == nullptr)
            throw std::bad_alloc();
        Data = static_cast<char*>(grown);
        Capacity = capacity;
        AskForHugePages(Data, Capacity * TraceRowBytes);
    }
    return Data + Count * TraceRowBytes;
}

char* TTraceRows::Release()
{
    // A block reserved but left without rows stays in Data, and the destructor frees it.
    if (Count == 0)
        return nullptr;
    // If shrinking fails, the larger block is still valid and is handed over as it is.
    if (void* shrunk = std::realloc(Data, Count * TraceRowBytes))
        Data = static_cast<char*>(shrunk);
    char* data = std::exchange(Data, nullptr);
    // With Data null and both counts zero, the object can be filled afresh.
    Count = Capacity = 0;
    return data;
}

namespace {

// Appends the occupied slots of state after tick to trace.
void TraceTick(TTraceRows& trace, std::uint64_t tick, const TTrafficState& state)
{
    // Room for every slot is reserved once, so the loop writes without checks; only the rows
    // written are then counted.
    char* row = trace.Reserve(CarSlots);
    std::size_t rows = 0;
    // Slots are numbered from 1, so entry 0 of Cars is left out of the trace.
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        // A row is packed: the tick at byte 0, five 4-byte integers from 8 to 27, Pos at 28, Speed
        // at 36 and Leader at 44, which ends at 48, TraceRowBytes. The copies go through memcpy
        // because Pos and Speed fall on unaligned offsets.
        const std::int32_t ints[5] = {slot, car.Number, car.Kind, car.X, car.Y};
        std::memcpy(row, &tick, 8);
        std::memcpy(row + 8, ints, sizeof ints);
        std::memcpy(row + 28, &car.Pos, 8);
        std::memcpy(row + 36, &car.Speed, 8);
        std::memcpy(row + 44, &car.Leader, 4);
        row += TraceRowBytes;
        ++rows;
    }
    trace.Added(rows);
}

}  // namespace

// The callback returns false to end the step, which happens only when strict is set and the tick
// failed. Without strict, failures are logged and the ticks go on.
TStepOutcome TPythonRun::Step(std::uint64_t ticks, bool strict, TTraceRows* trace,
                              const std::function<bool()>& interrupted, std::uint64_t checkEvery)
{
    const TTickBudget budget{.Ticks = ticks, .CheckEvery = checkEvery};
    const TBudgetOutcome ran = RunWithinBudget(
        budget,
        [&] {
            if (!Model.Tick())
                FailedTicks.push_back({Model.CurrentTick(), Model.Error()});
            // Failed ticks are measured and traced too, including the one that ends a strict step.
            AfterTick();
            if (trace != nullptr)
                TraceTick(*trace, Model.CurrentTick(), Model.State());
            return !(strict && Model.Failed());
        },
        SteadyBudgetClock(), interrupted);
    TStepOutcome outcome;
    // The tick that ended the step is the last one run, so its error is the newest entry.
    if (ran.Stop == EBudgetStop::TickFailed)
        outcome.Failure = FailedTicks.back();
    outcome.Interrupted = ran.Stop == EBudgetStop::Interrupted;
    return outcome;
}

void TPythonRun::AfterTick()
{
    const std::uint64_t tick = Model.CurrentTick();
    // Passages are collected on every tick, whether or not a series is recorded.
    for (std::size_t i = 0; i < Detectors.size(); ++i)
        for (const measure::TDetectorPassage& row : Detectors[i]->TickPassages())
            PassageRows.push_back({i, row.Passage});
    // Sampling follows the tick number, not the start of recording: with Every 5 begun at tick 7,
    // the first entry is tick 10.
    if (!Recorded || tick % Recorded->Every != 0)
        return;
    const TCar& red = Model.State().Cars[1];
    const measure::TRoadFigures& road = Road->Road();
    Recorded->Tick.push_back(tick);
    Recorded->RedCarSpeedKmh.push_back(red.Kind > KindFree ? measure::Kmh(red.Speed) : Missing);
    Recorded->MeanSpeedKmh.push_back(std::isfinite(road.MeanSpeedKmh) ? road.MeanSpeedKmh : Missing);
    Recorded->CarsOnRoad.push_back(road.CarsOnRoad);
    Recorded->Queue.push_back(road.Queue);
    // Each measurement object holds one detector, hence Log(0). Flow must have one column per
    // detector, in the same order.
    for (std::size_t i = 0; i < Detectors.size(); ++i)
        Recorded->Flow[i].push_back(Detectors[i]->Log(0).FlowAt(tick).value_or(Missing));
}

void TPythonRun::SetText(TBox box, std::string_view text) { Model.Type(box, text); }

void TPythonRun::Intervene(const TIntervention& intervention)
{
    if (intervention.Tick <= Tick())
        throw std::invalid_argument("tick must be after the current tick, " + std::to_string(Tick()));
    Model.Intervene(intervention);
    // The flag keeps the log from being registered twice, which would enter each note twice.
    if (!NoteLog.Watching) {
        NoteLog.Watching = true;
        Model.AddObserver(NoteLog);
    }
}

// Parsing comes before any change to the run, so a refused name leaves it as it was. Detectors,
// Names and Stems grow together and share one index.
void TPythonRun::AddDetector(const std::string& name)
{
    // The detector is read and placed as junction-sim reads --detector for
    // this field, with its messages.
    const experiment::TRunOptions parsed = experiment::ParseOptions(std::vector<std::string_view>{
        "--width", std::to_string(Options.Width), "--height", std::to_string(Options.Height), "--detector", name});
    const std::vector<measure::TNamedDetector> detector = experiment::DetectorOptions(parsed);
    // The object lives on the heap, so the address the model observes survives growth of the
    // vector.
    Detectors.push_back(std::make_unique<measure::TMeasurements>(detector, false, Tick()));
    Names.push_back(name);
    Stems.push_back(measure::DetectorKeyStem(detector.at(0).Place));
    // A detector added after three recorded ticks starts with three NaN entries, which keeps its
    // column level with Tick.
    if (Recorded)
        Recorded->Flow.emplace_back(Recorded->Tick.size(), Missing);
    Done.push_back({TRunAction::TKind::Detector, Tick(), name, 1});
    Model.AddObserver(*Detectors.back());
}

void TPythonRun::Record(std::uint64_t every)
{
    if (every == 0)
        throw std::invalid_argument("every must be 1 or more");
    // Asking again for the same period does nothing; another period is refused, since the series
    // has a single Every.
    if (Recorded) {
        if (Recorded->Every != every)
            throw std::invalid_argument("the run records every " + std::to_string(Recorded->Every) + " ticks already");
        return;
    }
    // Road must exist whenever Recorded does, because AfterTick reads it without a check.
    Road = std::make_unique<measure::TMeasurements>(std::vector<measure::TNamedDetector>{}, true, Tick());
    Recorded.emplace();
    Recorded->Every = every;
    Recorded->Flow.resize(Detectors.size());
    Done.push_back({TRunAction::TKind::Record, Tick(), {}, every});
    Model.AddObserver(*Road);
}

std::vector<TIntervention> TPythonRun::PendingInterventions() const
{
    std::vector<TIntervention> pending;
    for (const TIntervention& intervention : Model.Interventions().List())
        if (intervention.Tick > Tick())
            pending.push_back(intervention);
    return pending;
}

std::vector<TTypedText> TPythonRun::PendingTexts() const
{
    const auto& planned = Model.Driver().Planned();
    // NextPlanned is the index of the first text not yet typed, so the copy leaves out those
    // before it.
    return {planned.begin() + static_cast<std::ptrdiff_t>(Model.Driver().NextPlanned()), planned.end()};
}

// An intervention at tick 10 with Ticks 5 covers ticks 10 to 14. At tick 13 the count is 4, below
// 5, so there is no point; at tick 14 it is 5 and a point can be made.
std::optional<TPythonRunPoint> TPythonRun::Point() const
{
    if (!Detectors.empty() || Recorded)
        return std::nullopt;
    // An intervention that has begun and not ended holds its car or has let
    // it go, which the plan alone knows; one that has ended acts no more.
    for (const TIntervention& intervention : Model.Interventions().List())
        if (intervention.Tick <= Tick() && Tick() - intervention.Tick + 1 < intervention.Ticks)
            return std::nullopt;
    TPythonRunPoint point;
    point.State = Model.State();
    for (std::size_t box = 0; box < BoxCount; ++box)
        point.Texts[box] = Model.Boxes()[static_cast<TBox>(box)];
    // With 100 ticks run and 2 failed, Completed is 98.
    point.Tick = Tick();
    // Completed ticks: the ticks run less the failed ones, as TModelRun counts them.
    point.Completed = Tick() - FailedTicks.size();
    point.Failed = Model.Failed();
    const TSettingsTimeline& timeline = Model.Timeline();
    // The starts are stored in SettingBoxes order, which ModelPoint relies on when it pairs entry
    // 0 with SettingBoxes[0].
    for (std::size_t i = 0; i < point.TimelineStarts.size(); ++i)
        point.TimelineStarts[i] = timeline.StartText(SettingBoxes[i]);
    point.FirstRead = timeline.FirstReadTick();
    point.TimelineChanges = timeline.Changes();
    point.Planned = PendingTexts();
    point.Interventions = Model.Interventions().List();
    point.Errors = FailedTicks;
    point.Notes = NoteLog.Lines;
    return point;
}

QImage TPythonRun::Frame() const { return WindowFrame(Model.State(), Model.Failed()); }

}  // namespace junction::python
