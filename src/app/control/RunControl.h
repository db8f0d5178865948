#pragma once

#include "app/control/RunBoxes.h"
#include "app/control/RunSpeed.h"
#include "app/control/WindowOptions.h"
#include "app/form/Ticker.h"
#include "run/ModelRun.h"
#include "run/RunClock.h"
#include "run/RunCourse.h"
#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"
#include "run/SimCommand.h"
#include "run/TickBudget.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace junction {

class TForm1;

// Time in the user's hands: the run of the window's traffic at a chosen
// speed, one tick forward or back, a past tick shown from the history,
// restarts, and the clock the run reads.
//
// It takes the place of the form's own ticker (TForm1::SetTicker) and is
// the Qt side of the run layer's course of a run (TRunCourse) over the
// form's state and edit boxes: the timer and its speeds, the signals, the
// drawing. Every tick goes through the course, as junction-sim's and the
// page's do: the scenario's texts due, the clock, the model's step with the
// form's drawing and its watchers hooked in before and between
// (TFormTickHooks), the tick's record kept; then the form shows the tick
// (TForm1::TickCompleted, or TickFailed with its error box) and ends it
// (TForm1::TickEnded). The history keeps the record of every tick (its
// state, the display texts, whether it failed); a past tick is shown by
// restoring its record, never by running again. Running or stepping on from
// a past tick discards the later records and goes on from it with the texts
// the boxes hold now: a new branch of the run.
//
// Others follow the run through the signals: TickShown after every timer
// event or step that ran ticks (the last of them is drawn and current),
// ViewChanged when a kept tick is shown instead, Restarted after a restart
// (tick 0 is then current and the history holds it alone), and
// ControlsChanged when running, speed, seed or clock change.
class TRunControl final : public QObject, public TTicker {
    Q_OBJECT

public:
    // system: the clock of the system's milliseconds, outliving this; form
    // must outlive this too. Puts itself in place of the form's own ticker,
    // and the form's ticker back when it goes.
    TRunControl(TForm1& form, TTickClock& system);
    ~TRunControl() override;

    // Before the first show: the options of the command line.
    void Configure(const TWindowOptions& options);

    // What a timer event at "as fast as it goes" may spend, and the clock it
    // is read on: FastBudgetMs on the steady clock, unless a test gives a
    // number of ticks or a clock of its own.
    void SetFastestBudget(const TTickBudget& budget, TBudgetClock clock = SteadyBudgetClock());

    // What the form's steps read and write.
    TRunClock& Clock() override { return Course.Clock(); }
    TRunBoxes& Boxes() { return RunBoxes; }
    // One call of the model's step over the form's state, with the run's
    // boxes and clock and the form's watchers hooked in
    // (TTickDriver::Step); display texts kept back are written before a
    // failure leaves it.
    void Simulate() override;

    // At the end of the form's show-time set-up: the seed, tick 0 recorded.
    void Started() override;
    // One event of the form's timer: one tick at 1x and below, more above;
    // the last is drawn.
    void TimerEvent() override;

    const TRunHistory& History() const { return Course.History(); }
    // The cars made to brake or hold a speed: those made in the run so far
    // and those of a scenario still to come.
    const TInterventionPlan& Interventions() const { return Course.Interventions(); }
    // What the interventions of the last tick run found ("tick N: car C is
    // not on the road").
    const std::vector<std::string>& InterventionNotes() const { return Notes; }
    // The slots of state whose cars the interventions hold at the tick that
    // runs now (or, outside a tick, at the last one run).
    std::uint32_t HeldSlots(const TTrafficState& state) const
    {
        return Course.Interventions().HeldSlots(state, StepTick);
    }
    // The same at a kept tick.
    std::uint32_t HeldSlotsAt(const TTrafficState& state, std::uint64_t tick) const
    {
        return Course.Interventions().HeldSlots(state, tick);
    }
    const TSettingsTimeline& Timeline() const { return Course.Timeline(); }
    // The tick whose state the window shows; ticks count from show time (0).
    std::uint64_t CurrentTick() const { return Course.CurrentTick(); }
    bool Running() const;
    int Speed() const { return SpeedIndex; }
    std::uint32_t Seed() const { return RunSeed; }
    // The clock that a start or restart takes.
    bool SteadyChosen() const { return ChooseSteady; }
    // Every tick up to the current one ran on the steady clock, so that
    // junction-sim replays its "car per hour" figures too.
    bool SteadyFromStart() const { return Course.SteadyFromStart(); }

