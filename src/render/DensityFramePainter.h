#pragma once

#include "traffic/TrafficState.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>

namespace junction {

// Paints the frame of a state at a device pixel ratio above 1, for a screen
// of that density: the roads and cars of DrawRoadInto and DrawCarsInto, the
// same geometry drawn with as many device pixels as the density gives a
// pixel. The roads are painted once for a geometry and density and copied;
// each car's circle is painted once for its colour at the density and copied
// to the device pixel nearest its box. A frame so needs no painter and no
// allocation. The owner paints from one thread at a time.
class TDensityFramePainter {
public:
    // Paints the roads and, when cars is true, the cars of state into target:
    // an image in FrameFormat whose device pixel ratio is its density.
    void Paint(QImage& target, const TTrafficState& state, bool cars);

private:
    struct TKey {
        QSize Size;
        qreal Density = 0;
        std::int32_t FieldW = 0;
        std::int32_t FieldH = 0;
        std::int32_t JunctionX = 0;
        std::int32_t RoadY = 0;
        bool operator==(const TKey&) const = default;
    };

    void Prepare(const TKey& key, const TTrafficState& state);

    TKey Key;
    QImage Road;
    qreal SpriteDensity = 0;
    std::array<QImage, 3> Sprites;  // red, through, turning
};

}  // namespace junction
