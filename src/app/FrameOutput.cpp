/*
 * Carries the window's frames into files, one at a time or as a running recording. Both ways ask
 * for a path through the form's dialogs, offering the last one used or a default name. A recording
 * is switched on and off by the same method; in between, each shown frame is passed from the
 * form's buffer to the recorder. Every end of a recording, by request or by failure, goes through
 * RecordingEnded, which resets the mark and tells the listeners.
 */
#include "app/FrameOutput.h"

#include "app/form/ApplicationTitle.h"
#include "app/form/TForm1.h"
#include "app/FrameFile.h"
#include "video/VideoError.h"
#include "video/VideoFormat.h"

#include <QDir>
#include <QStandardPaths>

namespace junction {

namespace {

// path, or where no file was chosen yet, name in the user's folder of kind
// (else the home folder).
QString Suggested(const QString& path, QStandardPaths::StandardLocation kind, const QString& name)
{
    if (!path.isEmpty())
        return path;
    // Qt returns an empty string where the system names no such folder.
    QString folder = QStandardPaths::writableLocation(kind);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

// The recording formats that this build has (a build without FFmpeg records
// GIF alone).
QStringList RecordingFilters()
{
    QStringList filters{QStringLiteral("GIF animations (*.gif)")};
    if (!video::FormatUnavailable(video::TVideoFormat::Mp4))
        filters << QStringLiteral("MP4 videos (*.mp4)");
    if (!video::FormatUnavailable(video::TVideoFormat::WebM))
        filters << QStringLiteral("WebM videos (*.webm)");
    return filters;
}

}  // namespace

TFrameOutput::TFrameOutput(TForm1& form) : Form(form)
{
    // With this as the receiver, Qt drops the connection when this object is destroyed.
    connect(&Form, &TForm1::FrameShown, this, &TFrameOutput::RecordShownFrame);
}

void TFrameOutput::SaveFrameAs()
{
    // The frame of the moment the entry was chosen: the ticks go on behind
    // the dialog.
    const QImage frame = Form.Image1->Picture().copy();
    const QString suggested =
        Suggested(LastFramePath, QStandardPaths::PicturesLocation, QStringLiteral("junction-frame.png"));
    const QString path = Form.Dialogs().AskFileName(
        &Form, {TFileQuestion::SaveFrame, QStringLiteral("Save frame"), suggested, FrameFileFilters()});
    // An empty answer means that no file was chosen; the remembered path stays as it was.
    if (path.isEmpty())
        return;
    SaveFrame(frame, path);
}

bool TFrameOutput::SaveFrame(const QImage& frame, const QString& path)
{
    QString reason;
    if (SaveFrameFile(frame, path, reason)) {
        // Kept on success alone, so a path that could not be written is not suggested the next
        // time.
        LastFramePath = path;
        return true;
    }
    Form.Dialogs().Show(
        &Form, {TBoxTopic::FrameSaveFailure,
                QStringLiteral("Could not save the frame to %1: %2").arg(QDir::toNativeSeparators(path), reason),
                ApplicationTitle()});
    return false;
}

void TFrameOutput::ToggleRecording()
{
    // A running recording makes this call a stop, and no file dialog comes up.
    if (Recorder.Recording()) {
        try {
            Recorder.Stop();
            RecordingEnded({});
        } catch (const video::EVideoError& error) {
            RecordingEnded(error.Reason());
        }
        return;
    }
    if (!Form.Shown())
        return;
    const QString suggested =
        Suggested(LastRecordingPath, QStandardPaths::MoviesLocation, QStringLiteral("junction-recording.gif"));
    const QString path = Form.Dialogs().AskFileName(
        &Form, {TFileQuestion::Record,
                QStringLiteral("Record"),
                suggested,
                RecordingFilters()});
    if (path.isEmpty())
        return;
    // Set before Start, because RecordingEnded reads it to name the file if the start fails.
    LastRecordingPath = path;
    try {
        // The size is taken after the dialog has closed, from the buffer whose frames are then
        // recorded.
        Recorder.Start(path, Form.Buffer.size());
    } catch (const video::EVideoError& error) {
        RecordingEnded(error.Reason());
        return;
    }
    Form.Image1->SetRecordingMark(true);
    emit RecordingSwitched(true);
}

void TFrameOutput::RecordShownFrame()
{
    // The signal comes for every shown frame, whether or not a recording runs.
    if (!Recorder.Recording())
        return;
    try {
        Recorder.FrameShown(Form.Buffer);
    } catch (const video::EVideoError& error) {
        // No Stop is needed: a recorder that throws here has already ended the recording and
        // removed its file.
        RecordingEnded(error.Reason());
    }
}

void TFrameOutput::RecordingEnded(const std::string& failure)
{
    // The mark and the signal come before the message box, so the window no longer shows a
    // recording while the failure is being reported. A failed start also passes here, so listeners
    // can get false without a true before it.
    Form.Image1->SetRecordingMark(false);
    emit RecordingSwitched(false);
    if (failure.empty())
        return;
    Form.Dialogs().Show(&Form, {TBoxTopic::RecordingFailure,
                                QStringLiteral("Could not record to %1: %2")
                                    .arg(QDir::toNativeSeparators(LastRecordingPath), QString::fromStdString(failure)),
                                ApplicationTitle()});
}

}  // namespace junction
