#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace junction::experiment {

// Seeds are the turning generator's starting value: 0..4294967295. Seed 0 is
// the model's own start, so a run with seed 0 is a run without a seed.

// A seed in plain decimal digits; raises EExperimentError beginning with what.
std::uint32_t ParseSeed(std::string_view text, std::string_view what);

// "--seeds N": the seeds 0..N-1; N from 1 to MaxSeedCount.
std::vector<std::uint32_t> SeedRange(std::string_view count);

// "--seed-list 3,7,11": the seeds in the order given, none twice.
std::vector<std::uint32_t> ParseSeedList(std::string_view text);

// Most seeds a sweep may run per settings point.
inline constexpr std::uint32_t MaxSeedCount = 1000000;

}  // namespace junction::experiment
