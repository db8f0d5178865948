/*
 * Translates between a recorded run and a scenario, in both directions. RunScenario turns the
 * run's start texts and later changes into scenario texts and timed sets, and ScenarioStart turns
 * those back into box texts, a seed and a timeline. The two sides may order the settings
 * differently, so ScenarioIndex maps a box to its scenario position.
 */
#include "ScenarioFile.h"

#include "SettingTexts.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace junction {

namespace {

// The index of a box in experiment::SettingBoxes, the scenario's order.
std::size_t ScenarioIndex(TBox box)
{
    // A box that is not in the list yields the list's size, which is no valid index, so callers
    // pass settings boxes.
    return static_cast<std::size_t>(std::find(experiment::SettingBoxes.begin(), experiment::SettingBoxes.end(), box)
                                    - experiment::SettingBoxes.begin());
}

}  // namespace

experiment::TScenario RunScenario(const TSimCommandRun& run)
{
    experiment::TScenario scenario;
    scenario.Seed = run.Seed;
    scenario.Width = run.FieldW;
    scenario.Height = run.FieldH;
    scenario.ClockStart = run.ClockStart;
    scenario.Ticks = run.Ticks;
    const TSettingsTimeline& timeline = *run.Timeline;
    for (TBox box : SettingBoxes) {
        const std::size_t setting = ScenarioIndex(box);
        const std::string& text = timeline.StartText(box);
        if (!experiment::SettingTextError(setting, text)) {
            scenario.Texts[setting] = text;
            continue;
        }
        // A start text that fails the check becomes a set at the first settings read. It is left
        // out when that tick is 0 or lies after the run's end.
        const std::uint64_t first = timeline.FirstReadTick();
        if (first != 0 && first <= run.Ticks)
            scenario.Sets.push_back({first, setting, text});
    }
    for (const TSettingChange& change : timeline.Changes())
        if (change.Tick <= run.Ticks)
            scenario.Sets.push_back({change.Tick, ScenarioIndex(change.Box), change.Text});
    // Stable, so at equal ticks a start text stays ahead of a change, and changes keep their
    // recorded order.
    std::stable_sort(scenario.Sets.begin(), scenario.Sets.end(),
                     [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    return scenario;
}

TScenarioStart ScenarioStart(const experiment::TScenario& scenario)
{
    TScenarioStart start;
    for (std::size_t i = 0; i < std::size(SettingBoxes); ++i) {
        const std::size_t setting = ScenarioIndex(SettingBoxes[i]);
        // Texts is filled in the order of SettingBoxes; a setting the scenario leaves out gets its
        // box's default text.
        start.Texts[i] = scenario.Texts[setting].value_or(std::string(DefaultText(SettingBoxes[i])));
    }
    start.Seed = scenario.Seed.value_or(0);
    for (const experiment::TScenarioSet& set : scenario.Sets)
        start.Timeline.push_back({set.Tick, experiment::SettingBoxes[set.Setting], set.Text});
    std::stable_sort(start.Timeline.begin(), start.Timeline.end(),
                     [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    return start;
}

QString ShippedScenarioFolder()
{
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/junction/scenarios"));
    // An empty result tells the caller to choose another folder.
    return dir.exists() ? dir.absolutePath() : QString();
}

}  // namespace junction
