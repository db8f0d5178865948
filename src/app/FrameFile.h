#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace junction {

// Writes image to path as a PNG, all or nothing: the file is written under a
// temporary name in path's folder and renamed over path only once it is
// complete, so a save that fails leaves whatever path held before and no
// temporary file. Returns false and sets reason (what went wrong, as the
// system or the encoder tells it) when the image is null or the file cannot
// be written.
bool SavePng(const QImage& image, const QString& path, QString& reason);

// Writes image to path, all or nothing as SavePng does, in the format that
// path's suffix names: PNG for ".png" or no suffix, else any format that Qt's
// image writers write (".jpg", ".bmp", ...). A suffix of a format that cannot
// be written (".gif") is refused with a reason that says which can, and
// nothing is written.
bool SaveFrameFile(const QImage& image, const QString& path, QString& reason);

// The file dialog's filters for a frame: PNG first, then the other formats
// that can be written.
QStringList FrameFileFilters();

}  // namespace junction
