/*
 * Fits windows to the usable screen area by reckoning with the outer rectangle, client plus frame.
 * MoveOnScreen and ResizeOnScreen gather the area and margins, then leave the arithmetic to
 * PositionInside and SizeInside, which touch no window. Resizing does not reposition, so a window
 * needing both is moved last.
 */
#include "app/form/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace junction {

namespace {

// Device pixels: a caption bar and borders as most window managers draw them.
constexpr int CaptionAllowance = 32;
constexpr int BorderAllowance = 8;

QRect AvailableFor(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The closest start of a span of length within [low, low + room): start
// itself when it fits, low when the span is longer than the room.
int Clamp(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

}  // namespace

QPoint PositionInside(const QRect& client, const QMargins& frame, const QRect& available)
{
    const QRect outer = client.marginsAdded(frame);
    // With 1920 pixels from 0, an outer width of 816 starting at 1500 moves to 1104; a border of 8
    // puts the client at 1112.
    const int left = Clamp(outer.left(), outer.width(), available.left(), available.width());
    const int top = Clamp(outer.top(), outer.height(), available.top(), available.height());
    return QPoint(left + frame.left(), top + frame.top());
}

QSize SizeInside(const QSize& wanted, const QSize& least, const QMargins& frame, const QRect& available)
{
    const QSize room = available.size().shrunkBy(frame);
    // The minimum is applied last, so it wins even where it exceeds the room.
    return wanted.boundedTo(room).expandedTo(least);
}

QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    // Equal rectangles show no frame, so even a visible window then gets the allowance.
    if (window.isVisible() && outer != client)
        return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                        outer.bottom() - client.bottom());
    const qreal density = window.devicePixelRatioF();
    // Rounded up so the allowance never falls short: at density 1.5, 32 becomes 22 and 8 becomes
    // 6.
    const int caption = static_cast<int>(std::ceil(CaptionAllowance / density));
    const int border = static_cast<int>(std::ceil(BorderAllowance / density));
    return QMargins(border, caption, border, border);
}

void MoveOnScreen(QWidget& window)
{
    const QRect available = AvailableFor(window);
    if (available.isEmpty())
        return;
    const QPoint position = PositionInside(window.geometry(), FrameOf(window), available);
    // setGeometry places the client area, matching position; move() would place the frame's
    // corner.
    if (position != window.geometry().topLeft())
        window.setGeometry(QRect(position, window.size()));
}

void ResizeOnScreen(QWidget& window, const QSize& wanted)
{
    const QRect available = AvailableFor(window);
    if (available.isEmpty()) {
        window.resize(wanted);
        return;
    }
    window.resize(SizeInside(wanted, window.minimumSize(), FrameOf(window), available));
}

}  // namespace junction
