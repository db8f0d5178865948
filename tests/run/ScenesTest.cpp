// The shared scenes (tests/scenes/Scenes.h): every scene file is in the set,
// each read as the run layer reads scenario files, and the model's part of a
// scene is what its file says, or refused by name where the model alone
// cannot run it.

#include "Scenes.h"
#include "traffic/Boxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace junction::scenes {
namespace {

TEST(Scenes, HoldEveryScenarioAndSceneFile)
{
    std::set<std::string> files;
    for (const char* folder : {"data/scenarios", "tests/scenes"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(JUNCTION_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".json")
                files.insert(std::string(folder) + "/" + entry.path().stem().string());
    std::set<std::string> scenes;
    for (const TScene& scene : Scenes())
        scenes.insert(scene.Folder + "/" + scene.Name);
    EXPECT_EQ(scenes, files);
    EXPECT_EQ(Scene("phantom-jam").Run.Description.substr(0, 14), "A phantom jam:");
    EXPECT_THROW(Scene("no-such-scene"), std::out_of_range);
}

TEST(Scenes, TheModelsPartIsTheFiles)
{
    const TModelScene small = ModelScene(Scene("small-field"));
    EXPECT_EQ(small.Width, 24);
    EXPECT_EQ(small.Height, 10);
    EXPECT_EQ(small.Boxes[TBox::Edit5], "60");
    EXPECT_EQ(small.Boxes[TBox::Edit7], "3");
    EXPECT_EQ(small.Boxes[TBox::Edit3], "10");  // the form's default
    EXPECT_EQ(small.TickMs, 50u);
    EXPECT_EQ(small.Ticks, 3000u);
    const TModelScene clock = ModelScene(Scene("clock-wraps"));
    EXPECT_EQ(clock.ClockStart, 0xffffd000u);
    EXPECT_EQ(clock.TickMs, 37u);
    // Texts typed for one tick keep the file's order (a later one for the
    // same box wins).
    const TModelScene speeds = ModelScene(Scene("extreme-speeds"));
    ASSERT_EQ(speeds.Sets.size(), 14u);
    EXPECT_EQ(speeds.Sets[9].Tick, 3000u);
    EXPECT_EQ(speeds.Sets[9].Box, TBox::Edit7);
    EXPECT_EQ(speeds.Sets[9].Text, "-2147483648");
    EXPECT_EQ(speeds.Boxes[TBox::Edit3], "-3e309");
}

TEST(Scenes, WhatTheModelAloneCannotRunIsRefusedByName)
{
    const std::pair<const char*, const char*> refused[] = {
        {"phantom-jam", "phantom-jam: intervene is more than the model alone runs"},
        {"turn-and-group-sweep", "turn-and-group-sweep: sweep is more than the model alone runs"},
    };
    for (const auto& [name, message] : refused) {
        try {
            ModelScene(Scene(name));
            ADD_FAILURE() << name << " is run";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace junction::scenes
