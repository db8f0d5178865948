/*
 * Drives the window's run: timer events, steps, seeks and restarts come in here, go through
 * Course, and leave as drawing on the form and signals to listeners. TimerEvent and StepForward
 * both run their ticks through RunOne, while Seek restores a kept record instead of running
 * anything. Ready guards these entry points, and Busy, set around running ticks, keeps an event
 * that arrives in the middle from starting more. A restart clears plans and display texts before
 * it records tick 0, so a scenario's timeline can be planned only after the restart.
 */
#include "app/control/RunControl.h"

#include "app/control/RunSpeed.h"
#include "app/control/SimCommandText.h"
#include "app/form/FormTickHooks.h"
#include "app/form/TForm1.h"
#include "run/TickHooks.h"
#include "traffic/Conversions.h"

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

// In TDisplay order, since RestartWithSeed uses one index both for this array and as a TDisplay.
constexpr std::array<TBox, DisplayCount> DisplayBoxes = {TBox::Edit1, TBox::Edit2, TBox::Edit9};

}  // namespace

TRunControl::TRunControl(TForm1& form, TTickClock& system)
    : Form(form), Course(system, TRunClock::TickMs, TRunHistory::DefaultCapacity),
      RunBoxes(form.Boxes(), {form.Edit1, form.Edit2, form.Edit9})
{
    Form.SetTicker(this);
    connect(&Form, &TForm1::TimerSwitched, this, &TRunControl::RunningSwitched);
}

TRunControl::~TRunControl() { Form.SetTicker(nullptr); }

void TRunControl::Configure(const TWindowOptions& options)
{
    // Written to the form directly; a display box among them still reaches the mirror through
    // textChanged.
    for (const auto& [box, text] : options.Texts)
        Form.Boxes().SetText(box, text.toStdString());
    RunSeed = options.Seed;
    ChooseSteady = options.SteadyClock;
    if (ChooseSteady)
        Course.Clock().StartSteady();
    SetSpeed(options.Speed);
    StartPaused = options.Paused;
    if (options.Paused)
        Form.Timer1->stop();
}

void TRunControl::Simulate()
{
    TFormTickHooks form(Form, false);
    TTickHooks* const hooks[] = {&form};
    // Its settings reads are told to the run's record as the last tick's.
    TTimelineBoxes<TRunBoxes> boxes(RunBoxes, Course.Timeline(), StepTick);
    try {
        TTickDriver::Step({Form.State, boxes, Course.Clock()}, hooks);
    } catch (...) {
        // Steps may have written display texts before the failure; they are put in the boxes so
        // that the window shows how far the tick came.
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
    // Takes the entry time and field size from Form.State, so the state must be set up for the new
    // run before this call.
    Course.Start(Form.State, RunBoxes, {RunSeed, Form.State.LastEntryTime, Form.State.FieldW, Form.State.FieldH});
}

// Busy stays set while a failed tick is shown, so a timer event that arrives then is turned away
// here.
bool TRunControl::Ready() const { return Form.Shown() && !Form.MessageBoxOpen() && !Busy; }

bool TRunControl::Running() const { return Form.Timer1->isActive(); }

bool TRunControl::RunOne(bool drawn)
{
    const std::uint64_t tick = Course.CurrentTick() + 1;
    // Set before the tick runs, because HeldSlots and the settings reads in Simulate go by this
    // number.
    StepTick = tick;
    // Emptied first, so a tick that throws does not leave the notes of the tick before it.
    Notes.clear();
    // A new branch drops the interventions that began after the tick it
    // goes on from.
    const std::size_t interventions = Course.Interventions().List().size();
    TFormTickHooks window(Form, drawn);
    TTickHooks* const hooks[] = {&window};
    // Nothing may leave a slot through Qt's event loop: a failure ends the
    // tick where it arose, after whatever steps it completed, and is shown.
    std::optional<std::string> failure;
    try {
        TTickOutcome outcome;
        try {
            outcome = Course.Tick(Form.State, RunBoxes, hooks);
        } catch (...) {
            // Flushes even while deferring, so the boxes are up to date before the failure is
            // recorded and shown.
            RunBoxes.Flush();
            throw;
        }
        Notes = std::move(outcome.Notes);
        // A failure arrives in two ways: as an outcome, which needs only its message shown, or as
        // an exception, which the outer handler also has to report to the course through
        // EndFailed.
        if (outcome.Failed) {
            RunBoxes.Flush();
            failure = std::move(outcome.Message);
        } else {
            Form.TickCompleted(drawn, HeldSlots(Form.State));
        }
    } catch (const std::exception& error) {
        failure = error.what();
        Course.EndFailed(tick, ErrorBoxText(*failure), Form.State, RunBoxes);
    }
    // Compares sizes rather than asking the course, so the signal goes out only when the tick
    // dropped or added interventions, and it does so for failed ticks too.
    if (Course.Interventions().List().size() != interventions)
        emit InterventionsChanged();
    if (failure)
        Form.TickFailed(drawn, *failure);
    // Reached after success and failure alike, so each tick begun here is also ended on the form.
    Form.TickEnded(tick);
    return !failure;
}

void TRunControl::MoveOntoSteady()
{
    if (Course.MoveOntoSteady())
        emit ControlsChanged();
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
            // Done before the first tick of the batch, so that all its ticks run on the same
            // clock.
            MoveOntoSteady();
            // The ticks before the last are not drawn, and their display
            // texts reach the boxes once, before the last tick.
            bool completed = true;
            RunBoxes.SetDeferring(true);
            if (speed.TicksPerEvent > 1) {
                // Starts at 1 to leave the last tick for the drawn call below: with 5 ticks per
                // event, k runs from 1 to 4 undrawn and the fifth is drawn.
                for (int k = 1; k < speed.TicksPerEvent && completed; ++k)
                    completed = RunOne(false);
            } else {
                const TBudgetOutcome outcome =
                    RunWithinBudget(FastestBudget, [this] { return RunOne(false); }, BudgetClock);
                // Any other reason to stop, such as a spent budget, counts as completed, so the
                // event still finishes with a drawn tick.
                completed = outcome.Stop != EBudgetStop::TickFailed;
            }
            // Flushes before the drawn tick, whose own writes then go straight to the boxes.
            RunBoxes.SetDeferring(false);
            // A failed tick ends the event where it failed, as it ends a tick.
            if (completed)
                RunOne(true);
        }
    }
    // Sent after Busy is released, so a listener may itself step or seek. It is sent after a
    // failed tick too.
    emit TickShown(Course.CurrentTick());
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
    emit TickShown(Course.CurrentTick());
}

