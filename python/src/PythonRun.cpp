/*
 * Runs one traffic model tick by tick and keeps its measurements, its failures and a log of what
 * was done to it between ticks. Step advances the model, which has the measurements as observers,
 * and AfterTick then copies their figures into the passage rows and the plotted series. Road and
 * Recorded are set together by Record, and Flow has one column per detector, which Record and
 * AddDetector both keep up.
 */
#include "PythonRun.h"

#include "measure/Units.h"
#include "sim/outputs/PictureWriters.h"
#include "sim/runner/Runner.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace junction::python {

namespace {

constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

// The views point into args, so args must outlive the parse. An initial text that does not convert
// throws here, before the model is built from the options.
sim::TRunOptions ParseRunOptions(const std::vector<std::string>& args)
{
    const std::vector<std::string_view> views(args.begin(), args.end());
    sim::TRunOptions options = sim::ParseOptions(views);
    if (const auto error = sim::InitialTextError(options))
        throw ESettingText(*error);
    return options;
}

}  // namespace

TPythonRun::TPythonRun(const std::vector<std::string>& args)
    : Args(args), Options(ParseRunOptions(args)), Model(sim::RunSetup(Options))
{
    Model.ShowTime();
}

// The measurements are cloned, not shared, so each run goes on counting by itself from the same
// figures. Observe comes last because the copied model must be given the clones.
TPythonRun::TPythonRun(const TPythonRun& other)
    : Args(other.Args), Options(other.Options), Model(other.Model), FailedTicks(other.FailedTicks), Names(other.Names),
      PassageRows(other.PassageRows), Recorded(other.Recorded), Done(other.Done)
{
    for (const auto& detector : other.Detectors)
        Detectors.push_back(std::make_unique<sim::TMeasurements>(*detector));
    if (other.Road)
        Road = std::make_unique<sim::TMeasurements>(*other.Road);
    Observe();
}

void TPythonRun::Observe()
{
    // A copy of a run starts without observers.
    for (const auto& detector : Detectors)
        Model.AddObserver(*detector);
    if (Road)
        Model.AddObserver(*Road);
}

std::optional<TTickError> TPythonRun::Step(std::uint64_t ticks, bool strict)
{
    for (std::uint64_t i = 0; i < ticks; ++i) {
        if (!Model.Tick())
            FailedTicks.push_back({Model.CurrentTick(), Model.Error()});
        // A failed tick is measured too, before strict can end the loop, so the series keep their
        // row for it.
        AfterTick();
        if (strict && Model.Failed())
            return FailedTicks.back();
    }
    return std::nullopt;
}

void TPythonRun::AfterTick()
{
    const std::uint64_t tick = Model.CurrentTick();
    for (std::size_t i = 0; i < Detectors.size(); ++i)
        for (const sim::TDetectorPassage& row : Detectors[i]->TickPassages())
            PassageRows.push_back({i, row.Passage});
    // Passages are collected after every tick, the series only on multiples of the period: with
    // Every 10, ticks 10, 20 and 30 get a row. Record refuses 0, so the remainder is defined.
    if (!Recorded || tick % Recorded->Every != 0)
        return;
    const TCar& red = Model.State().Cars[1];
    const measure::TRoadFigures& road = Road->Road();
    Recorded->Tick.push_back(tick);
    Recorded->RedCarSpeedKmh.push_back(red.Kind > KindFree ? measure::Kmh(red.Speed) : Missing);
    Recorded->MeanSpeedKmh.push_back(std::isfinite(road.MeanSpeedKmh) ? road.MeanSpeedKmh : Missing);
    Recorded->CarsOnRoad.push_back(road.CarsOnRoad);
    Recorded->Queue.push_back(road.Queue);
    for (std::size_t i = 0; i < Detectors.size(); ++i)
        Recorded->Flow[i].push_back(Detectors[i]->Log(0).FlowAt(tick).value_or(Missing));
}

void TPythonRun::SetText(TBox box, std::string_view text)
{
    Model.Type(box, text);
    Done.push_back({TRunAction::TKind::Set, Tick(), box, std::string(text), 1});
}

void TPythonRun::AddDetector(const std::string& name)
{
    // The detector is read and placed as junction-sim reads --detector for
    // this field, with its messages.
    const sim::TRunOptions parsed = sim::ParseOptions(std::vector<std::string_view>{
        "--width", std::to_string(Options.Width), "--height", std::to_string(Options.Height), "--detector", name});
    Detectors.push_back(std::make_unique<sim::TMeasurements>(sim::DetectorOptions(parsed), false, Tick()));
    Names.push_back(name);
    // A detector added while recording gets NaN for the rows already there, so its column stays as
    // long as Tick: after three recorded ticks it starts with three NaN.
    if (Recorded)
        Recorded->Flow.emplace_back(Recorded->Tick.size(), Missing);
    Done.push_back({TRunAction::TKind::Detector, Tick(), TBox::Edit3, name, 1});
    Model.AddObserver(*Detectors.back());
}

void TPythonRun::Record(std::uint64_t every)
{
    if (every == 0)
        throw std::invalid_argument("every must be 1 or more");
    // Asking again for the same period changes nothing and is not logged as an action.
    if (Recorded) {
        if (Recorded->Every != every)
            throw std::invalid_argument("the run records every " + std::to_string(Recorded->Every) + " ticks already");
        return;
    }
    Road = std::make_unique<sim::TMeasurements>(std::vector<sim::TDetectorOption>{}, true, Tick());
    Recorded.emplace();
    Recorded->Every = every;
    Recorded->Flow.resize(Detectors.size());
    Done.push_back({TRunAction::TKind::Record, Tick(), TBox::Edit3, {}, every});
    Model.AddObserver(*Road);
}

QImage TPythonRun::Frame() const { return sim::WindowFrame(Model.State(), Model.Failed()); }

}  // namespace junction::python
