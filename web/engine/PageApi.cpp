// The page's interface to the engine, through embind: one run (TPageRun) and
// what the page shows of it, as typed values: value objects (plain
// JavaScript objects of the fields named below), arrays of them, enums, and
// null where a value is absent. web/src/engine.ts declares the same for
// TypeScript; the tests check the two agree. Boxes are numbered as TBox
// (0 Edit1 ... 7 Edit9); ticks are JavaScript numbers (exact up to 2^53);
// texts UTF-8.

#include "PageRun.h"

#include "run/SettingNames.h"
#include "run/SimCommand.h"
#include "run/TickBudget.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"

#include "render/CarTracks.h"
#include "run/DescriptionError.h"
#include "run/Intervention.h"
#include "run/Message.h"
#include "run/RunScenario.h"
#include "run/ScenarioFile.h"
#include "run/SettingTexts.h"
#include "measure/CarFigures.h"
#include "measure/Detector.h"
#include "run/ErrorReportPolicy.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace junction::web {

namespace {

// Values of a car in the array that cars() returns, per slot 1..30.
constexpr int CarFields = 7;  // X, Y, Kind, Number, Leader, Speed, Pos

const char* RuleName(TSpeedRule rule)
{
    switch (rule) {
    case TSpeedRule::FreeAcceleration: return "free acceleration";
    case TSpeedRule::FollowBlend: return "follow blend";
    case TSpeedRule::LeaderClamp: return "held to the leader's speed";
    case TSpeedRule::JunctionBraking: return "junction braking";
    case TSpeedRule::TurnRelease: return "released by a turning leader";
    case TSpeedRule::None: break;
    }
    return "none in this tick";
}

const char* LeavingName(measure::TLeaving how)
{
    switch (how) {
    case measure::TLeaving::RightEdge: return "at the right edge";
    case measure::TLeaving::Branch: return "at the end of the branch road";
    case measure::TLeaving::Backwards: return "backwards, behind the entry";
    case measure::TLeaving::OnRoad: break;
    }
    return "on the road";
}

TBox BoxOf(int box) { return static_cast<TBox>(box); }

template <typename T>
emscripten::val Nullable(const std::optional<T>& value)
{
    return value ? emscripten::val(*value) : emscripten::val::null();
}

// A JavaScript array of the values.
template <typename Range>
emscripten::val ArrayOf(const Range& values)
{
    emscripten::val array = emscripten::val::array();
    for (const auto& value : values)
        array.call<void>("push", emscripten::val(value));
    return array;
}

// A message of the engine's kinds (run/Message.h) as the page is handed it,
// to word in its language: the kind's name and the arguments, each a text
// (its control characters written out, as the English writes them) or a
// message.
struct TPageMessage {
    std::string kind;
    emscripten::val args = emscripten::val::array();
};

emscripten::val MessageValue(const TMessage& message)
{
    TPageMessage value;
    value.kind = std::string(MessageKindText(message.Kind).Name);
    for (const TMessageArg& arg : message.Args)
        value.args.call<void>("push", arg.Message ? MessageValue(*arg.Message) : emscripten::val(OneLine(arg.Text)));
    return emscripten::val(value);
}

emscripten::val MessageValue(const EDescriptionError& error)
{
    return MessageValue(error.Message() ? *error.Message() : Message(TMessageKind::Text, {error.what()}));
}

struct TPageMessageKind {
    std::string kind;
    std::string english;
};

// The message of a failure from its error box's text: the box adds a full
// stop after a message whose last character sorts after '.', and only then.
std::string MessageOf(const std::string& errorText)
{
    if (!errorText.empty() && errorText.back() == '.') {
        const std::string message = errorText.substr(0, errorText.size() - 1);
        if (ErrorBoxText(message) == errorText)
            return message;
    }
    return errorText;
}

}  // namespace

// Every field of a traffic state but the cars.
struct TPageCounters {
    int FieldW = 0, FieldH = 0, JunctionX = 0, RoadY = 0;
    double MinSpeed = 0, MaxSpeed = 0, TurnPercent = 0;
    int MinInterval = 0, MinGroup = 0, CarCount = 0, GroupLeft = 0, ReadTick = 0;
    double LastEntryTime = 0, TurnSeed = 0;
};

enum class TPageCarKind { Through, Turning };
enum class TPageRoad { Main, Branch };

