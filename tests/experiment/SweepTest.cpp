/*
 * Checks the parsers for sweeps, seeds and shards, and the decimal text that sweep values are kept
 * in. Each parser is given good input with its exact result, then malformed input that must raise
 * EExperimentError. The shard test also walks the slices in order, to show that together they
 * cover the runs without gap or overlap.
 */
#include "experiment/ExperimentError.h"
#include "experiment/Seeds.h"
#include "experiment/Shard.h"
#include "run/SweepAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace junction::experiment {
namespace {

// Adding 0.1 in binary floating point drifts, reaching 0.30000000000000004 at the third step, so
// the expected texts hold only if the values are stepped as decimals.
TEST(SweepTest, ValuesAreExactDecimalsInTheirShortestText)
{
    struct TCase {
        const char* Text;
        std::vector<std::string> Values;
    };
    const TCase cases[] = {
        {"turn=0:100:25", {"0", "25", "50", "75", "100"}},
        {"turn=0:1:0.1", {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"max-speed=10:15:2.5", {"10", "12.5", "15"}},
        {"min-group=1:4:2", {"1", "3"}},  // TO is not hit: the last value stays below it
        {"min-speed=-1.50:0.5:1", {"-1.5", "-0.5", "0.5"}},
        {"min-interval=7:7:1", {"7"}},
        {"turn=0.000:0.002:0.001", {"0", "0.001", "0.002"}},
        {"turn=1000000:3000000:1000000", {"1000000", "2000000", "3000000"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ParseSweep(c.Text).Values, c.Values) << c.Text;
    // Setting is the box's index, the same 4 that min_group has in a description's Texts.
    EXPECT_EQ(ParseSweep("min-group=1:2:1").Setting, 4u);
}

TEST(SweepTest, RefusesWhatIsNotASweepNamingThePart)
{
    // Both ends count, so 0 to 1000000 by 1 is 1000001 values. An exponent, which ShortestDecimal
    // does not write either, is refused in a sweep.
    const std::pair<const char*, const char*> cases[] = {
        {"turn", "is not of the form BOX=FROM:TO:STEP"},
        {"turn=0:10", "is not of the form BOX=FROM:TO:STEP"},
        {"turn=0:10:1:2", "is not of the form BOX=FROM:TO:STEP"},
        {"speed=0:10:1", "'speed' is not a box"},
        {"turn=a:10:1", "--sweep turn: FROM 'a' is not a decimal number"},
        {"turn=0:1e2:1", "--sweep turn: TO '1e2' is not a decimal number"},
        {"turn=0:10:", "--sweep turn: STEP '' is not a decimal number"},
        {"turn=0:10:0", "--sweep turn: STEP '0' is not above 0"},
        {"turn=0:10:-1", "--sweep turn: STEP '-1' is not above 0"},
        {"turn=10:0:1", "--sweep turn: FROM '10' is above TO '0'"},
        {"turn=0:1000000:1", "1000001 values, more than the 100000"},
        {"turn=0:1:0.0000000000000000001", "has too many digits"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseSweep(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const EExperimentError& error) {
            // The expected part may stand anywhere in the message, since some entries leave out
            // its beginning.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << text << ": " << error.what();
        }
    }
}

TEST(SweepTest, ShortestDecimalHasNoExponent)
{
    EXPECT_EQ(ShortestDecimal(0.0), "0");
    EXPECT_EQ(ShortestDecimal(-0.0), "0");
    EXPECT_EQ(ShortestDecimal(12.5), "12.5");
    EXPECT_EQ(ShortestDecimal(1e6), "1000000");
    EXPECT_EQ(ShortestDecimal(0.1), "0.1");
    EXPECT_EQ(ShortestDecimal(1e-7), "0.0000001");
    // The sum is a different double from 0.1, 0.2 or 0.3, and needs all 17 digits to read back as
    // itself.
    EXPECT_EQ(ShortestDecimal(0.1 + 0.2), "0.30000000000000004");
}

TEST(SeedsTest, ListsRangesAndTheirErrors)
{
    // A range is given by its count and starts at 0; a list names the seeds themselves and may not
    // repeat one.
    EXPECT_EQ(SeedRange("3"), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(ParseSeedList("3,7,11"), (std::vector<std::uint32_t>{3, 7, 11}));
    EXPECT_EQ(ParseSeedList("4294967295"), (std::vector<std::uint32_t>{4294967295u}));
    EXPECT_EQ(ParseSeed("0", "--seed"), 0u);
    // The whole text must be plain digits within 32 bits: 4294967296 is one too many, and even a
    // space at either end is refused.
    for (const char* bad : {"", "-1", "4294967296", " 1", "1 ", "0x10", "1.0"})
        EXPECT_THROW(ParseSeed(bad, "--seed"), EExperimentError) << bad;
    for (const char* bad : {"0", "", "-2", "1000001"})
        EXPECT_THROW(SeedRange(bad), EExperimentError) << bad;
    for (const char* bad : {"", "1,", ",1", "1,,2", "1;2", "3,7,3"})
        EXPECT_THROW(ParseSeedList(bad), EExperimentError) << bad;
}

TEST(ShardTest, SlicesCoverEveryRunOnceInOrder)
{
    // Includes no runs at all and more shards than runs, where some slices must be empty.
    for (std::uint64_t count : {0u, 1u, 7u, 32u, 1000u})
        for (std::uint64_t n : {1u, 2u, 3u, 8u, 40u}) {
            std::uint64_t next = 0;
            for (std::uint64_t k = 1; k <= n; ++k) {
                const TRunRange range = ShardRange(count, {k, n});
                // Each slice starts where the one before ended, and End is not part of it.
                EXPECT_EQ(range.Begin, next) << count << " " << k << "/" << n;
                // Keeps the slices even: 7 runs on 3 shards allow at most 7 / 3 + 1 = 3 each. Were
                // End below Begin, the unsigned difference would wrap and fail here.
                EXPECT_LE(range.End - range.Begin, count / n + 1);
                next = range.End;
            }
            EXPECT_EQ(next, count);
        }
    // K counts from 1 up to N, so 0/3 and 4/3 are both out of range.
    EXPECT_EQ(ParseShard("2/5").K, 2u);
    EXPECT_EQ(ParseShard("2/5").N, 5u);
    for (const char* bad : {"0/3", "4/3", "1/0", "1", "1/", "/2", "a/b", "1/2/3", "-1/2", "1/1000001"})
        EXPECT_THROW(ParseShard(bad), EExperimentError) << bad;
}

}  // namespace
}  // namespace junction::experiment
