#include "TImage.h"

#include "FramePainter.h"
#include "ImageOverlay.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

void TImage::paintEvent(QPaintEvent* event)
{
    if (Bitmap.isNull())
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, Bitmap, area);
    if (Overlays.empty())
        return;
    painter.setClipRect(area);
    for (const TImageOverlay* overlay : Overlays) {
        painter.save();
        overlay->PaintOverlay(painter);
        painter.restore();
    }
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit FrameClicked(QPoint(static_cast<int>(std::floor(event->position().x())),
                                 static_cast<int>(std::floor(event->position().y()))));
    QWidget::mousePressEvent(event);
}

void TImage::AddOverlay(const TImageOverlay* overlay)
{
    if (std::find(Overlays.begin(), Overlays.end(), overlay) == Overlays.end())
        Overlays.push_back(overlay);
    update();
}

void TImage::RemoveOverlay(const TImageOverlay* overlay)
{
    Overlays.erase(std::remove(Overlays.begin(), Overlays.end(), overlay), Overlays.end());
    update();
}

}  // namespace junction