// A car's panel (measure/CarFigures), null fields where a figure is absent.
struct TPageCarPanel {
    int slot = 0;
    int number = 0;
    TPageCarKind kind = TPageCarKind::Through;
    double speedKmh = 0, pos = 0;
    int x = 0, y = 0, leaderSlot = 0;
    emscripten::val leaderNumber = emscripten::val::null();
    emscripten::val gapMetres = emscripten::val::null();
    emscripten::val secondsOnRoad = emscripten::val::null();
    bool enteredBeforeRecord = false;
    emscripten::val rule = emscripten::val::null();  // the rule's words
    emscripten::val left = emscripten::val::null();  // how it left, in words
};

struct TPageDetector {
    int id = 0;
    std::string name;
    TPageRoad road = TPageRoad::Main;
    double at = 0, passed = 0;
    emscripten::val flowPerHour = emscripten::val::null();
    emscripten::val meanSpeedKmh = emscripten::val::null();
    emscripten::val meanHeadwaySeconds = emscripten::val::null();
    double spanSeconds = 0;
};

struct TPageSettingName {
    int box = 0;
    std::string option, key, label, text;
};

struct TPageVerdict {
    bool show = false;
    emscripten::val box = emscripten::val::null();
};

struct TPageTypedText {
    double tick = 0;
    int box = 0;
    std::string text;
};

struct TPageIntervention {
    double tick = 1;
    int car = 1;
    double kmh = 0;
    double ticks = 1;
};

// A car's line in the space-time diagram: its Pos after every tick from
// firstTick on, and the stretches an intervention held it, [first, last]
// tick pairs.
struct TPageTrack {
    int number = 0;
    TTrackRole role = TTrackRole::Through;
    double firstTick = 0;
    emscripten::val pos = emscripten::val::null();   // Float32Array
    emscripten::val held = emscripten::val::null();  // number[]
};

// What opening a scenario gave: why it was refused (a message; null when it
// opened), the run's length where the file gives one, and its description.
struct TPageOpened {
    emscripten::val error = emscripten::val::null();
    emscripten::val ticks = emscripten::val::null();
    std::string description;
};

// What Compare sets side by side, as of the tick shown.
struct TPageFigures {
    double tick = 0;
    int carCount = 0;  // cars that entered since show time
    int carsOnRoad = 0;
    double meanSpeedKmh = 0;  // NaN on an empty road
    int queue = 0;
    std::string carsPerHour;  // "car per hour" as the box shows it
};

namespace {

// The page's intervention as the run layer's, or what is wrong with it.
std::optional<TIntervention> InterventionOf(const TPageIntervention& value, std::optional<TMessage>& error)
{
    const auto whole = [](double v, double max) { return v >= 1 && v <= max && std::floor(v) == v; };
    if (!whole(value.tick, static_cast<double>(MaxInterventionTick))) {
        error = Message(TMessageKind::BadInterventionTick);
        return std::nullopt;
    }
    if (value.car < 1) {
        error = Message(TMessageKind::BadInterventionCar);
        return std::nullopt;
    }
    if (!(value.kmh >= 0) || !std::isfinite(value.kmh)) {
        error = Message(TMessageKind::BadInterventionSpeed);
        return std::nullopt;
    }
    if (!whole(value.ticks, static_cast<double>(MaxInterventionTicks))) {
        error = Message(TMessageKind::BadInterventionTicks);
        return std::nullopt;
    }
    return TIntervention{static_cast<std::uint64_t>(value.tick), value.car, value.kmh,
                         static_cast<std::uint64_t>(value.ticks)};
}

TPageIntervention PageIntervention(const TIntervention& item)
{
    return {static_cast<double>(item.Tick), item.Car, item.Kmh, static_cast<double>(item.Ticks)};
}

}  // namespace

class TPageApi {
public:
    TPageApi() = default;
    // Compare's twin: the run of other from the tick it shows, with the
    // same past and its own future, detectors and marks.
    explicit TPageApi(const TPageApi& other) : Run(other.Run), Reports(other.Reports) {}

    void Restart(double seed) { Run.Restart(static_cast<std::uint32_t>(seed)); }
    std::string Text(int box) const { return Run.Text(BoxOf(box)); }
    void SetText(int box, const std::string& text) { Run.Type(BoxOf(box), text); }
    void SetDecimalSeparator(const std::string& separator) { Run.SetDecimalSeparator(separator); }
    std::string DecimalSeparator() const { return Run.DecimalSeparator(); }

    // Runs the tick after the one shown; returns its error box's text, or ""
    // when it went well.
    std::string Tick() { return Run.Tick(); }