    // The run up to the current tick, as junction-sim would replay it.
    TSimCommandRun CurrentRun() const;
    // An independent run of the model that goes on from the current tick
    // as the window's would with the texts the boxes hold now: the state,
    // the texts, the clock, what is left of a scenario's timeline, the
    // settings reads and the history, copied (a twin to compare with).
    TModelRun Twin() const;
    // The junction-sim command line that replays the run up to the current
    // tick.
    QString SimCommand() const;
    // Why the command's "car per hour" may differ from the window's; empty
    // when it will not.
    QString SimCommandCaveat() const;

public slots:
    void SetRunning(bool running);
    void ToggleRunning();
    // One tick from the current one, drawn; pauses first.
    void StepForward();
    // Shows the kept tick before the current one; pauses first.
    void StepBack();
    // Shows a kept tick; pauses first. Moves the run onto the steady clock.
    void Seek(std::uint64_t tick);
    void SetSpeed(int speed);
    void Faster();
    void Slower();
    // A fresh start as at program start, with the seed given or the last one;
    // the settings boxes keep their texts.
    void Restart();
    void RestartWithSeed(std::uint32_t seed);
    // A run of a scenario: texts typed into the five settings boxes (in the
    // order of SettingBoxes), a restart with seed, and the timeline's texts
    // typed into their boxes just before their ticks run, each once, as the
    // run first reaches its tick; a restart forgets what is left of it.
    // Returns false, changing nothing, while a restart cannot be made.
    bool StartScenario(const TSettingTexts& texts, std::uint32_t seed,
                       std::vector<TSettingChange> timeline);
    // The car numbered car gets the speed kmh from the next tick on, for
    // ticks ticks (an intervention at the current tick + 1). Shown from a
    // kept tick, the run goes on from it when it next runs, as a new branch.
    void Intervene(std::int32_t car, double kmh, std::uint64_t ticks);
    // A scenario's interventions, to come as the run reaches their ticks;
    // after StartScenario.
    void PlanInterventions(const std::vector<TIntervention>& interventions);
    // The clock for starts; choosing the steady one moves the run onto it now.
    void SetSteadyChosen(bool steady);
    // "Pause" switched the timer.
    void RunningSwitched();

signals:
    void TickShown(quint64 tick);
    void ViewChanged(quint64 tick);
    void Restarted();
    void ControlsChanged();
    // The interventions changed: one made, or dropped by a new branch or a
    // restart.
    void InterventionsChanged();

private:
    bool Ready() const;
    void Pause();
    void MoveOntoSteady();
    // Runs the next tick; false when its step failed.
    bool RunOne(bool drawn);
    void StartRecords();

    TForm1& Form;
    // The run: its clock, ticks, plan, reads and history, over Form.State
    // and RunBoxes.
    TRunCourse Course;
    TRunBoxes RunBoxes;
    std::uint32_t RunSeed = 0;  // of the run, and of the next restart
    int SpeedIndex = 2;
    bool ChooseSteady = false;
    bool StartPaused = false;  // --paused: the show-time frame is drawn
    std::uint64_t StepTick = 0;      // the tick that runs now, or the last one run
    std::vector<std::string> Notes;  // of the last tick's interventions
    TTickBudget FastestBudget{.Time = std::chrono::milliseconds(FastBudgetMs)};
    TBudgetClock BudgetClock = SteadyBudgetClock();
    bool Busy = false;               // ticks are running; nothing else may start
};

}  // namespace junction
