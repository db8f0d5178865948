/*
 * Draws a focus band from one event filter on two widgets. A focus change on the target flips
 * Showing and asks the parent to repaint, and the parent's next paint event draws the band if
 * Showing is set.
 */
#include "app/form/FocusOutline.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace junction {

TFocusOutline::TFocusOutline(QWidget& target) : QObject(&target), Target(&target)
{
    setObjectName(target.objectName() + QStringLiteral("FocusOutline"));
    target.installEventFilter(this);
    target.parentWidget()->installEventFilter(this);
}

QRect TFocusOutline::Around() const
{
    if (!Target || !Target->parentWidget())
        return {};
    const QRect around = Target->geometry().adjusted(-Width, -Width, Width, Width);
    // A target at x 1, 50 wide, grows to x -2, 56 wide, and is clipped to x 0, 54 wide.
    return around.intersected(Target->parentWidget()->rect());
}

bool TFocusOutline::eventFilter(QObject* watched, QEvent* event)
{
    if (!Target)
        return false;
    QWidget* parent = Target->parentWidget();
    if (watched == Target) {
        const bool focus = event->type() == QEvent::FocusIn;
        // Events that leave Showing as it is cause no repaint.
        if ((focus || event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) && focus != Showing) {
            Showing = focus;
            parent->update(Around());
        }
    } else if (watched == parent && event->type() == QEvent::Paint && Showing) {
        // The parent paints nothing of its own over its background; the band
        // goes onto that background, beside the target.
        QPainter painter(parent);
        QRegion band(Around());
        // Around still covers the target, so its area is cut out here.
        band -= Target->geometry();
        painter.setClipRegion(band);
        painter.fillRect(Around(), parent->palette().color(QPalette::Active, QPalette::Highlight));
    }
    return false;
}

}  // namespace junction
