#pragma once

#include "TrafficState.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace junction::bench {

// The least work a traffic step needs, as a plain loop: every occupied slot
// looks once at every slot, for the follow test against the earlier cars and
// for the nearest earlier car. Returns a digest so that nothing is left out.
std::uint64_t SlotLoops(const TTrafficState& state);

// The benchmark of SlotLoops on a table whose 30 slots are all occupied,
// with the occupancy as counter "occupied". Each benchmark program that sets
// a figure beside this limit registers it itself, so that both are measured
// in the same run.
void MeasureSlotLoopsOnFullTable(benchmark::State& state);

// The least work of a frame: one fill of frame's bytes bytes with white and
// one copy of them to picture, as plain memset and memcpy.
void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes);

// Bytes of a 500 x 408 frame at 32 bits a pixel.
inline constexpr std::size_t FrameBytes = std::size_t{500} * 408 * 4;

}  // namespace junction::bench