    // Runs up to count ticks, or until budgetMs have passed (checked every few
    // ticks), ending after a tick that failed. Returns the ticks run.
    double RunTicks(double count, double budgetMs)
    {
        TTickBudget budget;
        budget.Ticks = !(count > 0) ? 0 : count >= 1.8e19 ? budget.Ticks : static_cast<std::uint64_t>(std::ceil(count));
        if (budgetMs > 0)
            budget.Time = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::duration<double, std::milli>(budgetMs));
        budget.CheckEvery = 64;
        return static_cast<double>(RunWithinBudget(budget, [this] { return Run.Tick().empty(); }).Ticks);
    }

    bool ShowTick(double tick) { return tick >= 0 && Run.ShowTick(static_cast<std::uint64_t>(tick)); }
    double ShownTick() const { return static_cast<double>(Run.ShownTick()); }
    double FirstTick() const { return static_cast<double>(Run.FirstTick()); }
    double LastTick() const { return static_cast<double>(Run.LastTick()); }
    double Seed() const { return Run.Seed(); }
    std::string Failure() const { return Run.Failure(); }

    // The display texts after the tick shown: 0 "car number", 1 "red car
    // speed", 2 "car per hour".
    std::string Display(int which) const
    {
        static constexpr TBox Displays[] = {TBox::Edit1, TBox::Edit2, TBox::Edit9};
        return Run.Text(Displays[which]);
    }

    // Slots 1..30 of the state shown, CarFields values each.
    emscripten::val Cars()
    {
        const TTrafficState& state = Run.State();
        CarValues.resize(static_cast<std::size_t>(CarSlots * CarFields));
        for (int i = 1; i <= CarSlots; ++i) {
            const TCar& car = state.Cars[static_cast<std::size_t>(i)];
            double* v = &CarValues[static_cast<std::size_t>((i - 1) * CarFields)];
            v[0] = car.X;
            v[1] = car.Y;
            v[2] = car.Kind;
            v[3] = car.Number;
            v[4] = car.Leader;
            v[5] = car.Speed;
            v[6] = car.Pos;
        }
        return emscripten::val(emscripten::typed_memory_view(CarValues.size(), CarValues.data()));
    }

    // Every field of the state shown but the cars.
    TPageCounters Counters() const
    {
        const TTrafficState& s = Run.State();
        return {s.FieldW,      s.FieldH,        s.JunctionX,  s.RoadY,    s.MinSpeed,
                s.MaxSpeed,    s.TurnPercent,   s.MinInterval, s.MinGroup, s.CarCount,
                s.GroupLeft,   s.ReadTick,      static_cast<double>(s.LastEntryTime),
                static_cast<double>(s.TurnSeed)};
    }

    // The message a settings read would raise for text in box, "" when it
    // converts; for the marks beside the boxes.
    std::string CheckText(int box, const std::string& text) const
    {
        return CheckSetting(BoxOf(box), text, Run.DecimalSeparator()).Message;
    }

    int CarAt(int x, int y) const { return measure::CarAtPoint(Run.State(), x, y); }

    // The car panel of the car of number last seen in slot, as of the tick
    // shown; null when it is gone from the record.
    emscripten::val CarPanel(int slot, int number) const
    {
        const auto figures = measure::CarFiguresOf(Run.State(), Run.Record(), slot, number, Run.ShownTick());
        if (!figures)
            return emscripten::val::null();
        TPageCarPanel panel;
        panel.slot = figures->Slot;
        panel.number = figures->Car.Number;
        panel.kind = figures->Car.Kind == KindTurning ? TPageCarKind::Turning : TPageCarKind::Through;
        panel.speedKmh = figures->SpeedKmh;
        panel.pos = figures->Car.Pos;
        panel.x = figures->Car.X;
        panel.y = figures->Car.Y;
        panel.leaderSlot = figures->LeaderSlot;
        panel.leaderNumber = Nullable(figures->LeaderNumber);
        panel.gapMetres = Nullable(figures->GapMetres);
        panel.secondsOnRoad = Nullable(figures->SecondsOnRoad);
        panel.enteredBeforeRecord = figures->EnteredBeforeRecord;
        if (figures->Rule)
            panel.rule = emscripten::val(std::string(RuleName(*figures->Rule)));
        if (figures->Fate)
            panel.left = emscripten::val(std::string(LeavingName(figures->Fate->How)));
        return emscripten::val(panel);
    }

    // Places a detector ("main:D" or "branch:D") from the tick shown on;
    // returns null, or a message of why it cannot stand there.
    emscripten::val AddDetector(const std::string& text)
    {
        const auto place = measure::ParseDetectorPlace(text);
        if (!place)
            return MessageValue(Message(TMessageKind::NotADetectorPlace, {text}));
        const TTrafficState& s = Run.State();
        if (const auto problem = measure::PlaceProblem(*place, s.FieldW, s.JunctionX))
            return MessageValue(*problem);
        Run.Record().AddDetector(*place);
        return emscripten::val::null();
    }
    bool RemoveDetector(int id) { return Run.Record().RemoveDetector(id); }

    // The detectors with their figures as of the tick shown.
    emscripten::val Detectors() const
    {
        std::vector<TPageDetector> list;
        for (const auto& placed : Run.Record().Detectors()) {
            const std::uint64_t tick = std::max(Run.ShownTick(), placed->Log.PlacedTick());
            const measure::TDetectorFigures figures = placed->Log.FiguresAt(tick);
            const auto finite = [](std::optional<double> v) {
                return v && std::isfinite(*v) ? emscripten::val(*v) : emscripten::val::null();
            };
            TPageDetector d;
            d.id = placed->Id;
            d.name = measure::DetectorName(placed->Log.Place());
            d.road = placed->Log.Place().Road == measure::TRoad::Main ? TPageRoad::Main : TPageRoad::Branch;
            d.at = placed->Log.Place().At;
            d.passed = static_cast<double>(figures.Passed);
            d.flowPerHour = finite(figures.FlowPerHour);
            d.meanSpeedKmh = finite(figures.MeanSpeedKmh);
            d.meanHeadwaySeconds = finite(figures.MeanHeadwaySeconds);
            d.spanSeconds = figures.SpanSeconds;
            list.push_back(std::move(d));
        }
        return ArrayOf(list);
    }

    // One series of the plots for the ticks from..to that the record holds:
    // 0 red car speed (km/h, NaN while slot 1 is free), 1 mean speed (km/h),
    // 2 cars on the road, 3 queue before the junction.
    emscripten::val Series(int which, double from, double to)
    {
        const auto& record = Run.Record();
        SeriesValues.clear();
        if (record.HasTicks()) {
            const std::uint64_t first = std::max<std::uint64_t>(record.FirstTick(), static_cast<std::uint64_t>(from));
            const std::uint64_t last = std::min<std::uint64_t>(record.LastTick(), static_cast<std::uint64_t>(to));
            for (std::uint64_t t = first; t <= last && first <= last; ++t) {
                const measure::TTickSample& sample = record.At(t);
                double value = 0.0;
                switch (which) {
                case 0:
                    value = sample.Slots[0].Number != 0 ? static_cast<double>(sample.Slots[0].Speed) * KmhPerPixelTick
                                                        : std::nan("");
                    break;
                case 1: value = sample.Road.MeanSpeedKmh; break;
                case 2: value = sample.Road.CarsOnRoad; break;
                default: value = sample.Road.Queue; break;
                }
                SeriesValues.push_back(value);
            }
        }
        return emscripten::val(emscripten::typed_memory_view(SeriesValues.size(), SeriesValues.data()));
    }

    // The fundamental diagram's points of the record up to the tick shown:
    // density (vehicles/km) and flow (vehicles/h), two values a point.
    emscripten::val Fundamental()
    {
        const auto& record = Run.Record();
        SeriesValues.clear();
        if (record.HasTicks()) {
            std::vector<measure::TFundamentalPoint> points;
            record.FundamentalPointsOf(record.FirstTick(), std::min(record.LastTick(), Run.ShownTick()), points);
            for (const auto& point : points) {
                SeriesValues.push_back(point.DensityPerKm);
                SeriesValues.push_back(point.FlowPerHour);
            }
        }
        return emscripten::val(emscripten::typed_memory_view(SeriesValues.size(), SeriesValues.data()));
    }

    // The junction-sim arguments that replay the run up to the tick shown.
    emscripten::val Command() const { return ArrayOf(Run.SimCommandArguments()); }

    // The junction-sim command that replays the run up to the tick shown.
    std::string CommandLine() const { return ShellCommand("junction-sim", Run.SimCommandArguments()); }

    // The run up to the tick shown as a scenario file (the run layer's
    // description of it, written by the one scenario writer), with the
    // detectors: junction-sim --scenario replays it.
    std::string Scenario() const
    {
        TRunDescription description = RunScenario(Run.CommandRun());
        for (const auto& placed : Run.Record().Detectors())
            description.Detectors.push_back(measure::DetectorName(placed->Log.Place()));
        return ScenarioJson(description);
    }

    // Starts the run a scenario file's text describes, read by the one
    // scenario reader, name the file's in messages. The page runs one run on
    // its 500 x 408 field with 50 ms ticks from clock 0: a file that asks
    // for a sweep or for another field or clock is refused, one sentence
    // naming the key, and so is a text that does not read with the page's
    // decimal separator as with the file's. Nothing changes on a refusal.
    TPageOpened Open(const std::string& text, const std::string& name)
    {
        TPageOpened opened;
        const auto refuse = [&](const std::string& key, TMessage why) {
            opened.error = MessageValue(At(name, At(key, std::move(why))));
            return opened;
        };
        TRunDescription d;
        try {
            d = ParseScenario(text, name);
        } catch (const EDescriptionError& error) {
            opened.error = MessageValue(error);
            return opened;
        }
        if (!d.Sweeps.empty())
            return refuse("sweep", Message(TMessageKind::SingleRunsOnly));
        if (d.Seeds)
            return refuse("seeds", Message(TMessageKind::SingleRunsOnly));
        const TModelRunSetup page;
        if (d.Width && *d.Width != page.Width)
            return refuse("width", Message(TMessageKind::PageField));
        if (d.Height && *d.Height != page.Height)
            return refuse("height", Message(TMessageKind::PageField));
        if (d.TickMs && *d.TickMs != page.TickMs)
            return refuse("tick_ms", Message(TMessageKind::PageTickMs));
        if (d.ClockStart && *d.ClockStart != page.ClockStart)
            return refuse("clock_start", Message(TMessageKind::PageClockStart));
        // The texts as the page's boxes must hold them to read as the file's do.
        const std::string from = d.DecimalSeparator.value_or(".");
        const std::string to = Run.DecimalSeparator();
        std::optional<std::pair<std::string, TMessage>> problem;  // the first text that does not move: key, why
        const auto moved = [&](TBox box, const std::string& t, const std::string& key) {
            const auto m = SettingTextForSeparator(box, t, from, to);
            if (!m && !problem)
                problem.emplace(key, Message(TMessageKind::PageSeparator, {t, to, from}));
            return m.value_or(t);
        };
        std::array<std::string, SettingCount> texts;
        for (std::size_t i = 0; i < SettingCount; ++i) {
            const TBox box = SettingBoxes[i];
            texts[i] = moved(box, d.Texts[i].value_or(std::string(DefaultText(box))), std::string(SettingKey(i)));
        }
        std::vector<TTypedText> plan;
        for (std::size_t i = 0; i < d.Sets.size(); ++i)
            plan.push_back({d.Sets[i].Tick, d.Sets[i].Box,
                            moved(d.Sets[i].Box, d.Sets[i].Text, "set[" + std::to_string(i) + "].text")});
        if (problem)
            return refuse(problem->first, problem->second);
        std::vector<measure::TDetectorPlace> places;
        for (std::size_t i = 0; i < d.Detectors.size(); ++i) {
            const auto place = measure::ParseDetectorPlace(d.Detectors[i]);
            const auto error = place ? measure::PlaceProblem(*place, page.Width, page.Width / 2)
                                     : Message(TMessageKind::NotADetectorPlace, {d.Detectors[i]});
            if (error)
                return refuse("detectors[" + std::to_string(i) + "]", *error);
            places.push_back(*place);
        }
        // The run: the texts typed, show time with the seed, the timeline
        // and the interventions planned, the detectors placed.
        for (std::size_t i = 0; i < SettingCount; ++i)
            Run.Type(SettingBoxes[i], texts[i]);
        Run.Restart(d.Seed.value_or(0));
        Run.Plan(plan);
        for (const TIntervention& intervention : d.Interventions)
            Run.Intervene(intervention);
        std::vector<int> placed;
        for (const auto& detector : Run.Record().Detectors())
            placed.push_back(detector->Id);
        for (const int id : placed)
            Run.Record().RemoveDetector(id);
        for (const auto& place : places)
            Run.Record().AddDetector(place);
        for (const TBox box : SettingBoxes)
            Reports.TextChanged(Run.Boxes(), box);
        if (d.Ticks)
            opened.ticks = emscripten::val(static_cast<double>(*d.Ticks));
        opened.description = d.Description;
        return opened;
    }

    // A scenario's timeline, typed into the boxes just before the ticks
    // named; added to the run's plan.
    void Plan(const emscripten::val& texts)
    {
        std::vector<TTypedText> plan;
        const auto length = texts["length"].as<unsigned>();
        for (unsigned i = 0; i < length; ++i) {
            const auto text = texts[i].as<TPageTypedText>();
            plan.push_back({static_cast<std::uint64_t>(text.tick), BoxOf(text.box), text.text});
        }
        Run.Plan(plan);
    }

    // A car made to drive at kmh from tick on for ticks ticks, as
    // junction-sim's --intervene TICK:CAR=KMH:TICKS; returns null, or a
    // message of what is wrong with it.
    emscripten::val Intervene(const TPageIntervention& value)
    {
        std::optional<TMessage> error;
        const auto intervention = InterventionOf(value, error);
        if (!intervention)
            return MessageValue(*error);
        Run.Intervene(*intervention);
        return emscripten::val::null();
    }

    // The engine's kinds of message with their English texts, by which the
    // page words the messages it is handed.
    emscripten::val MessageKinds() const
    {
        std::vector<TPageMessageKind> kinds;
        for (const TMessageKindText& kind : junction::MessageKinds)
            kinds.push_back({std::string(kind.Name), std::string(kind.English)});
        return ArrayOf(kinds);
    }
    // The run's interventions in the order of their ticks.
    emscripten::val Interventions() const
    {
        std::vector<TPageIntervention> list;
        for (const TIntervention& item : Run.Interventions().List())
            list.push_back(PageIntervention(item));
        return ArrayOf(list);
    }
    // The intervention that holds the car of number at the tick shown, or null.
    emscripten::val HoldOf(int number) const
    {
        const TIntervention* hold = Run.Interventions().HoldOf(number, Run.ShownTick());
        return hold ? emscripten::val(PageIntervention(*hold)) : emscripten::val::null();
    }
    // The slots of the state shown whose cars are held, bit slot - 1 each.
    double HeldSlots() const
    {
        return static_cast<double>(Run.Interventions().HeldSlots(Run.State(), Run.ShownTick()));
    }

    // The lines of the space-time diagram for the ticks from..to that the
    // history holds up to the tick shown: a line per car, cut where a tick
    // failed (it shows no cars), with the stretches an intervention held it.
    emscripten::val SpaceTime(double from, double to) const
    {
        const TRunHistory& history = Run.History();
        const std::uint64_t first = std::max<std::uint64_t>(history.FirstTick(), static_cast<std::uint64_t>(std::max(0.0, from)));
        const std::uint64_t last = std::min<std::uint64_t>(Run.ShownTick(), static_cast<std::uint64_t>(std::max(0.0, to)));
        TCarTracks tracks;
        for (std::uint64_t t = first; t <= last && history.Holds(t); ++t) {
            const TTickRecord& record = history.At(t);
            if (!record.Failed)
                tracks.AddTick(t, record.State);
        }
        std::vector<TCarTrack> lines = std::move(tracks.Ended());
        for (int slot = 1; slot <= CarSlots; ++slot)
            if (tracks.Open(slot))
                lines.push_back(*tracks.Open(slot));
        emscripten::val array = emscripten::val::array();
        for (const TCarTrack& line : lines) {
            TPageTrack track;
            track.number = line.Number;
            track.role = line.Role;
            track.firstTick = static_cast<double>(line.FirstTick);
            track.pos = emscripten::val(emscripten::typed_memory_view(line.Pos.size(), line.Pos.data())).call<emscripten::val>("slice");
            std::vector<double> held;
            bool open = false;
            for (std::uint64_t t = line.FirstTick; t <= line.LastTick(); ++t) {
                const bool isHeld = Run.Interventions().HoldOf(line.Number, t) != nullptr;
                if (isHeld && !open)
                    held.push_back(static_cast<double>(t));
                if (!isHeld && open)
                    held.push_back(static_cast<double>(t - 1));
                open = isHeld;
            }
            if (open)
                held.push_back(static_cast<double>(line.LastTick()));
            track.held = ArrayOf(held);
            array.call<void>("push", emscripten::val(track));
        }
        return array;
    }

    // What Compare sets side by side, as of the tick shown.
    TPageFigures Figures() const
    {
        TPageFigures figures;
        figures.tick = static_cast<double>(Run.ShownTick());
        figures.carCount = Run.State().CarCount;
        figures.carsPerHour = Run.Text(TBox::Edit9);
        const auto& record = Run.Record();
        if (record.HasTicks() && Run.ShownTick() >= record.FirstTick() && Run.ShownTick() <= record.LastTick()) {
            const measure::TRoadFigures& road = record.At(Run.ShownTick()).Road;
            figures.carsOnRoad = road.CarsOnRoad;
            figures.meanSpeedKmh = road.MeanSpeedKmh;
            figures.queue = road.Queue;
        } else {
            figures.meanSpeedKmh = std::nan("");
        }
        return figures;
    }

    // The settings boxes in the order a settings read converts them, with
    // their names and the form's texts.
    emscripten::val SettingNames() const
    {
        std::vector<TPageSettingName> names;
        for (const TSettingName& name : junction::SettingNames)
            names.push_back({static_cast<int>(name.Box), std::string(name.Option), std::string(name.Key),
                             std::string(name.Label), std::string(DefaultText(name.Box))});
        return ArrayOf(names);
    }

    // The text that reads under the separator to as text reads under from,
    // or null when there is none.
    emscripten::val TextForSeparator(int box, const std::string& text, const std::string& from, const std::string& to) const
    {
        return Nullable(SettingTextForSeparator(BoxOf(box), text, from, to));
    }

    // The error box's text of a message, with its full stop.
    std::string ErrorText(const std::string& message) const { return ErrorBoxText(message); }

    // The window's rule of which failures to report and which boxes to mark,
    // after a tick that failed with errorText.
    TPageVerdict TickFailed(const std::string& errorText)
    {
        const TErrorReportPolicy::TVerdict verdict = Reports.TickFailed(Run.Boxes(), MessageOf(errorText));
        TPageVerdict result;
        result.show = verdict.ShowBox;
        if (verdict.Box)
            result.box = emscripten::val(static_cast<int>(*verdict.Box));
        return result;
    }
    // A settings box's text changed; whether its mark changed.
    bool TextChanged(int box) { return Reports.TextChanged(Run.Boxes(), BoxOf(box)); }
    // The message a box is marked with, "" when it is not.
    std::string Mark(int box) const { return Reports.Mark(BoxOf(box)).value_or(""); }

