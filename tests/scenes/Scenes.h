#pragma once

#include "run/RunDescription.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace junction::scenes {

// A run that the tests and the benchmarks replay, described as a scenario
// file describes it: the example scenarios of data/scenarios and the scenes
// of tests/scenes, read by the run layer's scenario reader. The golden test,
// the benchmarks and the example scenarios draw on this one set, each scene
// by its file's name.
struct TScene {
    std::string Name;    // the file's name without ".json" ("turning-jam")
    std::string Folder;  // "data/scenarios" or "tests/scenes"
    TRunDescription Run;
};

// Every scene, in the order of their names; the files are built into the
// program, so that a cross-built test needs no file at run time.
const std::vector<TScene>& Scenes();
// The scene of that name; std::out_of_range naming it for any other.
const TScene& Scene(std::string_view name);

// What the model alone runs of a scene: the boxes at show time, the
// drawing area, the clock (its reading at show time and its milliseconds
// a tick), the turning generator's seed, the ticks and the texts typed just
// before their ticks. What the scene leaves out is the run layer's default
// (TModelRunSetup).
struct TModelScene {
    TBoxTexts Boxes;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint32_t ClockStart = 0;
    std::uint32_t TickMs = 0;
    std::uint32_t Seed = 0;
    std::uint64_t Ticks = 0;
    std::vector<TTypedText> Sets;  // in tick order, file order within a tick
};

// The model's part of scene; a scene with more than the model runs
// (interventions, detectors, a sweep, seeds, a decimal separator) or
// without its ticks raises std::invalid_argument naming the scene and the
// key.
TModelScene ModelScene(const TScene& scene);

namespace detail {

// A scene file's text, as the build writes it into SceneFiles.cpp.
struct TSceneFile {
    const char* Folder;
    const char* Name;
    const char* Json;
};
extern const TSceneFile SceneFiles[];
extern const std::size_t SceneFileCount;

}  // namespace detail

}  // namespace junction::scenes
