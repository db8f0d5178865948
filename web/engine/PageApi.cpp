// The page's interface to the engine, through embind: one run (TPageRun) and
// what the page shows of it. Boxes are numbered as TBox (0 Edit1 ... 7
// Edit9); ticks are JavaScript numbers (exact up to 2^53); texts UTF-8.

#include "PageRun.h"

#include "run/SettingNames.h"
#include "run/SimCommand.h"
#include "run/TickBudget.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"

#include "JsonText.h"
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

class TPageApi {
public:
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

    // Every field of the state shown but the cars, as JSON.
    std::string Counters() const
    {
        const TTrafficState& s = Run.State();
        TJsonText json;
        json.Open('{');
        json.Key("FieldW").Number(s.FieldW).Key("FieldH").Number(s.FieldH);
        json.Key("JunctionX").Number(s.JunctionX).Key("RoadY").Number(s.RoadY);
        json.Key("MinSpeed").Number(s.MinSpeed).Key("MaxSpeed").Number(s.MaxSpeed);
        json.Key("TurnPercent").Number(s.TurnPercent).Key("MinInterval").Number(s.MinInterval);
        json.Key("MinGroup").Number(s.MinGroup).Key("CarCount").Number(s.CarCount);
        json.Key("GroupLeft").Number(s.GroupLeft).Key("ReadTick").Number(s.ReadTick);
        json.Key("LastEntryTime").Number(s.LastEntryTime).Key("TurnSeed").Number(s.TurnSeed);
        json.Close('}');
        return json.Result();
    }

    // The message a settings read would raise for text in box, "" when it
    // converts; for the marks beside the boxes.
    std::string CheckText(int box, const std::string& text) const
    {
        return CheckSetting(BoxOf(box), text, Run.DecimalSeparator()).Message;
    }

    int CarAt(int x, int y) const { return measure::CarAtPoint(Run.State(), x, y); }

    // The car panel of the car of number last seen in slot, as of the tick
    // shown; "null" when it is gone from the record.
    std::string CarPanel(int slot, int number) const
    {
        const auto figures = measure::CarFiguresOf(Run.State(), Run.Record(), slot, number, Run.ShownTick());
        if (!figures)
            return "null";
        TJsonText json;
        json.Open('{');
        json.Key("slot").Number(figures->Slot).Key("number").Number(figures->Car.Number);
        json.Key("kind").String(figures->Car.Kind == KindTurning ? "turning" : "through");
        json.Key("speedKmh").Number(figures->SpeedKmh).Key("pos").Number(figures->Car.Pos);
        json.Key("x").Number(figures->Car.X).Key("y").Number(figures->Car.Y);
        json.Key("leaderSlot").Number(figures->LeaderSlot);
        json.Key("leaderNumber");
        if (figures->LeaderNumber)
            json.Number(*figures->LeaderNumber);
        else
            json.Number(std::optional<double>());
        json.Key("gapMetres").Number(figures->GapMetres);
        json.Key("secondsOnRoad").Number(figures->SecondsOnRoad);
        json.Key("enteredBeforeRecord").Bool(figures->EnteredBeforeRecord);
        json.Key("rule");
        if (figures->Rule)
            json.String(RuleName(*figures->Rule));
        else
            json.Number(std::optional<double>());
        json.Key("left");
        if (figures->Fate)
            json.String(LeavingName(figures->Fate->How));
        else
            json.Number(std::optional<double>());
        json.Close('}');
        return json.Result();
    }

    // Places a detector ("main:D" or "branch:D") from the tick shown on;
    // returns "" or why it cannot stand there.
    std::string AddDetector(const std::string& text)
    {
        const auto place = measure::ParseDetectorPlace(text);
        if (!place)
            return "'" + text + "' is not main:D or branch:D";
        const TTrafficState& s = Run.State();
        if (const auto error = measure::PlaceError(*place, s.FieldW, s.JunctionX))
            return *error;
        Run.Record().AddDetector(*place);
        return "";
    }
    bool RemoveDetector(int id) { return Run.Record().RemoveDetector(id); }

