/*
 * Encodes a QImage into a picture file and replaces the target only once the whole file is
 * written. SaveFrameFile picks the format from the path's suffix and checks it against what Qt can
 * write; SavePng fixes it to PNG. Both end in one helper that does the writing and turns a failure
 * into a reason text. The filter list draws on the same format table, so the dialog and the
 * refusal message name the same kinds.
 */
#include "app/FrameFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <QPair>
#include <QSaveFile>

namespace junction {

namespace {

bool SaveImage(const QImage& image, const QString& path, const QByteArray& format, QString& reason)
{
    // Checked before the file is opened, so a null image leaves the disk untouched.
    if (image.isNull()) {
        reason = QCoreApplication::translate("TFrameFile", "there is no frame yet");
        return false;
    }
    // QSaveFile writes to a temporary file beside path and renames it on
    // commit(); one that is not committed is removed with the object.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // The format is passed explicitly, so the encoding never depends on the file's name.
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // A device error such as a full disk tells more than the encoder's follow-on failure, so
        // it goes first.
        reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return false;
    }
    // Success is known only here, once the data is flushed and the rename done.
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

namespace {

// The formats offered besides PNG, where Qt's writers have them.
const QList<QPair<QByteArray, QString>>& OtherFormats()
{
    // Built at the first call and kept, so the captions take the language installed by then.
    static const QList<QPair<QByteArray, QString>> formats{
        {"jpg", QCoreApplication::translate("TFrameFile", "JPEG images (*.jpg *.jpeg)")},
        {"bmp", QCoreApplication::translate("TFrameFile", "BMP images (*.bmp)")},
        {"webp", QCoreApplication::translate("TFrameFile", "WebP images (*.webp)")},
        {"tiff", QCoreApplication::translate("TFrameFile", "TIFF images (*.tif *.tiff)")},
    };
    return formats;
}

}  // namespace

bool SavePng(const QImage& image, const QString& path, QString& reason)
{
    return SaveImage(image, path, "png", reason);
}

bool SaveFrameFile(const QImage& image, const QString& path, QString& reason)
{
    // Only the part after the last dot counts: "a.b.JPG" gives "jpg".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
    if (suffix.isEmpty() || suffix == "png")
        return SavePng(image, path, reason);
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    if (!writable.contains(suffix)) {
        QStringList names{QStringLiteral(".png")};
        for (const auto& format : OtherFormats())
            if (writable.contains(format.first))
                names << QStringLiteral(".") + QString::fromUtf8(format.first);
        reason = QCoreApplication::translate("TFrameFile", "frames cannot be written as .%1 files; name the file %2")
                     .arg(QString::fromUtf8(suffix), names.join(QStringLiteral(", ")));
        return false;
    }
    return SaveImage(image, path, suffix, reason);
}

QStringList FrameFileFilters()
{
    QStringList filters{QCoreApplication::translate("TFrameFile", "PNG images (*.png)")};
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const auto& format : OtherFormats())
        if (writable.contains(format.first))
            filters << format.second;
    return filters;
}

}  // namespace junction
