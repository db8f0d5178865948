#pragma once

#include <QImage>
#include <QWidget>

namespace junction {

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
    const QImage& Picture() const { return Bitmap; }

    // Shows or hides the recording mark: a small red dot over the top right
    // corner of the picture, painted over it, never into it.
    void SetRecordingMark(bool shown);
    bool RecordingMarkShown() const { return RecordingMark; }
    // Where the mark is painted, in the widget's coordinates.
    QRect RecordingMarkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Bitmap;
    bool RecordingMark = false;
};

}  // namespace junction
