#include "PageRun.h"

#include "Settings.h"
#include "Simulate.h"
#include "SimulatePhases.h"
#include "TrafficError.h"

#include <algorithm>

namespace junction::web {

std::string TPageRun::TReadingBoxes::Text(TBox box) const
{
    std::string text = Texts.Text(box);
    if (std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box) != std::end(SettingBoxes))
        Timeline.Read(TickRunning, box, text);
    return text;
}

TPageRun::TPageRun() : Failures(TRunHistory::DefaultCapacity) { Restart(0); }

void TPageRun::Restart(std::uint32_t seed)
{
    RunSeed = seed;
    Clock.Now = 0;
    Live = TTrafficState{};
    SetUpTraffic(Live, FieldW, FieldH, Clock);
    Live.TurnSeed = seed;
    ShowTimeReading = Clock.Now;

    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Boxes.Text(SettingBoxes[i]);
    Settings.Start(texts);
    // Show time writes no display box: they show the form's texts.
    for (const TBox box : {TBox::Edit1, TBox::Edit2, TBox::Edit9})
        Boxes.SetText(box, DefaultText(box));
    History.Clear();
    Log.ShowTime(Live);
    RecordTick(0, "");
    Shown = 0;
    LiveTick = 0;
}

std::string TPageRun::Text(TBox box) const { return Boxes.Text(box); }

void TPageRun::SetText(TBox box, const std::string& text) { Boxes.SetText(box, text); }

void TPageRun::SetDecimalSeparator(const std::string& separator) { Boxes.Separator = separator; }

const std::string& TPageRun::Failure() const { return Failures[Shown % Failures.size()]; }

void TPageRun::RecordTick(std::uint64_t tick, const std::string& failure)
{
    TTickRecord& record = History.Append(tick);
    record.State = Live;
    record.Displays[0].Assign(Boxes[TBox::Edit1]);
    record.Displays[1].Assign(Boxes[TBox::Edit2]);
    record.Displays[2].Assign(Boxes[TBox::Edit9]);
    record.ClockReading = tick == 0 ? ShowTimeReading : Clock.Now;
    record.Failed = !failure.empty();
    record.SteadyFromStart = true;
    Failures[tick % Failures.size()] = failure;
}

std::string TPageRun::Tick()
{
    if (History.LastTick() > Shown) {
        History.DiscardAfter(Shown);
        Settings.DiscardAfter(Shown);
        Log.RewindTo(Shown);
    }
    if (LiveTick != Shown) {
        // Going on from an earlier tick: its state and display texts.
        const TTickRecord& from = History.At(Shown);
        Live = from.State;
        Boxes.SetText(TBox::Edit1, from.Displays[0].View());
        Boxes.SetText(TBox::Edit2, from.Displays[1].View());
        Boxes.SetText(TBox::Edit9, from.Displays[2].View());
    }
    const std::uint64_t tick = Shown + 1;
    PlanTyped = false;
    while (NextPlanned < Planned.size() && Planned[NextPlanned].Tick <= tick) {
        Boxes.SetText(Planned[NextPlanned].Box, Planned[NextPlanned].Text);
        ++NextPlanned;
        PlanTyped = true;
    }
    Clock.Now = ShowTimeReading + static_cast<std::uint32_t>(tick * TickMs);
    ModelBoxes.TickRunning = tick;
    std::string failure;
    Moves.BeginTick(Live);
    try {
        const bool entryOpen = SimulateTrafficStep(Live, ModelBoxes, &Step);
        Moves.AfterTrafficStep(Live);
        EntryStep(Live, ModelBoxes, Clock, entryOpen);
    } catch (const ETrafficError& error) {
        failure = error.Message();
    }
    Log.AddTick(tick, Moves.EndTick(Live), Live, &Step);
    RecordTick(tick, failure);
    Shown = tick;
    LiveTick = tick;
    return failure;
}

void TPageRun::Plan(std::vector<TSettingChange> changes)
{
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TSettingChange& a, const TSettingChange& b) { return a.Tick < b.Tick; });
    Planned = std::move(changes);
    NextPlanned = 0;
    while (NextPlanned < Planned.size() && Planned[NextPlanned].Tick <= Shown)
        ++NextPlanned;
}

bool TPageRun::ShowTick(std::uint64_t tick)
{
    if (!History.Holds(tick))
        return false;
    Shown = tick;
    return true;
}

}  // namespace junction::web
