#include "experiment/Seeds.h"

#include "traffic/Simulate.h"
#include "traffic/TrafficState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace junction::experiment {
namespace {

TEST(SeedsTest, TheJumpIsTheModelsOwnGeneratorStepByStep)
{
    for (const std::uint32_t start : {0u, 1u, 12345u, 4294967295u}) {
        TTrafficState state;
        state.TurnSeed = start;
        for (std::uint32_t draws = 0; draws <= 1000; ++draws) {
            ASSERT_EQ(GeneratorJump(start, draws), state.TurnSeed) << start << " after " << draws;
            TurnDraw(state, 100);
        }
    }
    // Jumps compose, so a start far along the cycle is the sum of its steps.
    EXPECT_EQ(GeneratorJump(GeneratorJump(7, 2000000000u), 2000000000u), GeneratorJump(7, 4000000000u));
    EXPECT_EQ(SeedStart(0), 0u);
    EXPECT_EQ(SeedStart(2), GeneratorJump(SeedStart(1), SeedStep));
}

TEST(SeedsTest, NoTwoOfTheFirstHundredSeedsShareAStream)
{
    // Every state that seeds 0..99 pass through in 100,000 draws each, from
    // the model's generator itself: all distinct, so no seed's stream is a
    // shifted copy of another's.
    constexpr std::uint32_t Draws = 100000;
    std::vector<std::uint32_t> states;
    states.reserve(100 * Draws);
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        TTrafficState state;
        state.TurnSeed = SeedStart(seed);
        for (std::uint32_t d = 0; d < Draws; ++d) {
            states.push_back(state.TurnSeed);
            TurnDraw(state, 100);
        }
    }
    std::sort(states.begin(), states.end());
    EXPECT_EQ(std::adjacent_find(states.begin(), states.end()), states.end());
    EXPECT_GT(MinSeedDistance(99), 20000000u);
    // The raw starts 0 and 1 are one draw apart: the fault mended.
    EXPECT_EQ(GeneratorJump(0, 1), 1u);
}

// The seeds whose streams may meet, as the manual's table gives them: the
// closest two, their distance along the cycle (what the model's generator
// steps from one start to the other), and how many lie closer than a run's
// draws behind another.
TEST(SeedsTest, CrowdedSeedsAreThoseCloserThanARunsDraws)
{
    struct TCase {
        std::uint32_t Seeds;
        std::uint64_t Draws;
        std::uint64_t Crowded;
        std::uint32_t Distance;
    };
    const TCase cases[] = {
        {1, 1000000, 0, 0xFFFFFFFFu},  {100, 21582161, 0, 21582161}, {100, 21582162, 11, 21582161},
        {100000, 11703, 0, 11703},     {100000, 11704, 24975, 11703}, {1000000, 3001, 267461, 227},
    };
    for (const TCase& c : cases) {
        std::vector<std::uint32_t> seeds(c.Seeds);
        for (std::uint32_t k = 0; k < c.Seeds; ++k)
            seeds[k] = k;
        const TSeedCrowding crowding = SeedCrowding(seeds, c.Draws);
        EXPECT_EQ(crowding.Crowded, c.Crowded) << c.Seeds << " seeds, " << c.Draws << " draws";
        EXPECT_EQ(crowding.Distance, c.Distance) << c.Seeds;
        if (c.Seeds > 1) {
            EXPECT_EQ(GeneratorJump(SeedStart(crowding.First), crowding.Distance), SeedStart(crowding.Second))
                << c.Seeds;
        }
    }
    // A list: seeds k and k + 1 lie 2^32 - SeedStep draws apart.
    const TSeedCrowding pair = SeedCrowding({7, 8}, 1);
    EXPECT_EQ(pair.Distance, 0u - SeedStep);
    EXPECT_EQ(pair.First, 8u);
    EXPECT_EQ(pair.Second, 7u);
}

}  // namespace
}  // namespace junction::experiment
