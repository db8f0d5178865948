#pragma once

#include <cstdint>
#include <string_view>

namespace junction::experiment {

// The K-th of N slices of a sweep's runs (1 <= K <= N). The slices are
// contiguous stretches of the runs in grid order, so the runs files of shards
// 1..N, one after another, hold the runs of the whole sweep in its order.
struct TShard {
    std::uint64_t K = 1;
    std::uint64_t N = 1;
};

// "K/N"; raises EExperimentError starting "--shard".
TShard ParseShard(std::string_view text);

// The runs [Begin, End) of count runs that shard takes: Begin is
// floor(count x (K - 1) / N), End floor(count x K / N); the slices of 1..N
// cover every run once and differ in size by at most one.
struct TRunRange {
    std::uint64_t Begin = 0;
    std::uint64_t End = 0;
};
TRunRange ShardRange(std::uint64_t count, const TShard& shard);

}  // namespace junction::experiment
