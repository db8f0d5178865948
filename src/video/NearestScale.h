#pragma once

#include <cstddef>
#include <cstdint>

namespace junction::video {

// Nearest-neighbour enlargement by a whole factor: every pixel of from
// (width x height pixels, rows fromStride bytes apart) becomes a square of
// scale x scale equal pixels in to (rows toStride bytes apart, at least
// width * scale pixels long, height * scale rows). Lines stay crisp and no
// colour is made up. Scale 1 copies.
void ScaleNearest32(const std::uint32_t* from, std::size_t fromStride, int width, int height, int scale,
                    std::uint32_t* to, std::size_t toStride);
void ScaleNearest8(const std::uint8_t* from, std::size_t fromStride, int width, int height, int scale, std::uint8_t* to,
                   std::size_t toStride);

}  // namespace junction::video
