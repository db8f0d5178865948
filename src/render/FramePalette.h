#pragma once

#include "render/FramePainter.h"

#include <QRgb>

#include <vector>

namespace junction {

// Every colour a frame holds, the field's white first: a frame is drawn
// without antialiasing, so a palette of these five records it exactly.
inline std::vector<QRgb> FramePalette()
{
    return {FieldColour.rgb(), RoadColour.rgb(), RedCarColour.rgb(), ThroughCarColour.rgb(), TurningCarColour.rgb()};
}

}  // namespace junction
