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

}  // namespace
}  // namespace junction::experiment
