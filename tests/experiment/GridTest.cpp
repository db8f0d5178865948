/*
 * Checks how a grid turns its axes and seeds into numbered runs: a run's texts and seed follow
 * from its index alone, and the boxes without an axis keep the base texts. Building a grid refuses
 * a repeated box, an empty seed list or too many runs, while a value that a box cannot take is
 * reported separately by ValueError.
 */
#include "experiment/ExperimentError.h"
#include "experiment/Grid.h"

#include <gtest/gtest.h>

namespace junction::experiment {
namespace {

TEST(GridTest, FirstAxisSlowestSeedsFastest)
{
    // Both ends of a sweep count: 3 turns times 2 groups are 6 points, and 2 seeds make 12 runs.
    // Run 7 is point 7 / 2 = 3, turn 10 and group 2, with the second seed, 9.
    const TGrid grid(DefaultSettingTexts(), {ParseSweep("turn=0:20:10"), ParseSweep("min-group=1:2:1")}, {5, 9});
    ASSERT_EQ(grid.PointCount(), 6u);
    ASSERT_EQ(grid.RunCount(), 12u);
    const std::pair<const char*, const char*> points[] = {{"0", "1"},  {"0", "2"},  {"10", "1"},
                                                          {"10", "2"}, {"20", "1"}, {"20", "2"}};
    for (std::uint64_t i = 0; i < grid.RunCount(); ++i) {
        const TGridRun run = grid.Run(i);
        EXPECT_EQ(run.Point, i / 2);
        EXPECT_EQ(run.Seed, i % 2 == 0 ? 5u : 9u);
        EXPECT_EQ(run.Texts[2], points[i / 2].first) << i;
        EXPECT_EQ(run.Texts[4], points[i / 2].second) << i;
        // The boxes no axis sweeps keep the base texts.
        EXPECT_EQ(run.Texts[0], "10");
        EXPECT_EQ(run.Texts[1], "100");
        EXPECT_EQ(run.Texts[3], "14");
    }
}

TEST(GridTest, NoAxisIsOnePoint)
{
    TSettingTexts base = DefaultSettingTexts();
    base[2] = "40";
    const TGrid grid(base, {}, {0, 1, 2});
    EXPECT_EQ(grid.PointCount(), 1u);
    EXPECT_EQ(grid.Run(2).Texts, base);
    EXPECT_EQ(grid.Run(2).Seed, 2u);
}

TEST(GridTest, RefusesABoxSweptTwiceNoSeedsAndTooManyRuns)
{
    EXPECT_THROW(TGrid(DefaultSettingTexts(), {ParseSweep("turn=0:1:1"), ParseSweep("turn=2:3:1")}, {0}),
                 EExperimentError);
    EXPECT_THROW(TGrid(DefaultSettingTexts(), {}, {}), EExperimentError);
    // 10000 values: with 1001 seeds one step over the limit, with 1000 exactly at it, which is
    // still allowed.
    const TSweepAxis big = ParseSweep("turn=0:9999:1");
    std::vector<std::uint32_t> seeds(1001);
    EXPECT_THROW(TGrid(DefaultSettingTexts(), {big}, seeds), EExperimentError);
    EXPECT_EQ(TGrid(DefaultSettingTexts(), {big}, std::vector<std::uint32_t>(1000)).RunCount(), MaxGridRuns);
}

TEST(GridTest, ValueErrorNamesTheFirstValueTheBoxRefuses)
{
    const TGrid good(DefaultSettingTexts(), {ParseSweep("min-group=1:3:1"), ParseSweep("max-speed=0:10:2.5")}, {0});
    EXPECT_EQ(good.ValueError(), std::nullopt);
    // The grid is built without complaint. max-speed passes with 0, 5 and 10; min-group runs
    // through 1, 1.5 and 2, and 1.5 is the first that fails.
    const TGrid bad(DefaultSettingTexts(), {ParseSweep("max-speed=0:10:5"), ParseSweep("min-group=1:2:0.5")}, {0});
    EXPECT_EQ(bad.ValueError(), "--sweep min-group: '1.5' is not a valid integer value.");
}

TEST(GridTest, ValuesAreTypedWithTheGridsDecimalSeparator)
{
    // The sweep itself is written with "."; only the texts for the boxes get the comma. With one
    // seed the run index is the value's index: run 1 is 2.5, run 2 is 5 and needs no separator.
    const std::vector<TSweepAxis> axes = {ParseSweep("max-speed=0:10:2.5"), ParseSweep("min-group=1:2:0.5")};
    const TGrid comma(DefaultSettingTexts(), {axes[0]}, {0}, ",");
    EXPECT_EQ(comma.Run(1).Texts[1], "2,5");
    EXPECT_EQ(comma.Run(2).Texts[1], "5");
    EXPECT_EQ(comma.ValueError(), std::nullopt);
    EXPECT_EQ(TGrid(DefaultSettingTexts(), axes, {0}, ",").ValueError(),
              "--sweep min-group: '1,5' is not a valid integer value.");
}

}  // namespace
}  // namespace junction::experiment
