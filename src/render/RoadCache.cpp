/*
 * Draws the road by filling the buffer white and writing back recorded runs of pixels. DrawInto()
 * calls Measure() when the geometry differs from the recorded one; Measure() paints the road once
 * into a scratch image and scans it for runs.
 */
#include "render/RoadCache.h"

#include "render/FramePainter.h"

#include <algorithm>

namespace junction {

void TRoadCache::DrawInto(QImage& buffer, const TTrafficState& state)
{
    // Runs are written straight into the scan lines as QRgb, so another kind of buffer goes
    // through the painter and leaves the cache untouched.
    if (!DirectlyWritable(buffer)) {
        DrawRoadInto(buffer, state);
        return;
    }
    const TGeometry geometry{buffer.width(), buffer.height(), state.FieldW, state.FieldH, state.JunctionX, state.RoadY};
    // The initial width of -1 matches no image, so the first call measures.
    if (!(geometry == Geometry))
        Measure(geometry, state);
    buffer.fill(FieldColour);
    for (const TRun& run : Runs) {
        QRgb* row = reinterpret_cast<QRgb*>(buffer.scanLine(run.Y));
        std::fill_n(row + run.X, run.Length, run.Pixel);
    }
}

void TRoadCache::Measure(const TGeometry& geometry, const TTrafficState& state)
{
    QImage road(geometry.Width, geometry.Height, FrameFormat);
    DrawRoadInto(road, state);
    const QRgb field = FieldColour.rgb();
    Runs.clear();
    for (int y = 0; y < road.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(road.constScanLine(y));
        for (int x = 0; x < road.width();) {
            if (row[x] == field) {
                ++x;
                continue;
            }
            // A row of white, white, red, red gives one run with X 2 and Length 2.
            int end = x + 1;
            while (end < road.width() && row[end] == row[x])
                ++end;
            Runs.push_back({y, x, end - x, row[x]});
            x = end;
        }
    }
    Geometry = geometry;
}

}  // namespace junction
