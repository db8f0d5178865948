/*
 * Runs a tick as a fixed sequence over the scene's state, boxes and clock, telling the hooks
 * between the stages. Plan sorts the typed texts and resets Next; Tick moves Next forward as it
 * types them, then calls Step and turns the model's error into a failed outcome.
 */
#include "run/TickDriver.h"

#include "traffic/Conversions.h"
#include "traffic/Simulate.h"
#include "traffic/SimulatePhases.h"
#include "traffic/TrafficError.h"

#include <algorithm>

namespace junction {

std::string TTickOutcome::ErrorText() const { return Failed ? ErrorBoxText(Message) : std::string(); }

void TTickDriver::Plan(std::vector<TTypedText> texts)
{
    // The sort must be stable: of two texts for one box at one tick, the later one given has to be
    // typed last.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TTypedText& a, const TTypedText& b) { return a.Tick < b.Tick; });
    Texts = std::move(texts);
    Next = 0;
}

void TTickDriver::Step(const TTickScene& scene, std::span<TTickHooks* const> hooks)
{
    TStepRecord* record = nullptr;
    for (TTickHooks* hook : hooks)
        if (!record)
            record = hook->StepRecordToWrite();
    const bool entryOpen = SimulateTrafficStep(scene.State, scene.Boxes, record);
    for (TTickHooks* hook : hooks)
        hook->AfterTrafficStep(scene.State);
    // The traffic step's result tells the entry step whether the entry is open, so the two cannot
    // be swapped.
    EntryStep(scene.State, scene.Boxes, scene.Clock, entryOpen);
}

TTickOutcome TTickDriver::Tick(std::uint64_t tick, const TTickScene& scene, std::span<TTickHooks* const> hooks)
{
    while (Next < Texts.size() && Texts[Next].Tick <= tick) {
        scene.Boxes.SetText(Texts[Next].Box, Texts[Next].Text);
        ++Next;
    }
    TTickOutcome outcome;
    if (!Holds.Empty())
        Holds.Apply(scene.State, tick, outcome.Notes);
    for (TTickHooks* hook : hooks)
        hook->TextsTyped(tick, scene);
    scene.Clock.BeginTick(tick);
    for (TTickHooks* hook : hooks)
        hook->BeforeTick(scene.State);
    try {
        Step(scene, hooks);
    } catch (const ETrafficError& error) {
        // Notes that the interventions left in outcome before the failure are kept.
        outcome.Failed = true;
        outcome.Message = error.Message();
    }
    return outcome;
}

}  // namespace junction
