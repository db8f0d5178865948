#pragma once

#include "video/VideoRecorder.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace junction {

// The window's recording: every frame the drawing area shows, from Start to
// Stop, into a GIF, MP4 or WebM file at 20 frames a second, one frame per
// tick, so the recording plays at the animation's own pace. The frames are
// encoded on a worker thread; handing one in copies it once.
class TFrameRecorder {
public:
    // The recording's frame rate: one frame per 50 ms tick.
    static constexpr int Fps = 20;

    TFrameRecorder() = default;
    TFrameRecorder(const TFrameRecorder&) = delete;
    TFrameRecorder& operator=(const TFrameRecorder&) = delete;
    // Finishes a recording still running, as Stop does; a failure then is
    // written to standard error, as no window is left to show it.
    ~TFrameRecorder();

    bool Recording() const { return Recorder.has_value(); }
    // The file being recorded; empty when not recording.
    QString Path() const;
    // Frames recorded so far; 0 when not recording.
    std::uint64_t Frames() const { return Recorder ? Recorder->Frames() : 0; }
    // Waits until the frames handed in have been encoded.
    void WaitUntilEncoded() const
    {
        if (Recorder)
            Recorder->WaitUntilEncoded();
    }

    // Starts recording frames of frameSize into path, whose extension
    // (.gif, .mp4, .webm) names the format. Raises video::EVideoError, with
    // nothing left behind.
    void Start(const QString& path, QSize frameSize);
    // Records frame, the frame just shown, in FrameFormat. A recording whose
    // encoder failed ends here, its file removed, and raises
    // video::EVideoError.
    void FrameShown(const QImage& frame);
    // Ends the file and gives it its name. Raises video::EVideoError; the
    // recording has ended either way.
    void Stop();

private:
    std::optional<video::TVideoRecorder> Recorder;
};

}  // namespace junction
