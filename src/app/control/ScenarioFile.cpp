/*
 * Turns a parsed scenario into what the window needs to start it, and locates the folder of
 * scenarios that come with the program. ScenarioStart converts the setting texts and timed changes
 * to the window's decimal separator, fills missing settings with defaults, orders the changes by
 * tick and lists in Ignored what the window does not follow. It touches no box itself: a text that
 * cannot be converted throws before the caller has anything to apply.
 */
#include "app/control/ScenarioFile.h"

#include "run/DecimalSeparator.h"
#include "experiment/ExperimentError.h"
#include "run/SettingTexts.h"
#include "traffic/Settings.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace junction {

namespace {

// The index of a box in SettingBoxes, the scenario's order.
std::size_t ScenarioIndex(TBox box)
{
    // The box must be one of SettingBoxes; for another the result is the array's size, one past
    // the last valid index.
    return static_cast<std::size_t>(std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box)
                                    - std::begin(SettingBoxes));
}

}  // namespace

TScenarioStart ScenarioStart(const TRunDescription& scenario, const std::string& separator,
                             const std::string& name)
{
    // A file that names no separator is read as written with PlainSeparator.
    const std::string from = scenario.DecimalSeparator.value_or(std::string(PlainSeparator));
    // The text as the window's boxes must hold it to read as the file's does.
    const auto windowText = [&](TBox box, const std::string& text, const std::string& key) {
        const auto moved = SettingTextForSeparator(box, text, from, separator);
        // No text reads the same under the window's separator, so the start is given up rather
        // than run with a different value.
        if (!moved)
            throw experiment::EExperimentError(name + ": " + key + ": '" + text
                                               + "' does not read with this window's decimal separator '" + separator
                                               + "' as it does with the file's '" + from + "'");
        return *moved;
    };
    TScenarioStart start;
    for (std::size_t i = 0; i < std::size(SettingBoxes); ++i) {
        const std::size_t setting = ScenarioIndex(SettingBoxes[i]);
        const auto& text = scenario.Texts[setting];
        start.Texts[i] = text ? windowText(SettingBoxes[i], *text, std::string(SettingKey(setting)))
                              : std::string(DefaultText(SettingBoxes[i]));
    }
    // Set before the Ignored sentences, since the one about seeds quotes it.
    start.Seed = scenario.Seed.value_or(0);
    start.Description = scenario.Description;
    start.Interventions = scenario.Interventions;
    for (std::size_t i = 0; i < scenario.Sets.size(); ++i) {
        const TTypedText& set = scenario.Sets[i];
        const TBox box = set.Box;
        // The index in the key is the change's place in the file, so an error in the third change
        // names set[2].text. This holds because sorting comes afterwards.
        start.Timeline.push_back({set.Tick, box, windowText(box, set.Text, "set[" + std::to_string(i) + "].text")});
    }
    // Stable, so changes for the same tick keep the file's order: of two for one box at tick 200,
    // the one written later still comes later.
    std::stable_sort(start.Timeline.begin(), start.Timeline.end(),
                     [](const auto& a, const auto& b) { return a.Tick < b.Tick; });
    start.Description = scenario.Description;
    start.Detectors = scenario.Detectors;
    if (!scenario.Sweeps.empty()) {
        std::string boxes;
        for (const TSweepAxis& axis : scenario.Sweeps)
            boxes += (boxes.empty() ? "" : ", ") + std::string(SettingKey(axis.Setting));
        start.Ignored.push_back("Its sweep over " + boxes
                                + ": the window runs the traffic once, with the texts above; junction-sim "
                                  "--scenario runs the sweep.");
    }
    if (scenario.Seeds)
        start.Ignored.push_back("Its seeds, which are the sweep's; the window runs with the seed "
                                + std::to_string(start.Seed) + ".");
    // A missing dimension counts as the window's own: a width of 600 without a height is reported
    // as 600 x 408, while a file giving exactly 500 x 408 adds no sentence.
    if ((scenario.Width && *scenario.Width != WindowFieldW) || (scenario.Height && *scenario.Height != WindowFieldH))
        start.Ignored.push_back("Its field of " + std::to_string(scenario.Width.value_or(WindowFieldW)) + " x "
                                + std::to_string(scenario.Height.value_or(WindowFieldH))
                                + " pixels: the window's drawing area is " + std::to_string(WindowFieldW) + " x "
                                + std::to_string(WindowFieldH) + ".");
    // A file that gives 50 already agrees with the window, so nothing is reported.
    if (scenario.TickMs && *scenario.TickMs != 50)
        start.Ignored.push_back("Its tick_ms of " + std::to_string(*scenario.TickMs)
                                + ": the window's ticks read 50 ms of its clock each.");
    if (scenario.Ticks)
        start.Ignored.push_back("Its length of " + std::to_string(*scenario.Ticks)
                                + " ticks: the window runs on until paused.");
    return start;
}

QString ShippedScenarioFolder()
{
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/junction/scenarios"));
    // The caller gets an empty string, not a path that leads nowhere, when the folder does not
    // exist.
    return dir.exists() ? dir.absolutePath() : QString();
}

}  // namespace junction
