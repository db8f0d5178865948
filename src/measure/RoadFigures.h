#pragma once

#include "measure/CarMoves.h"
#include "run/StateBytes.h"
#include "traffic/TrafficState.h"

#include <cstdint>

namespace junction::measure {

// The road after one tick, for the time series and the fundamental diagram.
struct TRoadFigures {
    std::int32_t CarsOnRoad = 0;
    double MeanSpeedKmh = 0.0;  // of the cars on the road; NaN when there is none
    // The queue: cars on the main road before the junction (Pos below
    // JunctionX) slower than QueueSpeedKmh.
    std::int32_t Queue = 0;
    // The main road before the junction, Pos 0 up to JunctionX: the cars on it
    // after the tick, and the distance in pixels that all cars moved within it
    // during the tick (backwards counting negative).
    std::int32_t SectionCars = 0;
    double SectionDistance = 0.0;
};

// The figures as saved bytes (see TStateWriter), and back.
void SaveRoadFigures(TStateWriter& out, const TRoadFigures& figures);
TRoadFigures ReadRoadFigures(TStateReader& in);

// The figures of state after a tick whose moves were moves.
TRoadFigures RoadFiguresOf(const TTrafficState& state, const TTickMoves& moves);

// Whether a car at pos is on the main road before the junction.
inline bool InSection(double pos, std::int32_t junctionX) { return pos >= 0.0 && pos < junctionX; }

// The part of a move from before to after that lies within the section,
// 0 up to junctionX, signed as the move.
double SectionPart(double before, double after, std::int32_t junctionX);

}  // namespace junction::measure