void TRunControl::StepBack()
{
    // The comparison also keeps the unsigned subtraction from wrapping at tick 0. At the oldest
    // kept tick nothing happens, not even a pause.
    if (Course.CurrentTick() > Course.History().FirstTick())
        Seek(Course.CurrentTick() - 1);
}

void TRunControl::Seek(std::uint64_t tick)
{
    if (!Ready() || !Course.History().Holds(tick))
        return;
    Pause();
    // Seeking the current tick only pauses: nothing is restored and ViewChanged is not sent.
    if (tick == Course.CurrentTick())
        return;
    // Read before the seek, which may itself put the run on the steady clock; listeners hear of
    // the clock only if it changed.
    const bool wasSteady = Course.Clock().Steady();
    Course.Seek(tick, Form.State, RunBoxes);
    const TTickRecord& record = Course.History().At(tick);
    // A failed record is shown with no slots held.
    Form.RestoreTick(record, tick, record.Failed ? 0 : HeldSlotsAt(record.State, tick));
    if (!wasSteady)
        emit ControlsChanged();
    emit ViewChanged(tick);
}

void TRunControl::SetSpeed(int speed)
{
    // An index outside the table is ignored, which keeps the lookups in RunSpeeds within bounds.
    if (speed < 0 || speed > FastestSpeed)
        return;
    const bool changed = speed != SpeedIndex;
    SpeedIndex = speed;
    const int interval = RunSpeeds[static_cast<std::size_t>(speed)].IntervalMs;
    // Setting the interval of an active timer restarts its wait, so an equal interval is left
    // alone.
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
    Course.Ticks().ClearPlan();
    // Remembered before clearing, so that the signal at the end goes out only if there was
    // something to drop.
    const bool hadInterventions = !Course.Interventions().Empty();
    Course.Interventions().Clear();
    Notes.clear();
    RunSeed = seed;
    if (ChooseSteady)
        Course.Clock().StartSteady();
    else
        Course.Clock().StartSystem();
    // The display texts go back to their defaults before StartRecords, which hands these boxes to
    // the course for tick 0.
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
    // At tick 100 the intervention is entered for tick 101, so the state already shown is not
    // altered.
    Course.Interventions().Add({Course.CurrentTick() + 1, car, kmh, ticks});
    emit InterventionsChanged();
}

void TRunControl::PlanInterventions(const std::vector<TIntervention>& interventions)
{
    for (const TIntervention& intervention : interventions)
        Course.Interventions().Add(intervention);
    if (!interventions.empty())
        emit InterventionsChanged();
}

bool TRunControl::StartScenario(const TSettingTexts& texts, std::uint32_t seed,
                                std::vector<TSettingChange> timeline)
{
    if (!Ready())
        return false;
    // Typed before the restart, so that the run starts with these texts.
    for (std::size_t i = 0; i < std::size(SettingBoxes); ++i)
        Form.Boxes().SetText(SettingBoxes[i], texts[i]);
    RestartWithSeed(seed);
    // Must follow the restart, which clears any plan.
    Course.Ticks().Plan(std::move(timeline));
    return true;
}

void TRunControl::SetSteadyChosen(bool steady)
{
    if (steady == ChooseSteady)
        return;
    ChooseSteady = steady;
    // Only the steady choice acts on the current run; going back to the system clock waits for the
    // next restart.
    if (steady && Form.Shown())
        MoveOntoSteady();
    emit ControlsChanged();
}

TSimCommandRun TRunControl::CurrentRun() const { return Course.CommandRun(RunBoxes.DecimalSeparator()); }

TModelRun TRunControl::Twin() const
{
    TBoxTexts boxes;
    for (std::size_t i = 0; i < BoxCount; ++i) {
        const TBox box = static_cast<TBox>(i);
        // Read through RunBoxes, so a display text still waiting for Flush is copied as well.
        boxes.SetText(box, RunBoxes.Text(box));
    }
    boxes.Separator = RunBoxes.DecimalSeparator();
    return TModelRun(Course, Form.State, boxes);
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
    // Still on the system clock, the user can be told how to get an exact replay; once the run has
    // moved over, only the difference can be stated.
    if (!Course.Clock().Steady())
        return tr(
            "The run reads the system clock, so junction-sim's \"car per hour\" and the time of the last entry may "
            "differ; the cars are the same. Start on the steady clock and restart to replay it exactly.");
    return tr("The run read the system clock before it went onto the steady clock, so junction-sim's \"car per hour\" "
              "and the time of the last entry may differ; the cars are the same.");
}

}  // namespace junction
