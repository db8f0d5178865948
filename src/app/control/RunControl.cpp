#include "app/control/RunControl.h"

#include "app/control/RunSpeed.h"
#include "app/control/SimCommandText.h"
#include "app/form/FormTickHooks.h"
#include "app/form/TForm1.h"
#include "run/TickHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>

namespace junction {

namespace {

constexpr std::array<TBox, DisplayCount> DisplayBoxes = {TBox::Edit1, TBox::Edit2, TBox::Edit9};

}  // namespace

TRunControl::TRunControl(TForm1& form, TTickClock& system)
    : Form(form), RunClock(system), RunBoxes(form.Boxes(), {form.Edit1, form.Edit2, form.Edit9}, Settings)
{
    Form.SetTicker(this);
    connect(&Form, &TForm1::TimerSwitched, this, &TRunControl::RunningSwitched);
}

TRunControl::~TRunControl() { Form.SetTicker(nullptr); }

void TRunControl::Configure(const TWindowOptions& options)
{
    for (const auto& [box, text] : options.Texts)
        Form.Boxes().SetText(box, text.toStdString());
    RunSeed = options.Seed;
    ChooseSteady = options.SteadyClock;
    if (ChooseSteady)
        RunClock.StartSteady();
    SetSpeed(options.Speed);
    StartPaused = options.Paused;
    if (options.Paused)
        Form.Timer1->stop();
}

void TRunControl::Simulate()
{
    TFormTickHooks form(Form, false);
    TTickHooks* const hooks[] = {&form};
    try {
        TTickDriver::Step({Form.State, RunBoxes, RunClock}, hooks);
    } catch (...) {
        RunBoxes.Flush();
        throw;
    }
}

void TRunControl::Started()
{
    Form.State.TurnSeed = RunSeed;
    StartRecords();
    // Started paused, the window shows the traffic as show time set it up
    // rather than an empty drawing area.
    if (StartPaused)
        Form.DrawState();
}

void TRunControl::StartRecords()
{
    TSettingTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Form.Boxes().Text(SettingBoxes[i]);
    Settings.Start(texts);
    Records.Clear();
    Tick = 0;
    ShowTimeReading = Form.State.LastEntryTime;
    Records.Append(0).Keep(Form.State, DisplayTexts(), ShowTimeReading, false, true, Form.CompletedTickCount());
}

std::array<std::string_view, DisplayCount> TRunControl::DisplayTexts() const
{
    return {RunBoxes.DisplayText(TDisplay::CarNumber), RunBoxes.DisplayText(TDisplay::RedCarSpeed),
            RunBoxes.DisplayText(TDisplay::CarsPerHour)};
}

bool TRunControl::Ready() const { return Form.Shown() && !Form.MessageBoxOpen() && !Busy; }

bool TRunControl::Running() const { return Form.Timer1->isActive(); }

bool TRunControl::SteadyFromStart() const { return Records.Holds(Tick) && Records.At(Tick).SteadyFromStart; }

void TRunControl::Record(std::uint64_t tick, bool failed)
{
    const bool steadyBefore = Records.Holds(tick - 1) && Records.At(tick - 1).SteadyFromStart;
    Records.Append(tick).Keep(Form.State, DisplayTexts(), RunClock.EndTick(), failed, steadyBefore && RunClock.Steady(),
                              Form.CompletedTickCount());
}

bool TRunControl::RunOne(bool drawn)
{
    if (Records.LastTick() > Tick) {
        Records.DiscardAfter(Tick);
        Settings.DiscardAfter(Tick);
        const std::size_t before = Driver.Interventions().List().size();
        Driver.Interventions().DiscardAfter(Tick);
        if (Driver.Interventions().List().size() != before)
            emit InterventionsChanged();
    }
    const std::uint64_t tick = Tick + 1;
    RunBoxes.SetTick(tick);
    StepTick = tick;
    Notes.clear();
    TFormTickHooks window(Form, drawn);
    TTickHooks* const hooks[] = {&window};
    // Nothing may leave a slot through Qt's event loop: a failure ends the
    // tick where it arose, after whatever steps it completed, and is shown.
    std::optional<std::string> failure;
    try {
        TTickOutcome outcome;
        try {
            outcome = Driver.Tick(tick, {Form.State, RunBoxes, RunClock}, hooks);
        } catch (...) {
            RunBoxes.Flush();
            throw;
        }
        Notes = std::move(outcome.Notes);
        if (outcome.Failed) {
            RunBoxes.Flush();
            failure = std::move(outcome.Message);
        } else {
            Form.TickCompleted(drawn, HeldSlots(Form.State));
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure)
        Form.TickFailed(drawn, *failure);
    const bool completed = !failure;
    Tick = tick;
    Record(tick, !completed);
    Form.TickEnded(tick);
    return completed;
}

void TRunControl::MoveOntoSteady()
{
    if (!RunClock.Steady() && Records.Holds(Tick)) {
        RunClock.ContinueSteady(Tick, Records.At(Tick).ClockReading);
        emit ControlsChanged();
    }
}

void TRunControl::TimerEvent()
{
    if (!Ready())
        return;
    const TRunSpeed& speed = RunSpeeds[static_cast<std::size_t>(SpeedIndex)];
    {
        const QScopedValueRollback<bool> busy(Busy, true);
        if (speed.TicksPerEvent == 1) {
            RunOne(true);
        } else {
            MoveOntoSteady();
            // The ticks before the last are not drawn, and their display
            // texts reach the boxes once, before the last tick.
            bool completed = true;
            RunBoxes.SetDeferring(true);
            if (speed.TicksPerEvent > 1) {
                for (int k = 1; k < speed.TicksPerEvent && completed; ++k)
                    completed = RunOne(false);
            } else {
                const TBudgetOutcome outcome =
                    RunWithinBudget(FastestBudget, [this] { return RunOne(false); }, BudgetClock);
                completed = outcome.Stop != EBudgetStop::TickFailed;
            }
            RunBoxes.SetDeferring(false);
            // A failed tick ends the event where it failed, as it ends a tick.
            if (completed)
                RunOne(true);
        }
    }
    emit TickShown(Tick);
}

void TRunControl::SetFastestBudget(const TTickBudget& budget, TBudgetClock clock)
{
    FastestBudget = budget;
    BudgetClock = std::move(clock);
}

void TRunControl::Pause()
{
    if (Form.Timer1->isActive()) {
        Form.Timer1->stop();
        emit ControlsChanged();
    }
}

void TRunControl::SetRunning(bool running)
{
    if (running == Running())
        return;
    if (running)
        Form.Timer1->start();
    else
        Form.Timer1->stop();
    emit ControlsChanged();
}

void TRunControl::ToggleRunning() { SetRunning(!Running()); }

void TRunControl::RunningSwitched() { emit ControlsChanged(); }

void TRunControl::StepForward()
{
    if (!Ready())
        return;
    Pause();
    MoveOntoSteady();
    {
        const QScopedValueRollback<bool> busy(Busy, true);
        RunOne(true);
    }
    emit TickShown(Tick);
}

void TRunControl::StepBack()
{
    if (Tick > Records.FirstTick())
        Seek(Tick - 1);
}

void TRunControl::Seek(std::uint64_t tick)
{
    if (!Ready() || !Records.Holds(tick))
        return;
    Pause();
    if (tick == Tick)
        return;
    const TTickRecord& record = Records.At(tick);
    Form.RestoreTick(record, tick, record.Failed ? 0 : HeldSlotsAt(record.State, tick));
    for (std::size_t i = 0; i < DisplayCount; ++i)
        RunBoxes.ShowDisplayText(static_cast<TDisplay>(i), record.Displays[i].View());
    Tick = tick;
    const bool wasSteady = RunClock.Steady();
    RunClock.ContinueSteady(tick, record.ClockReading);
    if (!wasSteady)
        emit ControlsChanged();
    emit ViewChanged(Tick);
}

void TRunControl::SetSpeed(int speed)
{
    if (speed < 0 || speed > FastestSpeed)
        return;
    const bool changed = speed != SpeedIndex;
    SpeedIndex = speed;
    const int interval = RunSpeeds[static_cast<std::size_t>(speed)].IntervalMs;
    if (Form.Timer1->interval() != interval)
        Form.Timer1->setInterval(interval);
    if (changed)
        emit ControlsChanged();
}

void TRunControl::Faster() { SetSpeed(std::min(SpeedIndex + 1, FastestSpeed)); }

void TRunControl::Slower() { SetSpeed(std::max(SpeedIndex - 1, 0)); }

void TRunControl::Restart() { RestartWithSeed(RunSeed); }

void TRunControl::RestartWithSeed(std::uint32_t seed)
{
    if (!Ready())
        return;
    Driver.ClearPlan();
    const bool hadInterventions = !Driver.Interventions().Empty();
    Driver.Interventions().Clear();
    Notes.clear();
    RunSeed = seed;
    if (ChooseSteady)
        RunClock.StartSteady();
    else
        RunClock.StartSystem();
    for (std::size_t i = 0; i < DisplayCount; ++i)
        RunBoxes.ShowDisplayText(static_cast<TDisplay>(i), DefaultText(DisplayBoxes[i]));
    Form.RestartTraffic(seed);
    StartRecords();
    emit Restarted();
    emit ControlsChanged();
    if (hadInterventions)
        emit InterventionsChanged();
}

void TRunControl::Intervene(std::int32_t car, double kmh, std::uint64_t ticks)
{
    Driver.Interventions().Add({Tick + 1, car, kmh, ticks});
    emit InterventionsChanged();
}

void TRunControl::PlanInterventions(const std::vector<TIntervention>& interventions)
{
    for (const TIntervention& intervention : interventions)
        Driver.Interventions().Add(intervention);
    if (!interventions.empty())
        emit InterventionsChanged();
}

bool TRunControl::StartScenario(const TSettingTexts& texts, std::uint32_t seed,
                                std::vector<TSettingChange> timeline)
{
    if (!Ready())
        return false;
    for (std::size_t i = 0; i < std::size(SettingBoxes); ++i)
        Form.Boxes().SetText(SettingBoxes[i], texts[i]);
    RestartWithSeed(seed);
    Driver.Plan(std::move(timeline));
    return true;
}

void TRunControl::SetSteadyChosen(bool steady)
{
    if (steady == ChooseSteady)
        return;
    ChooseSteady = steady;
    if (steady && Form.Shown())
        MoveOntoSteady();
    emit ControlsChanged();
}

TSimCommandRun TRunControl::CurrentRun() const
{
    TSimCommandRun run;
    run.Ticks = Tick;
    run.Seed = RunSeed;
    run.ClockStart = ShowTimeReading;
    run.FieldW = Form.State.FieldW;
    run.FieldH = Form.State.FieldH;
    run.Timeline = &Settings;
    run.DecimalSeparator = RunBoxes.DecimalSeparator();
    run.Interventions = &Driver.Interventions();
    return run;
}

TModelRun TRunControl::Twin() const
{
    TModelRunSetup setup;
    setup.Width = Form.State.FieldW;
    setup.Height = Form.State.FieldH;
    setup.Seed = RunSeed;
    setup.ClockStart = ShowTimeReading;
    TRunPoint point;
    point.State = Form.State;
    for (std::size_t i = 0; i < BoxCount; ++i) {
        const TBox box = static_cast<TBox>(i);
        point.Boxes.SetText(box, Form.Boxes().Text(box));
    }
    for (std::size_t i = 0; i < DisplayCount; ++i)
        point.Boxes.SetText(DisplayBoxes[i], RunBoxes.DisplayText(static_cast<TDisplay>(i)));
    point.Boxes.Separator = RunBoxes.DecimalSeparator();
    point.Clock = RunClock;
    point.Driver = Driver;
    point.Timeline = Settings;
    point.History = &Records;
    point.Tick = Tick;
    point.Completed = Form.CompletedTickCount();
    point.Failed = Records.Holds(Tick) && Records.At(Tick).Failed;
    return TModelRun::Resume(setup, point);
}

QString TRunControl::SimCommand() const
{
    const TSimCommandRun run = CurrentRun();
    // The runner beside the window's program where there is one, as
    // installed or built; else the one on the PATH.
    QString program = QStringLiteral("junction-sim");
    const QString sibling = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    if (QFileInfo(sibling).isExecutable())
        program = sibling;
    return ShellCommandText(program, run);
}

QString TRunControl::SimCommandCaveat() const
{
    if (SteadyFromStart())
        return {};
    if (!RunClock.Steady())
        return tr(
            "The run reads the system clock, so junction-sim's \"car per hour\" and the time of the last entry may "
            "differ; the cars are the same. Start on the steady clock and restart to replay it exactly.");
    return tr("The run read the system clock before it went onto the steady clock, so junction-sim's \"car per hour\" "
              "and the time of the last entry may differ; the cars are the same.");
}

}  // namespace junction
