#pragma once

#include "app/FrameRecorder.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <string>

namespace junction {

class TForm1;

// The frames of the window to files: one frame saved as a picture, and the
// recording of every frame the drawing area shows (TFrameRecorder), which
// follows the form's frames (TForm1::FrameShown). Dialogs and failures go
// through the form's seam (TDialogs).
class TFrameOutput final : public QObject {
    Q_OBJECT

public:
    // form must outlive this.
    explicit TFrameOutput(TForm1& form);

    // "Save frame as PNG…": asks for a file name and saves the frame that
    // Image1 showed when the entry was chosen. The animation runs on while
    // the file dialog is open.
    void SaveFrameAs();
    // Saves frame to path as a PNG (see SavePng). A file that cannot be
    // written is reported in a warning box, "Could not save the frame to
    // FILE: REASON", and changes nothing else. Returns whether it was saved.
    bool SaveFrame(const QImage& frame, const QString& path);
    // "Record…": asks for a file name (.gif, .mp4 or .webm) and records
    // every frame Image1 shows from then on, one per tick, until "Stop
    // recording" (ToggleRecording again); Image1 shows a red mark over the
    // frame, not recorded, while it lasts. A recording that cannot start or
    // fails is reported in a warning box, "Could not record to FILE:
    // REASON", and leaves no file. Before the form's first show it does
    // nothing.
    void ToggleRecording();

    // The recording of the frames shown; the end of the program finishes it.
    const TFrameRecorder& Recording() const { return Recorder; }

signals:
    // A recording started (true) or ended (false).
    void RecordingSwitched(bool recording);

private:
    // Hands the frame just shown to the recording, if one runs.
    void RecordShownFrame();
    void RecordingEnded(const std::string& failure);

    TForm1& Form;
    QString LastFramePath;      // where the last frame was saved; empty before
    QString LastRecordingPath;  // where the last recording went; empty before
    TFrameRecorder Recorder;
};

}  // namespace junction
