/*
 * Drives one run of the model: it holds the traffic, the box texts and the run's course, and
 * passes each step to its observers. ShowTime sets up the starting state, Tick lets Course advance
 * the traffic and texts, and Finish gives the observers a last view. A run can also start from a
 * saved point or a copied course, and then goes on without ShowTime, which would reset the
 * traffic.
 */
#include "run/ModelRun.h"

#include "traffic/Simulate.h"

namespace junction {

TModelRun::TModelRun(const TModelRunSetup& setup)
    : Texts(setup.Boxes),
      Course(SystemTickClock(), setup.TickMs, setup.HistoryTicks), Origin{setup.Seed, setup.ClockStart, setup.Width,
                                                                          setup.Height}
{
    Course.Ticks().Plan(setup.Texts);
    for (const TIntervention& intervention : setup.Interventions)
        Course.Interventions().Add(intervention);
}

// The origin is taken from the course, so a ShowTime on the copy starts from the same seed, clock
// reading and field size.
TModelRun::TModelRun(const TRunCourse& course, const TTrafficState& state, const TBoxTexts& boxes)
    : Traffic(state), Texts(boxes), Course(course), Origin(course.Origin())
{
}

// The run is first built from setup, which plans its texts and interventions; the point's state
// and boxes then replace the starting ones before Course resumes with setup's origin.
TModelRun TModelRun::Resume(const TModelRunSetup& setup, const TRunPoint& point)
{
    TModelRun run(setup);
    run.Traffic = point.State;
    run.Texts = point.Boxes;
    run.Course.Resume(point, run.Origin);
    return run;
}

void TModelRun::Plan(const std::vector<TTypedText>& texts)
{
    TTickDriver& driver = Course.Ticks();
    // Texts still to be typed are kept ahead of the new ones: with 5 planned and NextPlanned at 3,
    // the last 2 stay. They are copied out before the driver gets its new list.
    std::vector<TTypedText> all(driver.Planned().begin() + static_cast<std::ptrdiff_t>(driver.NextPlanned()),
                                driver.Planned().end());
    all.insert(all.end(), texts.begin(), texts.end());
    driver.Plan(std::move(all));
}

// The notes are lent by pointer, null when there are none, and the next Tick replaces them; an
// observer that wants them longer has to copy them.
TTickView TModelRun::View() const
{
    return {Course.CurrentTick(),
            Traffic,
            Texts,
            Course.Failed(),
            Course.Failed() ? std::string_view(Course.Error()) : std::string_view(),
            LastNotes.empty() ? nullptr : &LastNotes};
}

void TModelRun::ShowTime()
{
    // The clock is started first because SetUpTraffic is handed it. The seed goes in after the
    // set-up and before Course.Start, which so receives the complete starting state.
    Course.Clock().StartSteady(Origin.ClockStart);
    Traffic = TTrafficState{};
    SetUpTraffic(Traffic, Origin.FieldW, Origin.FieldH, Course.Clock());
    Traffic.TurnSeed = Origin.Seed;
    Course.Start(Traffic, Texts, Origin);
    const TTickView view = View();
    for (TTickObserver* observer : Watchers.Observers)
        observer->ShowTime(view);
}

bool TModelRun::Tick()
{
    TTickOutcome outcome = Course.Tick(Traffic, Texts, Watchers.Hooks);
    // Stored before the view is made, so that observers see this tick's own notes. They are called
    // after a failed tick too.
    LastNotes = std::move(outcome.Notes);
    const TTickView view = View();
    for (TTickObserver* observer : Watchers.Observers)
        observer->AfterTick(view);
    return !outcome.Failed;
}

// A failed tick does not end the loop, and Finish is left to the caller.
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

bool TModelRun::Seek(std::uint64_t tick) { return Course.Seek(tick, Traffic, Texts); }

// The qualified name is needed: inside the class, the plain one would find this member and not the
// free function.
std::vector<std::string> TModelRun::SimCommandArguments() const { return junction::SimCommandArguments(CommandRun()); }

TSimCommandRun TModelRun::CommandRun() const { return Course.CommandRun(Texts.Separator); }

}  // namespace junction
