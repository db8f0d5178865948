/*
 * Lays a frame over an edit box and keeps it at the box's size by filtering the box's events.
 */
#include "app/form/ErrorMark.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace junction {

namespace {

// Pixels; wide enough to be seen beside the style's own frame.
constexpr int FrameWidth = 2;

}  // namespace

TErrorMark::TErrorMark(QWidget& box) : QWidget(&box)
{
    setObjectName(QStringLiteral("ErrorMark"));
    // Clicks pass through to the box underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box.rect());
    box.installEventFilter(this);
    hide();
}

QColor TErrorMark::Colour() { return QColor(220, 0, 0); }

bool TErrorMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The base class returns false, so the box still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TErrorMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(Colour(), FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line: at width 2, an inset of 1 keeps the whole stroke inside the
    // widget.
    const qreal inset = FrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace junction
