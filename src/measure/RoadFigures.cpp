/*
 * Measures the road after a tick from two sources: the state gives the cars present, their mean
 * speed and the queue, while the moves give the distance covered before the junction. The save and
 * read functions must keep the same field order.
 */
#include "measure/RoadFigures.h"

#include "measure/Units.h"

#include <algorithm>
#include <limits>

namespace junction::measure {

double SectionPart(double before, double after, std::int32_t junctionX)
{
    const double low = std::max(std::min(before, after), 0.0);
    const double high = std::min(std::max(before, after), static_cast<double>(junctionX));
    // A move wholly outside the section leaves low at or above high and adds nothing. With
    // junctionX 100, a move from -5 to 3 gives 3, and from 3 back to -5 gives -3.
    if (!(high > low))
        return 0.0;
    return after >= before ? high - low : low - high;
}

TRoadFigures RoadFiguresOf(const TTrafficState& state, const TTickMoves& moves)
{
    TRoadFigures figures;
    double speedSum = 0.0;
    // Car slots are numbered from 1, so slot 0 is not counted.
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        ++figures.CarsOnRoad;
        speedSum += car.Speed;
        if (InSection(car.Pos, state.JunctionX))
            ++figures.SectionCars;
        // Unlike the section count, the queue has no lower limit on Pos: a slow car at -4 is in
        // the queue but not in SectionCars.
        if (car.Pos < state.JunctionX && Kmh(car.Speed) < QueueSpeedKmh)
            ++figures.Queue;
    }
    figures.MeanSpeedKmh =
        figures.CarsOnRoad > 0 ? Kmh(speedSum / figures.CarsOnRoad) : std::numeric_limits<double>::quiet_NaN();
    double distance = 0.0;
    // Summed over moves rather than remaining cars, so a car that crosses the junction in this
    // tick still adds the part before it.
    for (const TCarMove& move : moves)
        distance += SectionPart(move.PosBefore, move.PosAfter, state.JunctionX);
    figures.SectionDistance = distance;
    return figures;
}

void SaveRoadFigures(TStateWriter& out, const TRoadFigures& figures)
{
    out.I32(figures.CarsOnRoad);
    out.F64(figures.MeanSpeedKmh);
    out.I32(figures.Queue);
    out.I32(figures.SectionCars);
    out.F64(figures.SectionDistance);
}

TRoadFigures ReadRoadFigures(TStateReader& in)
{
    TRoadFigures figures;
    figures.CarsOnRoad = in.I32();
    figures.MeanSpeedKmh = in.F64();
    figures.Queue = in.I32();
    figures.SectionCars = in.I32();
    figures.SectionDistance = in.F64();
    return figures;
}

}  // namespace junction::measure
