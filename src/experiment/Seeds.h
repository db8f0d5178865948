#pragma once

#include "run/RunDescription.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace junction::experiment {

// Seeds are 0..4294967295. A single run's seed is the turning generator's
// starting value (seed 0 is the model's own start, so a run with seed 0 is a
// run without a seed); a sweep's seeds are numbers of independent streams,
// each started at SeedStart(seed).

// A seed in plain decimal digits; raises EExperimentError beginning with what.
std::uint32_t ParseSeed(std::string_view text, std::string_view what);

// "--seeds N": the seeds 0..N-1; N from 1 to MaxSeedCount.
std::vector<std::uint32_t> SeedRange(std::string_view count);

// "--seed-list 3,7,11": the seeds in the order given, none twice.
std::vector<std::uint32_t> ParseSeedList(std::string_view text);

// The turning generator's start for a sweep's seed. The generator is one
// cycle of 2^32 states (x -> 134775813 x + 1), so every start lies on the
// same stream and seeds that are raw starts overlap (seed 1 is seed 0 one
// draw later). A sweep therefore starts seed k where the generator stands
// after k x 0x9E3779B9 (mod 2^32) draws from the model's start 0: the golden
// ratio's Weyl step that SplitMix64 advances its state by, taken along the
// generator's own cycle. Seed 0 stays the model's start; any two seeds k and
// j start |(k - j) x 0x9E3779B9 mod 2^32| draws apart (taken the short way
// round), which for seeds 0..99 is more than 2 x 10^7 draws (see
// MinSeedDistance), far more than a run of hours draws. A single run's
// --seed S is the raw start S, so `--seed SeedStart(k)` replays the sweep's
// run of seed k.
std::uint32_t SeedStart(std::uint32_t seed);

// The state the generator reaches from state after draws draws, in
// O(log draws) steps.
std::uint32_t GeneratorJump(std::uint32_t state, std::uint32_t draws);

// The fewest draws between the starts of any two seeds of 0..last, taken the
// short way round the cycle.
std::uint32_t MinSeedDistance(std::uint32_t last);

// Where seeds' streams meet: a run of T ticks draws the turning generator at
// most T + 1 times (once for each car that enters, at most one a tick, and
// the first car's at show time), so the runs of two seeds whose starts lie
// fewer draws apart on the cycle may share a stretch of their stream.
struct TSeedCrowding {
    std::uint64_t Crowded = 0;  // seeds whose start is fewer than draws after another's
    std::uint32_t First = 0;    // the two seeds that start closest, First's start before Second's
    std::uint32_t Second = 0;
    std::uint32_t Distance = 0;  // their distance in draws (0xFFFFFFFF for a single seed)
};
// For seeds (distinct) and runs that draw up to draws times. Takes 4 bytes a
// seed while it works.
TSeedCrowding SeedCrowding(const std::vector<std::uint32_t>& seeds, std::uint64_t draws);

// The Weyl step of SeedStart.
inline constexpr std::uint32_t SeedStep = 0x9E3779B9u;

}  // namespace junction::experiment
