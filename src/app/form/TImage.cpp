#include "app/form/TImage.h"

#include "app/form/ImageOverlay.h"
#include "render/FramePainter.h"
#include "traffic/TrafficState.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace junction {

namespace {

// Pixels: how far a car painted at a density can reach beyond the rows of
// the same car in the frame, through rounding at fractional densities.
constexpr int SharpReach = 2;

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::CopyFrom(const QImage& frame)
{
    const bool wasSharp = !Sharp.isNull();
    Sharp = QImage();
    SharpStale = false;
    const QRect changed = CopyIntoBitmap(frame);
    if (wasSharp)
        update();
    else if (!changed.isEmpty())
        update(changed);
}

void TImage::CopyFrom(const QImage& frame, const TTrafficState& state, bool cars)
{
    const qreal density = devicePixelRatioF();
    if (density <= 1.0) {
        CopyFrom(frame);
        return;
    }
    const QRect changed = CopyIntoBitmap(frame);
    const QSize size = (QSizeF(this->size()) * density).toSize();
    const bool fresh = Sharp.size() != size || Sharp.devicePixelRatio() != density;
    if (fresh) {
        Sharp = QImage(size, FrameFormat);
        Sharp.setDevicePixelRatio(density);
    }
    SharpState = state;
    SharpCars = cars;
    SharpStale = true;
    if (fresh)
        update();
    else if (!changed.isEmpty())
        update(changed.adjusted(0, -SharpReach, 0, SharpReach));
}

const QImage& TImage::SharpPicture() const
{
    if (SharpStale && !Sharp.isNull()) {
        DensityPainter.Paint(Sharp, SharpState, SharpCars);
        SharpStale = false;
    }
    return Sharp;
}

QRect TImage::CopyIntoBitmap(const QImage& frame)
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
        if (firstChanged < 0)
            return {};
        return QRect(0, firstChanged, width(), lastChanged - firstChanged + 1);
    }
    QPainter painter(&Bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), frame);
    painter.end();
    return rect();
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
    // The picture at the density is shown only on a screen of that density;
    // on another one (the window moved) the frame is, until the next copy.
    painter.setClipRect(area);
    if (!Sharp.isNull() && Sharp.devicePixelRatio() == devicePixelRatioF()) {
        painter.drawImage(QPoint(0, 0), SharpPicture());
    } else if (!Bitmap.isNull()) {
        painter.drawImage(area, Bitmap, area);
    }
    // The overlays in frame coordinates, which are the widget's at any
    // density.
    if (!Bitmap.isNull()) {
        for (const TImageOverlay* overlay : Overlays) {
            painter.save();
            overlay->PaintOverlay(painter);
            painter.restore();
        }
    }
    if (RecordingMark && area.intersects(RecordingMarkRect())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255), 1.5));
        painter.setBrush(QColor(220, 0, 0));
        painter.drawEllipse(QRectF(RecordingMarkRect()).adjusted(0.75, 0.75, -0.75, -0.75));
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
