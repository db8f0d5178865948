/*
 * Drives the traffic model tick by tick and reports each stage to the observers. ShowTime() sets
 * up the traffic that Tick() then advances, so it comes first. A traffic error does not leave
 * Tick(): it is kept in Failed and Error, so Run() carries on with the next tick and Finish() can
 * still show how the last one ended.
 */
#include "Runner.h"

#include "Conversions.h"
#include "Simulate.h"
#include "SimulatePhases.h"
#include "TrafficError.h"

#include <algorithm>

namespace junction::sim {

TRunner::TRunner(const TRunOptions& options)
    : Texts(options.InitialBoxes), Clock(options.ClockStart, options.TickMs), FieldW(options.Width),
      FieldH(options.Height), Seed(options.Seed), Sets(options.Sets)
{
    // Tick() only moves NextSet forward, so the commands must be in tick order; being stable, the
    // sort lets the later of two commands for one box and tick win.
    std::stable_sort(Sets.begin(), Sets.end(),
                     [](const TSetCommand& a, const TSetCommand& b) { return a.Tick < b.Tick; });
    for (const TIntervention& intervention : options.Interventions)
        Interventions.Add(intervention);
}

void TRunner::ShowTime()
{
    Clock.SetTick(0);
    SetUpTraffic(Traffic, FieldW, FieldH, Clock);
    Traffic.TurnSeed = Seed;
    const TTickView view{0, Traffic, Texts, false, {}};
    for (TTickObserver* observer : Observers)
        observer->ShowTime(view);
}

bool TRunner::Tick()
{
    ++TickNumber;
    while (NextSet < Sets.size() && Sets[NextSet].Tick <= TickNumber) {
        Texts.SetText(Sets[NextSet].Box, Sets[NextSet].Text);
        ++NextSet;
    }
    Notes.clear();
    if (!Interventions.Empty())
        Interventions.Apply(Traffic, TickNumber, Notes);
    Clock.SetTick(TickNumber);
    Failed = false;
    for (TTickObserver* observer : Observers)
        observer->BeforeTick(Traffic);
    try {
        // Simulate's two phases, so that the observers see the cars between
        // them, while a car that left still holds its slot.
        const bool entryOpen = SimulateTrafficStep(Traffic, Texts);
        for (TTickObserver* observer : Observers)
            observer->AfterTrafficStep(Traffic);
        // Skipped when the traffic step throws, as is AfterTrafficStep; AfterTick is still told,
        // with the error text.
        EntryStep(Traffic, Texts, Clock, entryOpen);
    } catch (const ETrafficError& error) {
        Error = ErrorBoxText(error.Message());
        Failed = true;
    }
    // The view points into Error and Notes, which later ticks change, so an observer that needs
    // them longer must copy them.
    const TTickView view{TickNumber, Traffic,
                         Texts,      Failed,
                         Failed ? std::string_view(Error) : std::string_view(), Notes.empty() ? nullptr : &Notes};
    for (TTickObserver* observer : Observers)
        observer->AfterTick(view);
    return !Failed;
}

void TRunner::Run(std::uint64_t ticks)
{
    ShowTime();
    for (std::uint64_t i = 0; i < ticks; ++i)
        Tick();
}

void TRunner::Finish()
{
    const TTickView view{TickNumber, Traffic, Texts, Failed, Failed ? std::string_view(Error) : std::string_view()};
    for (TTickObserver* observer : Observers)
        observer->Finish(view);
}

}  // namespace junction::sim
