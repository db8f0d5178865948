/*
 * Opens helper windows clear of a main window and remembers where the user left them. Place
 * registers a window, then restores its saved rectangle or lets BestPlace score spots around the
 * main window; from then on eventFilter sees it shown, hidden and closed. While the function in
 * Road returns a non-empty rectangle, shown windows go to screen corners, and BesideRoad lists
 * them so that Keep leaves their saved places alone until RoadFreed. Saved rectangles leave out
 * the window frame, while BestPlace and CornerPlace work with it, so the callers add and remove
 * its margins.
 */
#include "app/CompanionPlacement.h"

#include "app/AccessibleTexts.h"
#include "app/form/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <limits>
#include <utility>

namespace junction {

namespace {

// A window named W is kept under W/geometry, so two windows with the same object name would share
// one place.
QString Key(const QWidget& window) { return QStringLiteral("%1/geometry").arg(window.objectName()); }

// The empty case comes first because two negative sides would multiply to a positive area; the
// 64-bit product cannot overflow as an int product could.
qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

// The outer rectangle moved as little as possible to lie inside available.
QRect Inside(const QRect& outer, const QRect& available)
{
    const QPoint topLeft = PositionInside(outer, QMargins(), available);
    return QRect(topLeft, outer.size());
}

}  // namespace

TCompanionPlacement::TCompanionPlacement(QWidget& main, const QRect& keepFree)
    : Main(main), KeepFree(keepFree),
      Settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("junction"),
                                           QStringLiteral("windows")))
{
}

// Catches windows still alive at this point; those destroyed earlier have become null in Placed
// and are skipped, so their owner has to call Keep() before it deletes them.
TCompanionPlacement::~TCompanionPlacement() { Keep(); }

QRect TCompanionPlacement::BestPlace(const QList<QSize>& outers, const QRect& main, const QRect& keepFree,
                                     const QList<QRect>& others, const QRect& available)
{
    // Per size: the place that covers the least of keepFree, then the least
    // of the main window and the others.
    QRect overall;
    // Pairs compare by their first part, and the second part decides only between equal first
    // parts: covering one pixel more of keepFree outweighs any overlap with the other windows.
    std::pair<qint64, qint64> overallCost{std::numeric_limits<qint64>::max(), 0};
    for (const QSize& outer : outers) {
        QList<QRect> candidates;
        // QRect's right() and bottom() are the last pixel inside, hence the + 1. Around a window
        // at (100, 100) of 800 x 600, a 400 x 300 window is tried at x = 900 to the right and x =
        // -300 to the left.
        const auto around = [&](const QRect& near) {
            candidates << QRect(QPoint(near.right() + 1, near.top()), outer)
                       << QRect(QPoint(near.left() - outer.width(), near.top()), outer)
                       << QRect(QPoint(near.left(), near.bottom() + 1), outer)
                       << QRect(QPoint(near.left(), near.top() - outer.height()), outer);
        };
        around(main);
        if (!keepFree.isEmpty())
            around(keepFree);
        for (const QRect& other : others)
            around(other);
        QRect best;
        std::pair<qint64, qint64> bestCost{std::numeric_limits<qint64>::max(), 0};
        for (const QRect& candidate : candidates) {
            // Moving a candidate inside can push it back over the main window. With the screen's
            // left edge at 0, one at x = -300 moves to 0; if it is 400 x 300 and main starts at x
            // = 100 beside it, it covers 300 x 300 of main, which costs 4 * 90000 = 360000.
            const QRect place = Inside(candidate, available);
            std::pair<qint64, qint64> cost{Area(place.intersected(keepFree)), 4 * Area(place.intersected(main))};
            for (const QRect& other : others)
                cost.second += Area(place.intersected(other));
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
        // The first size that leaves keepFree free is taken.
        if (bestCost.first == 0)
            return best;
        // A strict comparison, so that sizes of equal cost leave the earlier, wanted size in
        // place.
        if (bestCost < overallCost) {
            overallCost = bestCost;
            overall = best;
        }
    }
    return overall;
}

QRect TCompanionPlacement::CornerPlace(const QList<QSize>& outers, const QRect& road, const QRect& available)
{
    QRect overall;
    qint64 overallCost = std::numeric_limits<qint64>::max();
    for (const QSize& wanted : outers) {
        // A size larger than the screen is cut down first; otherwise a corner's left or top edge
        // would lie outside available.
        const QSize outer = wanted.boundedTo(available.size());
        // For an available area of 1920 x 1040 at the origin and a 400 x 300 window, the right
        // corners start at x = 1919 + 1 - 400 = 1520 and the bottom ones at y = 1039 + 1 - 300 =
        // 740.
        const QList<QRect> corners{
            QRect(QPoint(available.right() + 1 - outer.width(), available.top()), outer),
            QRect(QPoint(available.right() + 1 - outer.width(), available.bottom() + 1 - outer.height()), outer),
            QRect(available.topLeft(), outer),
            QRect(QPoint(available.left(), available.bottom() + 1 - outer.height()), outer),
        };
        for (const QRect& corner : corners) {
            const qint64 cost = Area(corner.intersected(road));
            if (cost == 0)
                return corner;
            if (cost < overallCost) {
                overallCost = cost;
                overall = corner;
            }
        }
    }
    return overall;
}

void TCompanionPlacement::PlaceBesideRoad(QWidget& window)
{
    const QRect road = Road ? Road() : QRect();
    if (road.isEmpty())
        return;
    const QScreen* screen = Main.screen() ? Main.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.isEmpty())
        return;
    // Its own place is kept before it moves, for when the road is free.
    if (!BesideRoad.contains(&window)) {
        // Must come before the window joins BesideRoad, because Keep returns at once for a window
        // listed there.
        Keep(window);
        BesideRoad << &window;
    }
    const QMargins frame = FrameOf(window);
    window.ensurePolished();
    if (window.layout())
        window.layout()->activate();
    // The larger of the layout's hint and the explicit minimum, taken separately for width and
    // height.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QRect outer = CornerPlace({window.size().grownBy(frame), least.grownBy(frame)}, road, available);
    // CornerPlace may have cut the size to the screen, so the window's minimum is applied again
    // after the frame is taken off.
    const QSize chosen = outer.size().shrunkBy(frame).expandedTo(window.minimumSize());
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), chosen));
}

