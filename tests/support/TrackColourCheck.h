#pragma once

#include "render/CarTracks.h"

#include <QRgb>

namespace junction {

// Whether a pixel of a space-time picture is plainly of a role's colour over
// white, even where a line covers only a quarter of it (a line ends at the
// centre of its last column).
inline bool LooksLike(QRgb pixel, TTrackRole role)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (role) {
    case TTrackRole::Through: return b > r + 40 && b > g + 40;
    case TTrackRole::Turning: return g > r + 25 && g > b + 25;
    case TTrackRole::Red: return r > g + 40 && r > b + 40;
    }
    return false;
}

// Whether a pixel is plainly of the orange that marks a car an intervention
// held (PaintHeldStretch), over white or over a line of any role: neither a
// line's colour nor a red car's line faded over white passes.
inline bool LooksHeld(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r > g + 40 && g > b + 20 && g > 80;
}

}  // namespace junction
