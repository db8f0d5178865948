/*
 * Builds flow and density points from per-tick road figures. AddTick accumulates car presence and
 * distance, and at a window's closing tick turns the sums into a point and starts afresh. Saved
 * state includes the unfinished window, so a restored run continues it from the same sums.
 */
#include "measure/FundamentalPoints.h"

#include "measure/Units.h"
#include "run/StateBytes.h"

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
    // Distance over length times duration: 5 km driven in total on a 0.5 km stretch within 0.01 h
    // gives 1000 vehicles per hour.
    point.FlowPerHour = Kilometres(sums.DistancePixels) / (lengthKm * hours);
    return point;
}

void TFundamentalPoints::AddTick(std::uint64_t tick, const TRoadFigures& figures, std::int32_t junctionX)
{
    ++Sums.Ticks;
    Sums.CarTicks += figures.SectionCars;
    Sums.DistancePixels += figures.SectionDistance;
    // Windows close on multiples of the tick number, not after a count of calls. If the first tick
    // added is 151, the first point closes at 200 over 50 ticks, which is why the sums carry their
    // own tick count.
    if (tick % FundamentalWindowTicks != 0)
        return;
    if (const auto point = FundamentalPointOf(Sums, tick, junctionX))
        Done.push_back(*point);
    Sums = TFundamentalSums{};
}

namespace {

constexpr std::string_view PointsTag = "JFDP";
constexpr std::uint32_t PointsFormat = 1;

}  // namespace

std::string TFundamentalPoints::SaveState() const
{
    TStateWriter out(PointsTag, PointsFormat);
    out.U64(Sums.Ticks);
    out.F64(Sums.CarTicks);
    out.F64(Sums.DistancePixels);
    out.U64(Done.size());
    for (const TFundamentalPoint& point : Done) {
        out.U64(point.EndTick);
        out.F64(point.DensityPerKm);
        out.F64(point.FlowPerHour);
    }
    return out.Take();
}

void TFundamentalPoints::RestoreState(std::string_view saved)
{
    TStateReader in(saved, PointsTag, PointsFormat, "fundamental diagram");
    TFundamentalSums sums;
    sums.Ticks = in.U64();
    sums.CarTicks = in.F64();
    sums.DistancePixels = in.F64();
    // A saved point takes 24 bytes: three values of 8 bytes.
    std::vector<TFundamentalPoint> points(in.Count(24));
    for (TFundamentalPoint& point : points) {
        point.EndTick = in.U64();
        point.DensityPerKm = in.F64();
        point.FlowPerHour = in.F64();
    }
    in.End();
    // Assigned after the whole input has been read, so a read that throws leaves the points as
    // they were.
    Sums = sums;
    Done = std::move(points);
}

}  // namespace junction::measure
