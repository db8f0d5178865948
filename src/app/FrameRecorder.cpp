/*
 * Holds at most one video recorder, whose presence in the optional is the recording state, and
 * drops it whichever way a recording ends.
 */
#include "app/FrameRecorder.h"

#include "render/FramePalette.h"
#include "video/VideoError.h"

#include <cstdio>

namespace junction {

TFrameRecorder::~TFrameRecorder()
{
    if (!Recorder)
        return;
    // An exception leaving a destructor would end the program, so this failure is caught here.
    try {
        Stop();
    } catch (const video::EVideoError& error) {
        std::fprintf(stderr, "junction: %s\n", error.what());
    }
}

QString TFrameRecorder::Path() const { return Recorder ? QString::fromStdString(Recorder->Path()) : QString(); }

void TFrameRecorder::Start(const QString& path, QSize frameSize)
{
    const std::string file = path.toStdString();
    const auto format = video::FormatOfPath(file);
    if (!format)
        throw video::EVideoError("record", file, "the name must end in .gif, .mp4 or .webm");
    video::TVideoSettings settings;
    settings.Format = *format;
    settings.FrameSize = frameSize;
    settings.Scale = 1;
    settings.Fps = Fps;
    settings.Palette = FramePalette();
    // If the recorder's constructor throws, the optional stays empty and Recording() remains
    // false.
    Recorder.emplace(file, settings);
}

void TFrameRecorder::FrameShown(const QImage& frame)
{
    if (!Recorder)
        return;
    try {
        Recorder->AddFrame(frame);
    } catch (...) {
        // Dropped before the rethrow, so Recording() is already false when the caller's handler
        // runs.
        Recorder.reset();
        throw;
    }
}

void TFrameRecorder::Stop()
{
    if (!Recorder)
        return;
    try {
        Recorder->Finish();
    } catch (...) {
        Recorder.reset();
        throw;
    }
    Recorder.reset();
}

}  // namespace junction
