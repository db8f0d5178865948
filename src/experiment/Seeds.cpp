#include "experiment/Seeds.h"

#include "experiment/ExperimentError.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace junction::experiment {

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The digits must fill the whole text: a sign, a space or a tail such as the "a" of "12a" fails,
// and so does a number beyond 64 bits. value may be overwritten even when the result is false.
bool ParseDigits(std::string_view text, std::uint64_t max, std::uint64_t& value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value <= max;
}

}  // namespace

std::uint32_t ParseSeed(std::string_view text, std::string_view what)
{
    std::uint64_t value = 0;
    if (!ParseDigits(text, std::numeric_limits<std::uint32_t>::max(), value))
        throw EExperimentError(std::string(what) + ": " + Quoted(text) + " is not a seed (0 to 4294967295)");
    return static_cast<std::uint32_t>(value);
}

std::vector<std::uint32_t> SeedRange(std::string_view count)
{
    std::uint64_t n = 0;
    if (!ParseDigits(count, MaxSeedCount, n) || n == 0)
        throw EExperimentError("--seeds: " + Quoted(count) + " is not a number of seeds (1 to "
                               + std::to_string(MaxSeedCount) + ")");
    std::vector<std::uint32_t> seeds(n);
    for (std::uint64_t i = 0; i < n; ++i)
        seeds[i] = static_cast<std::uint32_t>(i);
    return seeds;
}

std::uint32_t GeneratorJump(std::uint32_t state, std::uint32_t draws)
{
    // One draw is the affine map x -> A x + C (mod 2^32); draws of them are
    // the map squared and multiplied as the bits of draws say.
    std::uint32_t multiplier = 134775813u;
    std::uint32_t increment = 1u;
    std::uint32_t totalMultiplier = 1u;
    std::uint32_t totalIncrement = 0u;
    for (; draws != 0; draws >>= 1) {
        if (draws & 1u) {
            totalMultiplier *= multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        // Needs the multiplier from before its squaring, so it must stay ahead of the next line.
        // For 3 draws, with A the multiplier, the totals end as A^3 and A^2 + A + 1, the same as
        // three single draws.
        increment = increment * multiplier + increment;
        multiplier *= multiplier;
    }
    return totalMultiplier * state + totalIncrement;
}

// The product wraps at 2^32, which is the cycle's length, so only whole rounds are lost.
std::uint32_t SeedStart(std::uint32_t seed) { return GeneratorJump(0u, seed * SeedStep); }

std::uint32_t MinSeedDistance(std::uint32_t last)
{
    // Stays the result when last is 0, since there is then no pair to measure.
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    // The distance of seeds k and j depends on k - j alone.
    for (std::uint64_t d = 1; d <= last; ++d) {
        // d has 64 bits so that the loop ends even for the largest last. For d = 1 ahead is
        // 2654435769 and the way back 1640531527, so the latter counts.
        const auto ahead = static_cast<std::uint32_t>(d * SeedStep);
        least = std::min({least, ahead, static_cast<std::uint32_t>(0u - ahead)});
    }
    return least;
}

TSeedCrowding SeedCrowding(const std::vector<std::uint32_t>& seeds, std::uint64_t draws)
{
    TSeedCrowding crowding;
    crowding.Distance = std::numeric_limits<std::uint32_t>::max();
    if (seeds.size() < 2)
        return crowding;
    // A seed's start lies seed x SeedStep draws round the cycle from 0.
    std::vector<std::uint32_t> places;
    places.reserve(seeds.size());
    for (std::uint32_t seed : seeds)
        places.push_back(seed * SeedStep);
    std::sort(places.begin(), places.end());
    std::uint32_t from = places.back();
    for (std::uint32_t place : places) {
        const std::uint32_t gap = place - from;  // the last to the first, round the cycle
        if (gap < draws)
            ++crowding.Crowded;
        if (gap < crowding.Distance) {
            crowding.Distance = gap;
            crowding.First = from;
            crowding.Second = place;
        }
        from = place;
    }
    // The seeds of the two places: SeedStep is odd, so it has an inverse
    // modulo 2^32 (Newton's iteration doubles the bits it is right in).
    std::uint32_t inverse = SeedStep;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - SeedStep * inverse;
    crowding.First *= inverse;
    crowding.Second *= inverse;
    return crowding;
}

std::vector<std::uint32_t> ParseSeedList(std::string_view text)
{
    std::vector<std::uint32_t> seeds;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // An empty item, such as the one after the last comma of "3,7,", is refused here.
        const std::uint32_t seed = ParseSeed(item, "--seed-list");
        // Numbers are compared, not texts, so "7,07" is a repeat.
        if (std::find(seeds.begin(), seeds.end(), seed) != seeds.end())
            throw EExperimentError("--seed-list: seed " + std::to_string(seed) + " is given twice");
        if (seeds.size() == MaxSeedCount)
            throw EExperimentError("--seed-list: more than " + std::to_string(MaxSeedCount) + " seeds");
        seeds.push_back(seed);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return seeds;
}

}  // namespace junction::experiment
