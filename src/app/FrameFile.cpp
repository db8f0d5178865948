#include "FrameFile.h"

#include <QImageWriter>
#include <QSaveFile>

namespace junction {

bool SavePng(const QImage& image, const QString& path, QString& reason)
{
    if (image.isNull()) {
        reason = QStringLiteral("there is no frame yet");
        return false;
    }
    // QSaveFile writes to a temporary file beside path and renames it on
    // commit(); one that is not committed is removed with the object.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace junction
