/*
 * Enlarges pixels by repetition, with one template serving both pixel widths. Each source row is
 * widened once into the first row of its band, and the rest of the band is copied from that row.
 */
#include "video/NearestScale.h"

#include <algorithm>
#include <cstring>

namespace junction::video {

namespace {

template <typename TPixel>
void ScaleNearest(const TPixel* from, std::size_t fromStride, int width, int height, int scale, TPixel* to,
                  std::size_t toStride)
{
    // Strides count bytes, so rows are stepped on byte pointers; added to a 32-bit pixel pointer,
    // they would go four times too far.
    const auto fromBytes = reinterpret_cast<const std::uint8_t*>(from);
    auto toBytes = reinterpret_cast<std::uint8_t*>(to);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(scale) * sizeof(TPixel);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const TPixel*>(fromBytes + static_cast<std::size_t>(y) * fromStride);
        // Source row y begins at output row y * scale: at scale 3, row 2 fills output rows 6 to 8.
        std::uint8_t* first = toBytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(scale) * toStride;
        auto* out = reinterpret_cast<TPixel*>(first);
        if (scale == 1) {
            std::copy_n(in, width, out);
            continue;
        }
        for (int x = 0; x < width; ++x)
            std::fill_n(out + static_cast<std::ptrdiff_t>(x) * scale, scale, in[x]);
        // The other rows of the band repeat the first.
        for (int r = 1; r < scale; ++r)
            std::memcpy(first + static_cast<std::size_t>(r) * toStride, first, rowBytes);
    }
}

}  // namespace

void ScaleNearest32(const std::uint32_t* from, std::size_t fromStride, int width, int height, int scale,
                    std::uint32_t* to, std::size_t toStride)
{
    ScaleNearest(from, fromStride, width, height, scale, to, toStride);
}

void ScaleNearest8(const std::uint8_t* from, std::size_t fromStride, int width, int height, int scale, std::uint8_t* to,
                   std::size_t toStride)
{
    ScaleNearest(from, fromStride, width, height, scale, to, toStride);
}

}  // namespace junction::video
