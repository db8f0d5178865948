#pragma once

#include "render/DensityFramePainter.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace junction {

class TImageOverlay;

// The drawing area. It keeps the frame last copied to it in a picture of its
// own, of the widget's size, and repaints itself from that picture whenever
// the window needs it, also while the animation is paused.
//
// On a screen with more than one device pixel to a pixel (a scale factor
// above 1) a frame copied with the state it shows is also painted at the
// screen's pixel density, and the widget shows that: the same roads and
// cars, with sharp lines and round circles. The picture, and so a saved
// frame, stays the model's FieldW x FieldH frame.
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
    // The same, for a frame that shows state: its roads and, when cars is
    // true, its cars. At a density above 1 the widget shows state painted at
    // that density (TDensityFramePainter), when it is next painted: a copy
    // keeps the state, which costs no allocation, and painting at the density
    // happens at most once a repaint. The picture at the density is allocated
    // once.
    void CopyFrom(const QImage& frame, const TTrafficState& state, bool cars);

    // The picture the widget shows; a null image until the first copy.
    // Overlays are not part of it.
    const QImage& Picture() const { return Bitmap; }
    // The picture at the screen's density that the widget shows instead of
    // Picture(), brought up to the last copy; a null image at a density of 1
    // and after a CopyFrom without a state.
    const QImage& SharpPicture() const;

    // overlay is painted over the picture from now on; it must outlive the
    // widget or be removed first.
    void AddOverlay(const TImageOverlay* overlay);
    void RemoveOverlay(const TImageOverlay* overlay);

    // Shows or hides the recording mark: a small red dot over the top right
    // corner of the picture, painted over it, never into it.
    void SetRecordingMark(bool shown);
    bool RecordingMarkShown() const { return RecordingMark; }
    // Where the mark is painted, in the widget's coordinates.
    QRect RecordingMarkRect() const;

signals:
    // A left click, at a point of the frame (its pixel coordinates).
    void FrameClicked(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Copies frame onto Bitmap; returns the rows that changed, as a
    // rectangle of the widget (empty when none did).
    QRect CopyIntoBitmap(const QImage& frame);

    QImage Bitmap;
    std::vector<const TImageOverlay*> Overlays;
    bool RecordingMark = false;
    // The picture at the density, painted from SharpState when it is shown.
    mutable QImage Sharp;
    mutable TDensityFramePainter DensityPainter;
    mutable bool SharpStale = false;
    TTrafficState SharpState{};
    bool SharpCars = false;
};

}  // namespace junction
