#pragma once

#include "TrafficState.h"

#include <cstddef>
#include <cstdint>

namespace junction::bench {

// The least work a traffic step needs, as a plain loop: every occupied slot
// looks once at every slot, for the follow test against the earlier cars and
// for the nearest earlier car. Returns a digest so that nothing is left out.
std::uint64_t SlotLoops(const TTrafficState& state);

// The least work of a frame: one fill of frame's bytes bytes with white and
// one copy of them to picture, as plain memset and memcpy.
void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes);

// Bytes of a 500 x 408 frame at 32 bits a pixel.
inline constexpr std::size_t FrameBytes = std::size_t{500} * 408 * 4;

}  // namespace junction::bench
