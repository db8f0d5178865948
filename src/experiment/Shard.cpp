#include "experiment/Shard.h"

#include "experiment/ExperimentError.h"

#include <charconv>
#include <string>

namespace junction::experiment {

namespace {

// Large enough for any grid, small enough that count x K stays in 64 bits.
constexpr std::uint64_t MaxShards = 1000000;

bool ParseCount(std::string_view text, std::uint64_t& value)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 1 && value <= MaxShards;
}

}  // namespace

TShard ParseShard(std::string_view text)
{
    const auto slash = text.find('/');
    TShard shard;
    if (slash == std::string_view::npos || !ParseCount(text.substr(0, slash), shard.K)
        || !ParseCount(text.substr(slash + 1), shard.N) || shard.K > shard.N)
        throw EExperimentError("--shard: '" + std::string(text)
                               + "' is not K/N with 1 <= K <= N <= " + std::to_string(MaxShards));
    return shard;
}

TRunRange ShardRange(std::uint64_t count, const TShard& shard)
{
    // count is at most the grid's bound, so the products cannot overflow.
    return {count * (shard.K - 1) / shard.N, count * shard.K / shard.N};
}

}  // namespace junction::experiment
