/*
 * Maps a number to a colour by interpolating each channel linearly between two neighbouring stops
 * of a fixed table.
 */
#include "plot/ColourScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace junction::plot {

namespace {

// Stops of the scale at t = 0, 0.125, ..., 1 (the viridis map's).
constexpr std::array<std::array<int, 3>, 9> Stops = {{
    {68, 1, 84},
    {71, 44, 122},
    {59, 81, 139},
    {44, 113, 142},
    {33, 144, 141},
    {39, 173, 129},
    {92, 200, 99},
    {170, 220, 50},
    {253, 231, 37},
}};

}  // namespace

QColor HeatColour(double t)
{
    // NaN would survive the clamp and make the cast below undefined. Both infinities also land on
    // the dark end.
    if (!std::isfinite(t))
        t = 0.0;
    t = std::clamp(t, 0.0, 1.0) * static_cast<double>(Stops.size() - 1);
    // At t = 1 the scaled value is 8; capping i at 7 keeps Stops[i + 1] inside the table and f
    // becomes 1. For t = 0.3 the scaled value is 2.4, so i = 2, f = 0.4 and red is 59 x 0.6 + 44 x
    // 0.4 = 53.
    const auto i = std::min(static_cast<std::size_t>(t), Stops.size() - 2);
    const double f = t - static_cast<double>(i);
    const auto mix = [&](int c) {
        return static_cast<int>(std::lround(Stops[i][static_cast<std::size_t>(c)] * (1.0 - f)
                                            + Stops[i + 1][static_cast<std::size_t>(c)] * f));
    };
    return QColor(mix(0), mix(1), mix(2));
}

}  // namespace junction::plot
