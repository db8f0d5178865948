#pragma once

#include "traffic/TrafficState.h"

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace junction {

// The road's pixels for one geometry, painted once with DrawRoadInto and kept
// as runs of equal pixels that are not the field's white. Filling a frame
// white and writing the runs gives the very pixels DrawRoadInto gives,
// without a painter: no stroking and no allocation on every tick. A new
// geometry (the buffer's size or the state's) is measured anew. The owner
// draws with it from one thread at a time.
class TRoadCache {
public:
    // What DrawRoadInto(buffer, state) does, pixel for pixel.
    void DrawInto(QImage& buffer, const TTrafficState& state);

private:
    struct TGeometry {
        int Width = -1;
        int Height = -1;
        std::int32_t FieldW = 0;
        std::int32_t FieldH = 0;
        std::int32_t JunctionX = 0;
        std::int32_t RoadY = 0;
        bool operator==(const TGeometry&) const = default;
    };
    struct TRun {
        int Y;
        int X;
        int Length;
        QRgb Pixel;
    };

    void Measure(const TGeometry& geometry, const TTrafficState& state);

    TGeometry Geometry;
    std::vector<TRun> Runs;
};

}  // namespace junction
