#pragma once

#include <QColor>

#include <Qt>

namespace junction {

// The colours of everything the window draws over or beside the frame (the
// selection ring, the detector marks, the plots): the palette of Okabe and
// Ito, which stays apart under the common colour-vision deficiencies. Each
// also differs by shape or line style, so that none is told by colour alone.
// The frame's own colours are the model's and stay as they are.
namespace palette {

inline const QColor Orange{230, 159, 0};
inline const QColor SkyBlue{86, 180, 233};
inline const QColor BluishGreen{0, 158, 115};
inline const QColor Yellow{240, 228, 66};
inline const QColor Blue{0, 114, 178};
inline const QColor Vermillion{213, 94, 0};
inline const QColor ReddishPurple{204, 121, 167};
inline const QColor Black{0, 0, 0};

// For a series of lines: colour and dash pattern together, in turn.
struct TLineStyle {
    QColor Colour;
    Qt::PenStyle Style;
};
inline const TLineStyle LineStyles[] = {
    {ReddishPurple, Qt::SolidLine}, {BluishGreen, Qt::DashLine},   {Blue, Qt::DotLine},
    {Vermillion, Qt::DashDotLine},  {SkyBlue, Qt::DashDotDotLine}, {Black, Qt::SolidLine},
};

}  // namespace palette

}  // namespace junction
