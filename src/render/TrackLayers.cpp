/*
 * Maps car tracks to pixels and draws each as an antialiased line into the image of its role. The
 * images are later laid over each other in the order of the role values, so a higher role covers a
 * lower one.
 */
#include "render/TrackLayers.h"

#include "render/SpaceTimeLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace junction {

TTrackLayers::TTrackLayers(const QSize& plotSize, std::uint64_t firstTick, std::uint64_t lastTick, std::int32_t fieldW)
    : First(firstTick), Last(std::max(lastTick, firstTick)), FieldW(fieldW)
{
    // At least 1, so that a single tick still gives a usable scale; 600 ticks over 301 columns
    // make 2 ticks per pixel.
    const std::uint64_t span = std::max<std::uint64_t>(1, Last - First);
    const double ticksPerPixel = static_cast<double>(span) / std::max(1, plotSize.width() - 1);
    for (std::size_t role = 0; role < Layers.size(); ++role) {
        Layers[role] = QImage(plotSize, QImage::Format_ARGB32_Premultiplied);
        Layers[role].fill(Qt::transparent);
        Pens[role] = TrackPen(static_cast<TTrackRole>(role), ticksPerPixel);
    }
}

void TTrackLayers::Draw(const TCarTrack& track)
{
    if (track.LastTick() < First || track.FirstTick > Last)
        return;
    // One tick beyond each end of the plot, so that a line leaves it at the edge.
    const std::uint64_t from = First > track.FirstTick + 1 ? First - 1 - track.FirstTick : 0;
    // With ticks 100 to 200 and a track from tick 40, k runs from 59 to at most 161, ticks 99 to
    // 201. The early return keeps the subtraction from wrapping.
    const std::uint64_t to = std::min<std::uint64_t>(track.Pos.size() - 1, Last + 1 - track.FirstTick);
    const QRect plot = Layers[0].rect();

    // Points closer than half a pixel to the last one kept add nothing.
    Points.clear();
    QPointF kept;
    for (std::uint64_t k = from; k <= to; ++k) {
        const QPointF point =
            SpaceTimePoint(plot, First, Last, FieldW, static_cast<double>(track.FirstTick + k), track.Pos[k]);
        // Both ends are kept however close they lie, so thinning never shortens the line.
        if (k == from || k == to || std::abs(point.x() - kept.x()) >= 0.5 || std::abs(point.y() - kept.y()) >= 0.5) {
            Points.append(point);
            kept = point;
        }
    }

    const auto role = static_cast<std::size_t>(track.Role);
    QPainter painter(&Layers[role]);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Pens[role]);
    // A polyline needs two points to show anything.
    if (Points.size() == 1)
        painter.drawPoint(Points.front());
    else
        painter.drawPolyline(Points);
}

void TTrackLayers::PaintOnto(QPainter& painter, const QPoint& topLeft) const
{
    for (const QImage& layer : Layers)
        painter.drawImage(topLeft, layer);
}

}  // namespace junction
