#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace junction {

// Keeping windows inside the part of the screen that windows may use (the
// available geometry: the screen without panels and docks), in the
// device-independent pixels that Qt lays windows out in, so that a window
// fits at any scale factor.

// The top left corner of a window's client area that puts its outer
// rectangle (client plus frame) inside available, moved as little as
// possible from client's own; a window too large for available keeps its
// frame's top or left edge on available's.
QPoint PositionInside(const QRect& client, const QMargins& frame, const QRect& available);

// The size of a client area, at most wanted, that fits available with frame
// around it, but never below least.
QSize SizeInside(const QSize& wanted, const QSize& least, const QMargins& frame, const QRect& available);

// The window frame that window has, once the window system has told; before
// that, an allowance for a usual frame: a caption bar 32 device pixels high
// and borders of 8.
QMargins FrameOf(const QWidget& window);

// Moves the top-level window inside the available area of its screen, where
// it lies partly outside; a window that lies inside stays where it is.
void MoveOnScreen(QWidget& window);

// Resizes the top-level window to wanted, or smaller (down to its minimum
// size) where wanted does not fit the available area of its screen.
void ResizeOnScreen(QWidget& window, const QSize& wanted);

}  // namespace junction