private:
    TPageRun Run;
    TErrorReportPolicy Reports;
    std::vector<double> CarValues;
    std::vector<double> SeriesValues;
};

}  // namespace junction::web

EMSCRIPTEN_BINDINGS(junction_page)
{
    using namespace junction::web;
    using junction::TTrackRole;
    namespace em = emscripten;
    em::enum_<TPageCarKind>("CarKind").value("Through", TPageCarKind::Through).value("Turning", TPageCarKind::Turning);
    em::enum_<TPageRoad>("Road").value("Main", TPageRoad::Main).value("Branch", TPageRoad::Branch);
    em::enum_<TTrackRole>("TrackRole")
        .value("Through", TTrackRole::Through)
        .value("Turning", TTrackRole::Turning)
        .value("Red", TTrackRole::Red);
    em::value_object<TPageCounters>("Counters")
        .field("FieldW", &TPageCounters::FieldW)
        .field("FieldH", &TPageCounters::FieldH)
        .field("JunctionX", &TPageCounters::JunctionX)
        .field("RoadY", &TPageCounters::RoadY)
        .field("MinSpeed", &TPageCounters::MinSpeed)
        .field("MaxSpeed", &TPageCounters::MaxSpeed)
        .field("TurnPercent", &TPageCounters::TurnPercent)
        .field("MinInterval", &TPageCounters::MinInterval)
        .field("MinGroup", &TPageCounters::MinGroup)
        .field("CarCount", &TPageCounters::CarCount)
        .field("GroupLeft", &TPageCounters::GroupLeft)
        .field("ReadTick", &TPageCounters::ReadTick)
        .field("LastEntryTime", &TPageCounters::LastEntryTime)
        .field("TurnSeed", &TPageCounters::TurnSeed);
    em::value_object<TPageCarPanel>("CarPanel")
        .field("slot", &TPageCarPanel::slot)
        .field("number", &TPageCarPanel::number)
        .field("kind", &TPageCarPanel::kind)
        .field("speedKmh", &TPageCarPanel::speedKmh)
        .field("pos", &TPageCarPanel::pos)
        .field("x", &TPageCarPanel::x)
        .field("y", &TPageCarPanel::y)
        .field("leaderSlot", &TPageCarPanel::leaderSlot)
        .field("leaderNumber", &TPageCarPanel::leaderNumber)
        .field("gapMetres", &TPageCarPanel::gapMetres)
        .field("secondsOnRoad", &TPageCarPanel::secondsOnRoad)
        .field("enteredBeforeRecord", &TPageCarPanel::enteredBeforeRecord)
        .field("rule", &TPageCarPanel::rule)
        .field("left", &TPageCarPanel::left);
    em::value_object<TPageDetector>("DetectorFigures")
        .field("id", &TPageDetector::id)
        .field("name", &TPageDetector::name)
        .field("road", &TPageDetector::road)
        .field("at", &TPageDetector::at)
        .field("passed", &TPageDetector::passed)
        .field("flowPerHour", &TPageDetector::flowPerHour)
        .field("meanSpeedKmh", &TPageDetector::meanSpeedKmh)
        .field("meanHeadwaySeconds", &TPageDetector::meanHeadwaySeconds)
        .field("spanSeconds", &TPageDetector::spanSeconds);
    em::value_object<TPageSettingName>("SettingName")
        .field("box", &TPageSettingName::box)
        .field("option", &TPageSettingName::option)
        .field("key", &TPageSettingName::key)
        .field("label", &TPageSettingName::label)
        .field("text", &TPageSettingName::text);
    em::value_object<TPageVerdict>("Verdict")
        .field("show", &TPageVerdict::show)
        .field("box", &TPageVerdict::box);
    em::value_object<TPageTypedText>("TypedText")
        .field("tick", &TPageTypedText::tick)
        .field("box", &TPageTypedText::box)
        .field("text", &TPageTypedText::text);
    em::value_object<TPageIntervention>("Intervention")
        .field("tick", &TPageIntervention::tick)
        .field("car", &TPageIntervention::car)
        .field("kmh", &TPageIntervention::kmh)
        .field("ticks", &TPageIntervention::ticks);
    em::value_object<TPageTrack>("Track")
        .field("number", &TPageTrack::number)
        .field("role", &TPageTrack::role)
        .field("firstTick", &TPageTrack::firstTick)
        .field("pos", &TPageTrack::pos)
        .field("held", &TPageTrack::held);
    em::value_object<TPageMessage>("Message")
        .field("kind", &TPageMessage::kind)
        .field("args", &TPageMessage::args);
    em::value_object<TPageMessageKind>("MessageKind")
        .field("kind", &TPageMessageKind::kind)
        .field("english", &TPageMessageKind::english);
    em::value_object<TPageOpened>("Opened")
        .field("error", &TPageOpened::error)
        .field("ticks", &TPageOpened::ticks)
        .field("description", &TPageOpened::description);
    em::value_object<TPageFigures>("Figures")
        .field("tick", &TPageFigures::tick)
        .field("carCount", &TPageFigures::carCount)
        .field("carsOnRoad", &TPageFigures::carsOnRoad)
        .field("meanSpeedKmh", &TPageFigures::meanSpeedKmh)
        .field("queue", &TPageFigures::queue)
        .field("carsPerHour", &TPageFigures::carsPerHour);
    em::class_<TPageApi>("PageRun")
        .constructor<>()
        .constructor<const TPageApi&>()
        .function("restart", &TPageApi::Restart)
        .function("text", &TPageApi::Text)
        .function("setText", &TPageApi::SetText)
        .function("setDecimalSeparator", &TPageApi::SetDecimalSeparator)
        .function("decimalSeparator", &TPageApi::DecimalSeparator)
        .function("tick", &TPageApi::Tick)
        .function("runTicks", &TPageApi::RunTicks)
        .function("showTick", &TPageApi::ShowTick)
        .function("shownTick", &TPageApi::ShownTick)
        .function("firstTick", &TPageApi::FirstTick)
        .function("lastTick", &TPageApi::LastTick)
        .function("seed", &TPageApi::Seed)
        .function("failure", &TPageApi::Failure)
        .function("display", &TPageApi::Display)
        .function("cars", &TPageApi::Cars)
        .function("counters", &TPageApi::Counters)
        .function("checkText", &TPageApi::CheckText)
        .function("carAt", &TPageApi::CarAt)
        .function("carPanel", &TPageApi::CarPanel)
        .function("addDetector", &TPageApi::AddDetector)
        .function("removeDetector", &TPageApi::RemoveDetector)
        .function("detectors", &TPageApi::Detectors)
        .function("series", &TPageApi::Series)
        .function("fundamental", &TPageApi::Fundamental)
        .function("command", &TPageApi::Command)
        .function("commandLine", &TPageApi::CommandLine)
        .function("scenario", &TPageApi::Scenario)
        .function("open", &TPageApi::Open)
        .function("plan", &TPageApi::Plan)
        .function("intervene", &TPageApi::Intervene)
        .function("messageKinds", &TPageApi::MessageKinds)
        .function("interventions", &TPageApi::Interventions)
        .function("holdOf", &TPageApi::HoldOf)
        .function("heldSlots", &TPageApi::HeldSlots)
        .function("spaceTime", &TPageApi::SpaceTime)
        .function("figures", &TPageApi::Figures)
        .function("settingNames", &TPageApi::SettingNames)
        .function("textForSeparator", &TPageApi::TextForSeparator)
        .function("errorText", &TPageApi::ErrorText)
        .function("tickFailed", &TPageApi::TickFailed)
        .function("textChanged", &TPageApi::TextChanged)
        .function("mark", &TPageApi::Mark);
}
