#pragma once

#include "run/RunCourse.h"
#include "run/RunHistory.h"
#include "run/SettingsTimeline.h"
#include "run/SimCommand.h"
#include "run/SteadyTickClock.h"
#include "run/TickDriver.h"
#include "run/TickObserver.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace junction {

// What a run is made from: junction-sim's options, a scenario, a page's form.
struct TModelRunSetup {
    // The boxes at show time: the model's default texts, the five settings
    // texts (not checked) and the decimal separator that every text of the
    // run is read with.
    TBoxTexts Boxes;
    // Texts typed just before their ticks (see TTickDriver::Plan).
    std::vector<TTypedText> Texts;
    // Cars made to drive at a speed at their ticks (see TInterventionPlan).
    std::vector<TIntervention> Interventions;
    std::int32_t Width = 500;  // drawing area, pixels
    std::int32_t Height = 408;
    std::uint32_t TickMs = 50;     // steady clock milliseconds per tick
    std::uint32_t ClockStart = 0;  // clock reading at show time
    std::uint32_t Seed = 0;        // the turning generator's state after show time
    // Ticks kept for Seek (show time counts as one); 0 keeps none.
    std::size_t HistoryTicks = 0;
};

// One run of the model without a window, on the steady clock: its own state
// and box texts, and the run's course over them (TRunCourse: the clock, the
// plan of typed texts, the record of what the settings reads saw, and
// optionally the history of the last ticks).
//
//     TModelRun run(setup);
//     run.ShowTime();
//     while (run.CurrentTick() < n) run.Tick();
//     run.State(); run.Boxes()[TBox::Edit9]; run.Failed(); run.Error();
//
// A copy is an independent run with the same past and, ticked alike, the
// same future (a twin to compare with); observers are not copied with it.
class TModelRun {
public:
    explicit TModelRun(const TModelRunSetup& setup);
    // A run that goes on from point, after show time (no ShowTime then);
    // setup gives the field, the seed and the clock's start for the
    // command line, and the history's size when point brings none.
    static TModelRun Resume(const TModelRunSetup& setup, const TRunPoint& point);
    // A run of its own that goes on as a face's run would: its course copied
    // (the clock, the plan, the reads, the history), over copies of the
    // face's state and box texts (a twin of the window's run).
    TModelRun(const TRunCourse& course, const TTrafficState& state, const TBoxTexts& boxes);

    // Observers are told in the order they were added and must outlive the
    // run's ticks.
    void AddObserver(TTickObserver& observer)
    {
        Watchers.Observers.push_back(&observer);
        Watchers.Hooks.push_back(&observer);
    }
    // Hooks of the ticks alone (what changes the run at a tick from outside,
    // through TextsTyped), told with the observers in the order added; they
    // must outlive the run's ticks and are not copied with it either.
    void AddHooks(TTickHooks& hooks) { Watchers.Hooks.push_back(&hooks); }

    // Show time: sets up the traffic at the clock's start reading, then gives
    // the turning generator the seed; tick 0 is current.
    void ShowTime();
    // Runs the tick after the current one (TTickDriver::Tick), then records
    // it and tells the observers AfterTick. After a Seek to an earlier tick
    // it goes on from there, the kept ticks after it forgotten: a new branch.
    // Returns false when the tick failed.
    bool Tick();
    // Show time, then the given number of ticks.
    void Run(std::uint64_t ticks);
    // Tells the observers that the run is over, with the view of the current tick.
    void Finish();

    // Shows a kept tick again: its state, display texts, clock and outcome;
    // the settings boxes keep the texts they hold now, and what is left of
    // the plan stays planned. Returns false, changing nothing, for a tick
    // the history does not hold.
    bool Seek(std::uint64_t tick);

    // Types a text into a box now, as a user would between two ticks.
    void Type(TBox box, std::string_view text) { Texts.SetText(box, text); }
    // Texts typed just before later ticks, added to what is planned.
    void Plan(const std::vector<TTypedText>& texts);
    // A car made to drive at a speed from a tick on (see TInterventionPlan);
    // an intervention added to the plan. A new branch after a Seek drops
    // those that began after the tick it goes on from.
    void Intervene(const TIntervention& intervention) { Course.Interventions().Add(intervention); }
    const TInterventionPlan& Interventions() const { return Course.Interventions(); }

    std::uint64_t CurrentTick() const { return Course.CurrentTick(); }
    const TTrafficState& State() const { return Traffic; }
    const TBoxTexts& Boxes() const { return Texts; }
    // The current tick failed; Error() is its error box's text (empty when
    // it did not fail; after a Seek, the kept tick's).
    bool Failed() const { return Course.Failed(); }
    const std::string& Error() const { return Course.Error(); }
    const TRunHistory& History() const { return Course.History(); }
    const TSettingsTimeline& Timeline() const { return Course.Timeline(); }
    const TTickDriver& Driver() const { return Course.Ticks(); }
    // What junction-sim needs to replay the run up to the current tick, and
    // its arguments.
    TSimCommandRun CommandRun() const;
    std::vector<std::string> SimCommandArguments() const;

private:
    // The observers of one run; a copy of a run starts without any.
    struct TObserverList {
        std::vector<TTickObserver*> Observers;
        std::vector<TTickHooks*> Hooks;  // the observers and the other hooks, as the driver takes them
        TObserverList() = default;
        TObserverList(const TObserverList&) {}
        TObserverList& operator=(const TObserverList&) { return *this; }
        TObserverList(TObserverList&&) = default;
        TObserverList& operator=(TObserverList&&) = default;
    };

    TTickView View() const;

    TTrafficState Traffic{};
    TBoxTexts Texts;
    TRunCourse Course;
    TRunOrigin Origin;  // of the setup, for show time
    std::vector<std::string> LastNotes;  // what the current tick's interventions found
    TObserverList Watchers;
};

}  // namespace junction