void TCompanionPlacement::PlaceShownBesideRoad()
{
    for (const QPointer<QWidget>& window : Placed)
        if (window && window->isVisible())
            PlaceBesideRoad(*window);
}

void TCompanionPlacement::RoadFreed()
{
    // The list is emptied before the windows move, so Keep saves their places again from here on.
    const QList<QPointer<QWidget>> moved = std::exchange(BesideRoad, {});
    for (const QPointer<QWidget>& window : moved) {
        if (!window)
            continue;
        // PlaceBesideRoad stored this place when it moved the window; a window without a valid one
        // stays in its corner.
        const QRect saved = Settings->value(Key(*window)).toRect();
        if (saved.isValid())
            window->setGeometry(saved);
    }
}

void TCompanionPlacement::Place(QWidget& window)
{
    const QScreen* screen = Main.screen() ? Main.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    NameForAccessibility(window);
    // The layout's least size, as the window will have it once shown.
    window.ensurePolished();
    if (window.layout())
        window.layout()->activate();
    // Placing a window a second time adds neither a second entry nor a second event filter.
    if (!Placed.contains(&window)) {
        Placed << &window;
        window.installEventFilter(this);
    }
    // Without a usable screen area the window keeps its geometry, but it is already registered, so
    // its place is still saved later.
    if (available.isEmpty())
        return;
    const QMargins frame = FrameOf(window);
    const QRect saved = Settings->value(Key(window)).toRect();
    // A saved size may come from a larger screen, so it is fitted to this one before the position
    // is worked out from it.
    const QSize size =
        SizeInside(saved.isValid() ? saved.size() : window.size(), window.minimumSize(), frame, available);
    if (saved.isValid()) {
        window.setGeometry(QRect(PositionInside(QRect(saved.topLeft(), size), frame, available), size));
        return;
    }
    // Before the main window is first shown its frameGeometry has no frame yet, so the margins are
    // added by hand.
    const QRect main = Main.isVisible() ? Main.frameGeometry() : Main.geometry().marginsAdded(FrameOf(Main));
    QList<QRect> others;
    for (const QPointer<QWidget>& other : Placed)
        if (other && other != &window && other->isVisible())
            others << other->frameGeometry();
    // The wanted size, or the least the window takes where that covers less.
    const QSize least =
        SizeInside(window.minimumSizeHint().expandedTo(window.minimumSize()), window.minimumSize(), frame, available);
    // KeepFree is in the main window's coordinates; the scoring compares global rectangles.
    const QRect keepFree(Main.mapToGlobal(KeepFree.topLeft()), KeepFree.size());
    const QRect outer = BestPlace({size.grownBy(frame), least.grownBy(frame)}, main, keepFree, others, available);
    const QSize chosen = outer.size().shrunkBy(frame);
    window.resize(chosen);
    // The outer place is shifted by the left and top frame margins, since setGeometry positions
    // the area inside the frame.
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), chosen));
}

void TCompanionPlacement::Keep()
{
    for (const QPointer<QWidget>& window : Placed)
        if (window)
            Keep(*window);
    Settings->sync();
}

void TCompanionPlacement::Forget()
{
    // The sync afterwards writes the emptied settings out at once.
    Settings->clear();
    Settings->sync();
}

void TCompanionPlacement::Keep(QWidget& window)
{
    // Only a window that has been on the screen has a place of its own; a
    // window moved beside the road keeps the place it had before.
    if (BesideRoad.contains(&window))
        return;
    if (window.testAttribute(Qt::WA_WState_ExplicitShowHide))
        Settings->setValue(Key(window), window.geometry());
}

bool TCompanionPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches without consuming: the event goes on to the window whatever is done here.
    if (auto* window = qobject_cast<QWidget*>(watched); window && Placed.contains(window)) {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            Keep(*window);
        // Rows and charts made after the window: named as they are shown.
        if (event->type() == QEvent::Show) {
            NameForAccessibility(*window);
            // Covers windows opened while the road is on the screen; those already visible get no
            // Show event and are moved by PlaceShownBesideRoad.
            if (Road && !Road().isEmpty())
                PlaceBesideRoad(*window);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace junction
