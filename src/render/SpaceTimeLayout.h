#pragma once

#include "render/CarTracks.h"
#include "traffic/Units.h"

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace junction {

// Where the parts of a space-time diagram go within an area: the title and
// the legend above the plot, the position axis to its left, the time axis
// below and the junction's label to its right. The plot is what remains.
// Laying out measures text, so it needs a QGuiApplication.
struct TSpaceTimeLayout {
    QRect Area;
    QRect Plot;  // the lines: time across, Pos up
    QFont TitleFont;
    QFont LabelFont;
};
TSpaceTimeLayout LayOutSpaceTime(const QRect& area);

// Pos to y within a plot height pixels high whose top row is y 0: Pos 0 at
// the centre of the bottom row, Pos fieldW at the centre of the top row.
inline double PosToPlotY(double pos, int height, std::int32_t fieldW)
{
    return height - 0.5 - pos * (height - 1) / (fieldW > 0 ? fieldW : 1);
}

// Where a car at pos after tick lies in plot, a diagram of ticks
// firstTick..lastTick: firstTick at the centre of the left column, lastTick at
// the centre of the right one (a single tick at the left), Pos as
// PosToPlotY has it.
QPointF SpaceTimePoint(const QRect& plot, std::uint64_t firstTick, std::uint64_t lastTick, std::int32_t fieldW,
                       double tick, double pos);

// The time axis of a plot: x = plot left + 0.5 + (seconds - LeftSeconds) /
// SecondsPerPixel.
struct TTimeAxis {
    double LeftSeconds = 0.0;
    double SecondsPerPixel = 1.0;
};

// The time axis of a diagram of ticks firstTick..lastTick in a plot plotWidth
// pixels wide: firstTick at the centre of the left column, lastTick at the
// centre of the right one.
TTimeAxis SpaceTimeAxis(std::uint64_t firstTick, std::uint64_t lastTick, int plotWidth);

// Everything beneath the lines: white ground, title, legend, grid, and the
// axes with their ticks, labels and names. With styledLines the legend
// shows the lines of TSpaceTimeLiveView::SetLineStyles(): the turning car's
// dashed, the red car's twice as wide.
void PaintSpaceTimeBackdrop(QPainter& painter, const TSpaceTimeLayout& layout, const QString& title,
                            const TTimeAxis& time, std::int32_t fieldW, bool styledLines = false);

// Everything above the lines: the junction's x as a dashed line with its
// label, and the plot's frame.
void PaintSpaceTimeOverlay(QPainter& painter, const TSpaceTimeLayout& layout, std::int32_t fieldW,
                           std::int32_t junctionX);

// The colour of a role at full strength: the car colours of the frame.
QColor RoleColour(TTrackRole role);

// The pen of a role's lines, one pixel wide; lines grow fainter where many
// ticks share a pixel column, so that dense traffic reads as shade rather
// than a solid mass. Turning cars and the red car fade less.
QPen TrackPen(TTrackRole role, double ticksPerPixel);

}  // namespace junction
