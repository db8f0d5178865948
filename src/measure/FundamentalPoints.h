#pragma once

#include "measure/RoadFigures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::measure {

// One point of the fundamental diagram: the main road before the junction
// over 10 s, by Edie's definitions over that stretch of road and time:
// density = the time all cars spent on it / (length x duration), flow = the
// distance they moved on it / (length x duration). The time spent is
// sampled once a tick (the cars on it after the tick), the distance is the
// part of each move that lies on it.
struct TFundamentalPoint {
    std::uint64_t EndTick = 0;  // the last tick of the window
    double DensityPerKm = 0.0;  // vehicles per km
    double FlowPerHour = 0.0;   // vehicles per hour
};

// Ticks per point: 10 s. Window n covers ticks (n - 1) x 200 + 1 .. n x 200.
inline constexpr std::uint64_t FundamentalWindowTicks = 200;

// Sums over the ticks of one window.
struct TFundamentalSums {
    std::uint64_t Ticks = 0;
    double CarTicks = 0.0;        // cars on the stretch, summed over the ticks
    double DistancePixels = 0.0;  // distance moved on the stretch
};

// The point of a window's sums on a stretch junctionX pixels long; none for
// an empty window or a stretch of no length.
std::optional<TFundamentalPoint> FundamentalPointOf(const TFundamentalSums& sums, std::uint64_t endTick,
                                                    std::int32_t junctionX);

// Collects the points of a whole run, one for every complete window.
class TFundamentalPoints {
public:
    void AddTick(std::uint64_t tick, const TRoadFigures& figures, std::int32_t junctionX);
    const std::vector<TFundamentalPoint>& Points() const { return Done; }

    // Where the points stand, as bytes that RestoreState reads back (see
    // TStateWriter); RestoreState raises EStateError for bytes it cannot read.
    std::string SaveState() const;
    void RestoreState(std::string_view saved);

private:
    TFundamentalSums Sums;
    std::vector<TFundamentalPoint> Done;
};

}  // namespace junction::measure
