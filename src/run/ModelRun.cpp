#include "run/ModelRun.h"

#include "traffic/Settings.h"
#include "traffic/Simulate.h"

#include <algorithm>
#include <iterator>

namespace junction {

namespace {

// The run's texts as the model reads them: every settings read is told to
// the record of reads with the tick it belongs to.
class TReadBoxes final : public TBoxes {
public:
    TReadBoxes(TBoxTexts& texts, TSettingsTimeline& reads, std::uint64_t tick) : Texts(texts), Reads(reads), Tick(tick)
    {
    }
    std::string Text(TBox box) const override
    {
        std::string text = Texts.Text(box);
        if (std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box) != std::end(SettingBoxes))
            Reads.Read(Tick, box, text);
        return text;
    }
    void SetText(TBox box, std::string_view text) override { Texts.SetText(box, text); }
    std::string DecimalSeparator() const override { return Texts.DecimalSeparator(); }

private:
    TBoxTexts& Texts;
    TSettingsTimeline& Reads;
    std::uint64_t Tick;
};

constexpr TBox DisplayBoxes[DisplayCount] = {TBox::Edit1, TBox::Edit2, TBox::Edit9};

}  // namespace

TModelRun::TModelRun(const TModelRunSetup& setup)
    : Texts(setup.Boxes), Clock(SystemTickClock(), setup.TickMs), Records(std::max<std::size_t>(1, setup.HistoryTicks)),
      Keeping(setup.HistoryTicks > 0), FieldW(setup.Width), FieldH(setup.Height), Seed(setup.Seed),
      ClockStart(setup.ClockStart)
{
    Ticks.Plan(setup.Texts);
    for (const TIntervention& intervention : setup.Interventions)
        Ticks.Interventions().Add(intervention);
}

TModelRun TModelRun::Resume(const TModelRunSetup& setup, const TRunPoint& point)
{
    TModelRun run(setup);
    run.Traffic = point.State;
    run.Texts = point.Boxes;
    run.Clock = point.Clock;
    run.Ticks = point.Driver;
    run.Reads = point.Timeline;
    if (point.History) {
        run.Records = *point.History;
        run.Keeping = true;
    }
    run.Current = point.Tick;
    run.Completed = point.Completed;
    run.LastFailed = point.Failed;
    return run;
}

void TModelRun::Plan(const std::vector<TTypedText>& texts)
{
    std::vector<TTypedText> all(Ticks.Planned().begin() + static_cast<std::ptrdiff_t>(Ticks.NextPlanned()),
                                Ticks.Planned().end());
    all.insert(all.end(), texts.begin(), texts.end());
    Ticks.Plan(std::move(all));
}

TTickView TModelRun::View() const
{
    return {Current,
            Traffic,
            Texts,
            LastFailed,
            LastFailed ? std::string_view(LastError) : std::string_view(),
            LastNotes.empty() ? nullptr : &LastNotes};
}

void TModelRun::Record()
{
    if (!Keeping)
        return;
    Records.Append(Current).Keep(Traffic, {Texts[TBox::Edit1], Texts[TBox::Edit2], Texts[TBox::Edit9]}, Clock.EndTick(),
                                 LastFailed, true, Completed);
}

void TModelRun::ShowTime()
{
    Clock.StartSteady(ClockStart);
    Traffic = TTrafficState{};
    SetUpTraffic(Traffic, FieldW, FieldH, Clock);
    Traffic.TurnSeed = Seed;
    TSettingTexts starts;
    for (std::size_t i = 0; i < starts.size(); ++i)
        starts[i] = Texts[SettingBoxes[i]];
    Reads.Start(starts);
    Records.Clear();
    Current = 0;
    Completed = 0;
    LastFailed = false;
    LastError.clear();
    Record();
    const TTickView view = View();
    for (TTickObserver* observer : Watchers.Observers)
        observer->ShowTime(view);
}

bool TModelRun::Tick()
{
    if (Keeping && Records.LastTick() > Current) {
        Records.DiscardAfter(Current);
        Reads.DiscardAfter(Current);
        Ticks.Interventions().DiscardAfter(Current);
    }
    const std::uint64_t tick = Current + 1;
    TReadBoxes boxes(Texts, Reads, tick);
    const TTickOutcome outcome = Ticks.Tick(tick, {Traffic, boxes, Clock}, Watchers.Hooks);
    Current = tick;
    LastFailed = outcome.Failed;
    LastError = outcome.ErrorText();
    LastNotes = outcome.Notes;
    if (!LastFailed)
        ++Completed;
    Record();
    const TTickView view = View();
    for (TTickObserver* observer : Watchers.Observers)
        observer->AfterTick(view);
    return !LastFailed;
}

void TModelRun::Run(std::uint64_t ticks)
{
    ShowTime();
    for (std::uint64_t i = 0; i < ticks; ++i)
        Tick();
}

void TModelRun::Finish()
{
    const TTickView view = View();
    for (TTickObserver* observer : Watchers.Observers)
        observer->Finish(view);
}

bool TModelRun::Seek(std::uint64_t tick)
{
    if (!Keeping || !Records.Holds(tick))
        return false;
    const TTickRecord& record = Records.At(tick);
    Traffic = record.State;
    for (std::size_t i = 0; i < DisplayCount; ++i)
        Texts.SetText(DisplayBoxes[i], record.Displays[i].View());
    Clock.ContinueSteady(tick, record.ClockReading);
    Current = tick;
    Completed = record.CompletedTicks;
    LastFailed = record.Failed;
    LastError.clear();
    return true;
}

std::vector<std::string> TModelRun::SimCommandArguments() const
{
    return junction::SimCommandArguments(CommandRun());
}

TSimCommandRun TModelRun::CommandRun() const
{
    TSimCommandRun run;
    run.Ticks = Current;
    run.Seed = Seed;
    run.ClockStart = ClockStart;
    run.FieldW = FieldW;
    run.FieldH = FieldH;
    run.TickMs = Clock.MsPerTick();
    run.Timeline = &Reads;
    run.DecimalSeparator = Texts.Separator;
    run.Interventions = &Ticks.Interventions();
    return run;
}

}  // namespace junction