    // The detectors with their figures as of the tick shown.
    std::string Detectors() const
    {
        TJsonText json;
        json.Open('[');
        for (const auto& placed : Run.Record().Detectors()) {
            const std::uint64_t tick = std::max(Run.ShownTick(), placed->Log.PlacedTick());
            const measure::TDetectorFigures figures = placed->Log.FiguresAt(tick);
            json.Open('{');
            json.Key("id").Number(placed->Id).Key("name").String(measure::DetectorName(placed->Log.Place()));
            json.Key("road").String(placed->Log.Place().Road == measure::TRoad::Main ? "main" : "branch");
            json.Key("at").Number(placed->Log.Place().At);
            json.Key("passed").Number(static_cast<double>(figures.Passed));
            json.Key("flowPerHour").Number(figures.FlowPerHour);
            json.Key("meanSpeedKmh").Number(figures.MeanSpeedKmh);
            json.Key("meanHeadwaySeconds").Number(figures.MeanHeadwaySeconds);
            json.Key("spanSeconds").Number(figures.SpanSeconds);
            json.Close('}');
        }
        json.Close(']');
        return json.Result();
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

    // The junction-sim arguments that replay the run up to the tick shown, as
    // a JSON array of strings.
    std::string Command() const
    {
        TJsonText json;
        json.Open('[');
        for (const std::string& argument : Run.SimCommandArguments())
            json.String(argument);
        json.Close(']');
        return json.Result();
    }

    // The junction-sim command that replays the run up to the tick shown.
    std::string CommandLine() const { return ShellCommand("junction-sim", Run.SimCommandArguments()); }

    // The run up to the tick shown as a scenario file: the command's options
    // under the file's keys, and the detectors.
    std::string Scenario() const
    {
        const std::vector<std::string> arguments = Run.SimCommandArguments();
        TJsonText json;
        json.Open('{');
        std::vector<std::string> sets;
        for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
            const std::string& option = arguments[i];
            const std::string& value = arguments[i + 1];
            if (option == "--set") {
                sets.push_back(value);
                continue;
            }
            std::string key = option.substr(2);
            for (char& c : key)
                if (c == '-')
                    c = '_';
            json.Key(key);
            if (option == "--ticks" || option == "--seed" || option == "--clock-start" || option == "--tick-ms"
                || option == "--width" || option == "--height")
                json.Number(std::stod(value));
            else
                json.String(value);
        }
        if (!sets.empty()) {
            json.Key("set").Open('[');
            for (const std::string& set : sets) {
                const std::size_t colon = set.find(':');
                const std::size_t equals = set.find('=', colon);
                json.Open('{');
                json.Key("tick").Number(std::stod(set.substr(0, colon)));
                json.Key("box").String(set.substr(colon + 1, equals - colon - 1));
                json.Key("text").String(set.substr(equals + 1));
                json.Close('}');
            }
            json.Close(']');
        }
        if (!Run.Record().Detectors().empty()) {
            json.Key("detectors").Open('[');
            for (const auto& placed : Run.Record().Detectors())
                json.String(measure::DetectorName(placed->Log.Place()));
            json.Close(']');
        }
        json.Close('}');
        return json.Result();
    }

    // A scenario's timeline, typed into the boxes just before the ticks
    // named: gathered, then added to the run's plan.
    void PlanClear() { Plan.clear(); }
    void PlanAdd(double tick, int box, const std::string& text)
    {
        Plan.push_back({static_cast<std::uint64_t>(tick), BoxOf(box), text});
    }
    void PlanCommit()
    {
        Run.Plan(Plan);
        Plan.clear();
    }

    // The settings boxes in the order a settings read converts them, with
    // their names and the form's texts: JSON [{box, option, key, label, text}].
    std::string SettingNames() const
    {
        TJsonText json;
        json.Open('[');
        for (const TSettingName& name : junction::SettingNames) {
            json.Open('{');
            json.Key("box").Number(static_cast<double>(name.Box)).Key("option").String(name.Option);
            json.Key("key").String(name.Key).Key("label").String(name.Label).Key("text").String(DefaultText(name.Box));
            json.Key("unit").String(name.Unit).Key("min").Number(name.SliderMin).Key("max").Number(name.SliderMax);
            json.Key("step").Number(name.SliderStep);
            json.Close('}');
        }
        json.Close(']');
        return json.Result();
    }

    // The text that reads under the separator to as text reads under from,
    // or "\u0001" when there is none.
    std::string TextForSeparator(int box, const std::string& text, const std::string& from, const std::string& to) const
    {
        return SettingTextForSeparator(BoxOf(box), text, from, to).value_or("\x01");
    }

    // The error box's text of a message, with its full stop.
    std::string ErrorText(const std::string& message) const { return ErrorBoxText(message); }

    // The window's rule of which failures to report and which boxes to mark.
    // After a tick that failed with errorText: JSON {"show": bool, "box": TBox or null}.
    std::string TickFailed(const std::string& errorText)
    {
        const TErrorReportPolicy::TVerdict verdict = Reports.TickFailed(Run.Boxes(), MessageOf(errorText));
        TJsonText json;
        json.Open('{').Key("show").Bool(verdict.ShowBox).Key("box");
        json.Number(verdict.Box ? std::optional<double>(static_cast<double>(verdict.Box.value()))
                                : std::optional<double>());
        json.Close('}');
        return json.Result();
    }
    // A settings box's text changed; whether its mark changed.
    bool TextChanged(int box) { return Reports.TextChanged(Run.Boxes(), BoxOf(box)); }
    // The message a box is marked with, "" when it is not.
    std::string Mark(int box) const { return Reports.Mark(BoxOf(box)).value_or(""); }

private:
    TPageRun Run;
    TErrorReportPolicy Reports;
    std::vector<TTypedText> Plan;
    std::vector<double> CarValues;
    std::vector<double> SeriesValues;
};

}  // namespace junction::web

EMSCRIPTEN_BINDINGS(junction_page)
{
    using junction::web::TPageApi;
    emscripten::class_<TPageApi>("PageRun")
        .constructor<>()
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
        .function("planClear", &TPageApi::PlanClear)
        .function("planAdd", &TPageApi::PlanAdd)
        .function("planCommit", &TPageApi::PlanCommit)
        .function("settingNames", &TPageApi::SettingNames)
        .function("textForSeparator", &TPageApi::TextForSeparator)
        .function("errorText", &TPageApi::ErrorText)
        .function("tickFailed", &TPageApi::TickFailed)
        .function("textChanged", &TPageApi::TextChanged)
        .function("mark", &TPageApi::Mark);
}
