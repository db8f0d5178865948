/*
 * Sums the main road's figures tick by tick and turns each window into a point when a tick
 * divisible by 200 arrives. That tick is added before the test, as it belongs to the window it
 * closes.
 */
#include "measure/FundamentalPoints.h"

#include "measure/Units.h"

namespace junction::measure {

std::optional<TFundamentalPoint> FundamentalPointOf(const TFundamentalSums& sums, std::uint64_t endTick,
                                                    std::int32_t junctionX)
{
    if (sums.Ticks == 0 || junctionX <= 0)
        return std::nullopt;
    const double lengthKm = Kilometres(junctionX);
    const double hours = Hours(static_cast<double>(sums.Ticks));
    TFundamentalPoint point;
    point.EndTick = endTick;
    point.DensityPerKm = sums.CarTicks / static_cast<double>(sums.Ticks) / lengthKm;
    // If the cars together moved three lengths of the stretch in 200 ticks (10 s), the flow is 3 x
    // 360 = 1080 per hour.
    point.FlowPerHour = Kilometres(sums.DistancePixels) / (lengthKm * hours);
    return point;
}

void TFundamentalPoints::AddTick(std::uint64_t tick, const TRoadFigures& figures, std::int32_t junctionX)
{
    ++Sums.Ticks;
    Sums.CarTicks += figures.SectionCars;
    Sums.DistancePixels += figures.SectionDistance;
    if (tick % FundamentalWindowTicks != 0)
        return;
    if (const auto point = FundamentalPointOf(Sums, tick, junctionX))
        Done.push_back(*point);
    Sums = TFundamentalSums{};
}

}  // namespace junction::measure
