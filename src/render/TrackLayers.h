#pragma once

#include "render/CarTracks.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QSize>

#include <array>
#include <cstdint>

class QPainter;

namespace junction {

// The lines of a plot in three transparent layers, one per role, so that
// turning cars lie above through cars and the red car above both, whatever
// order the lines are drawn in. Tick firstTick lies at the centre of the
// left column and lastTick at the centre of the right one.
class TTrackLayers {
public:
    TTrackLayers(const QSize& plotSize, std::uint64_t firstTick, std::uint64_t lastTick, std::int32_t fieldW);

    // Draws the part of the line within the ticks of the plot.
    void Draw(const TCarTrack& track);

    // Lays the three layers onto painter with the plot's top left at topLeft.
    void PaintOnto(QPainter& painter, const QPoint& topLeft) const;

private:
    std::array<QImage, 3> Layers;
    std::array<QPen, 3> Pens;
    std::uint64_t First;
    std::uint64_t Last;
    std::int32_t FieldW;
    QPolygonF Points;  // reused from line to line
};

}  // namespace junction
