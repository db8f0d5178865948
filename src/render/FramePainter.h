#pragma once

#include "traffic/TrafficState.h"

#include <QColor>
#include <QImage>

namespace junction {

// Colours of the frame.
inline const QColor RoadColour{0, 0, 0};
inline const QColor RedCarColour{255, 0, 0};
inline const QColor ThroughCarColour{0, 0, 255};
inline const QColor TurningCarColour{0, 128, 0};
inline const QColor FieldColour{255, 255, 255};

// The image format of every frame; the window's Buffer and Image1 use it too.
inline constexpr QImage::Format FrameFormat = QImage::Format_RGB32;

// Whether buffer can take pixels written directly: a frame of FrameFormat at
// one pixel per device pixel. Any other image is painted with QPainter.
bool DirectlyWritable(const QImage& buffer);

// Clears the whole of buffer to white and draws the two roads with a black
// pen 2 pixels wide: the main road from (0, RoadY) to (FieldW, RoadY) and the
// branch road from (JunctionX, RoadY) to (FieldW, FieldH). A caller that
// draws the road on every tick keeps a TRoadCache instead, which gives the
// same pixels without a painter.
void DrawRoadInto(QImage& buffer, const TTrafficState& state);

// Draws every occupied slot, 1 to 30 in turn, as a circle of diameter 10
// centred on (X, Y): outlined 2 pixels wide (slot 1 red whatever its kind,
// through cars blue, turning cars green) and filled white. A later slot lies
// over an earlier one.
//
// Both draw in the state's pixels. A buffer with a device pixel ratio above 1
// gets the same picture drawn at its density: the same geometry with more
// device pixels to a pixel, lines and circles stroked at that density.
void DrawCarsInto(QImage& buffer, const TTrafficState& state);

// A new FieldW x FieldH frame of the state: the roads, then the cars.
QImage RenderFrame(const TTrafficState& state);

// The window's picture after a tick: the roads and the cars, or, after a
// tick whose Simulate failed, the roads alone (the window draws the roads
// before the step and the cars after it).
QImage WindowFrame(const TTrafficState& state, bool failed);

}  // namespace junction
