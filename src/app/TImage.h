#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace junction {

class TImageOverlay;

// The drawing area. It keeps the frame last copied to it in a picture of its
// own, of the widget's size, and repaints itself from that picture whenever
// the window needs it, also while the animation is paused.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Copies frame unscaled onto the picture with its top left corner at
    // (0, 0) and schedules a repaint of the rows that changed (all of the
    // widget on the first copy). The picture is created, in FrameFormat
    // and of the widget's size, on the first copy; later copies reuse it and
    // allocate no image. What lies outside frame keeps its last pixels.
    void CopyFrom(const QImage& frame);

    // The picture the widget shows; a null image until the first copy.
    // Overlays are not part of it.
    const QImage& Picture() const { return Bitmap; }

    // overlay is painted over the picture from now on; it must outlive the
    // widget or be removed first.
    void AddOverlay(const TImageOverlay* overlay);
    void RemoveOverlay(const TImageOverlay* overlay);

signals:
    // A left click, at a point of the frame (its pixel coordinates).
    void FrameClicked(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage Bitmap;
    std::vector<const TImageOverlay*> Overlays;
};

}  // namespace junction
