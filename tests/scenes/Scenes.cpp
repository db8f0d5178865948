/*
 * Turns the scenario texts built into the program into scenes that tests and benchmarks look up by
 * name. Parsing happens once, on first use, and lookups share the resulting sorted list.
 * ModelScene then narrows a scene to what the model runs by itself, refusing whatever it would
 * otherwise have to drop silently.
 */
#include "Scenes.h"

#include "run/ModelRun.h"
#include "run/ScenarioFile.h"
#include "traffic/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace junction::scenes {

const std::vector<TScene>& Scenes()
{
    // A parse error leaves the static uninitialised, so the exception reaches the caller and the
    // next call parses again.
    static const std::vector<TScene> scenes = [] {
        std::vector<TScene> read;
        for (std::size_t i = 0; i < detail::SceneFileCount; ++i) {
            const detail::TSceneFile& file = detail::SceneFiles[i];
            read.push_back({file.Name, file.Folder,
                            ParseScenario(file.Json, std::string(file.Folder) + "/" + file.Name + ".json")});
        }
        std::sort(read.begin(), read.end(), [](const TScene& a, const TScene& b) { return a.Name < b.Name; });
        return read;
    }();
    return scenes;
}

const TScene& Scene(std::string_view name)
{
    for (const TScene& scene : Scenes())
        if (scene.Name == name)
            return scene;
    throw std::out_of_range("no scene is named " + std::string(name));
}

TModelScene ModelScene(const TScene& scene)
{
    const TRunDescription& run = scene.Run;
    // Throws, so only the first offending key is reported.
    const auto refuse = [&scene](const char* key) {
        throw std::invalid_argument(scene.Name + ": " + key + " is more than the model alone runs");
    };
    if (!run.Interventions.empty())
        refuse("intervene");
    if (!run.Detectors.empty())
        refuse("detectors");
    if (!run.Sweeps.empty())
        refuse("sweep");
    if (run.Seeds)
        refuse("seeds");
    // An explicit "." is let through; any other separator is refused.
    if (run.DecimalSeparator && *run.DecimalSeparator != ".")
        refuse("decimal_separator");
    if (!run.Ticks)
        throw std::invalid_argument(scene.Name + ": a scene names its ticks");
    const TModelRunSetup defaults;
    TModelScene model;
    // Texts and SettingBoxes share one index; a box the scene leaves out keeps its initial text.
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (run.Texts[i])
            model.Boxes.SetText(SettingBoxes[i], *run.Texts[i]);
    model.Width = run.Width.value_or(defaults.Width);
    model.Height = run.Height.value_or(defaults.Height);
    model.ClockStart = run.ClockStart.value_or(defaults.ClockStart);
    model.TickMs = run.TickMs.value_or(defaults.TickMs);
    model.Seed = run.Seed.value_or(defaults.Seed);
    model.Ticks = *run.Ticks;
    model.Sets = run.Sets;
    // Stable, so texts for one tick keep file order: ticks 5, 3, 5 become 3, then the first 5,
    // then the second.
    std::stable_sort(model.Sets.begin(), model.Sets.end(),
                     [](const TTypedText& a, const TTypedText& b) { return a.Tick < b.Tick; });
    return model;
}

}  // namespace junction::scenes
