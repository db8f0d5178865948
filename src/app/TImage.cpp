#include "TImage.h"

#include "FramePainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace junction {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::CopyFrom(const QImage& frame)
{
    if (Bitmap.isNull()) {
        Bitmap = QImage(size(), FrameFormat);
        Bitmap.fill(FieldColour);
        // The picture covers the whole widget from now on, so the background
        // needs no erasing before a repaint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Painting into Bitmap, never assigning to it: an assigned image would
    // share its pixels with the frame and detach (allocate) on the frame's
    // next change.
    QPainter painter(&Bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), frame);
    painter.end();
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (Bitmap.isNull())
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, Bitmap, area);
}

}  // namespace junction
