#include "TImage.h"

#include "FramePainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstddef>
#include <cstring>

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
        // needs no erasing before a repaint; all of it is shown once.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
    }
    // Copying into Bitmap, never assigning to it: an assigned image would
    // share its pixels with the frame and detach (allocate) on the frame's
    // next change. A frame in the picture's own format is copied row by row,
    // which needs no painter and allocates nothing, and only the band of rows
    // that changed is repainted: from one frame to the next only the rows of
    // the cars change. Any other frame is painted, and all of it repainted.
    if (frame.format() == Bitmap.format() && frame.devicePixelRatio() == Bitmap.devicePixelRatio()) {
        const int rows = std::min(frame.height(), Bitmap.height());
        const auto rowBytes = static_cast<std::size_t>(std::min(frame.width(), Bitmap.width()))
            * static_cast<std::size_t>(Bitmap.depth() / 8);
        int firstChanged = -1;
        int lastChanged = -1;
        for (int y = 0; y < rows; ++y) {
            const uchar* from = frame.constScanLine(y);
            uchar* to = Bitmap.scanLine(y);
            if (std::memcmp(to, from, rowBytes) == 0)
                continue;
            std::memcpy(to, from, rowBytes);
            if (firstChanged < 0)
                firstChanged = y;
            lastChanged = y;
        }
        if (firstChanged >= 0)
            update(QRect(0, firstChanged, width(), lastChanged - firstChanged + 1));
        return;
    }
    QPainter painter(&Bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), frame);
    painter.end();
    update();
}

void TImage::SetRecordingMark(bool shown)
{
    if (shown == RecordingMark)
        return;
    RecordingMark = shown;
    update(RecordingMarkRect());
}

QRect TImage::RecordingMarkRect() const
{
    constexpr int Size = 12;
    constexpr int Margin = 6;
    return QRect(width() - Margin - Size, Margin, Size, Size);
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (!Bitmap.isNull())
        painter.drawImage(area, Bitmap, area);
    if (RecordingMark && area.intersects(RecordingMarkRect())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255), 1.5));
        painter.setBrush(QColor(220, 0, 0));
        painter.drawEllipse(QRectF(RecordingMarkRect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

}  // namespace junction
