/*
 * Turns a command run into a TRunDescription: it copies the run's numbers, keeps the start texts
 * that pass the check, makes changes of the others, then adds the timeline's changes and the
 * interventions. The changes come out in tick order. A change or intervention after run.Ticks is
 * left out, one at run.Ticks is kept.
 */
#include "run/RunScenario.h"

#include "run/DecimalSeparator.h"
#include "run/SettingTexts.h"
#include "traffic/Settings.h"

#include <algorithm>
#include <iterator>

namespace junction {

namespace {

// The index of a box in SettingBoxes, the scenario's order.
std::size_t ScenarioIndex(TBox box)
{
    return static_cast<std::size_t>(std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box)
                                    - std::begin(SettingBoxes));
}

}  // namespace

TRunDescription RunScenario(const TSimCommandRun& run)
{
    TRunDescription scenario;
    scenario.Seed = run.Seed;
    scenario.Width = run.FieldW;
    scenario.Height = run.FieldH;
    scenario.ClockStart = run.ClockStart;
    scenario.Ticks = run.Ticks;
    if (run.DecimalSeparator != PlainSeparator)
        scenario.DecimalSeparator = run.DecimalSeparator;
    const TSettingsTimeline& timeline = *run.Timeline;
    for (TBox box : SettingBoxes) {
        const std::size_t setting = ScenarioIndex(box);
        const std::string& text = timeline.StartText(box);
        if (!SettingTextError(setting, text, run.DecimalSeparator)) {
            scenario.Texts[setting] = text;
            continue;
        }
        // The refused text is dropped when the first read tick is 0 or lies after the run's end.
        const std::uint64_t first = timeline.FirstReadTick();
        if (first != 0 && first <= run.Ticks)
            scenario.Sets.push_back({first, box, text});
    }
    for (const TSettingChange& change : timeline.Changes())
        if (change.Tick <= run.Ticks)
            scenario.Sets.push_back(change);
    // The sort is stable, so at an equal tick a refused start text, pushed first, stays ahead of
    // the timeline's own changes.
    std::stable_sort(scenario.Sets.begin(), scenario.Sets.end(),
                     [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    if (run.Interventions != nullptr)
        for (const TIntervention& intervention : run.Interventions->List())
            if (intervention.Tick <= run.Ticks)
                scenario.Interventions.push_back(intervention);
    return scenario;
}

}  // namespace junction
