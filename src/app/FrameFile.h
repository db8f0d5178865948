#pragma once

#include <QImage>
#include <QString>

namespace junction {

// Writes image to path as a PNG, all or nothing: the file is written under a
// temporary name in path's folder and renamed over path only once it is
// complete, so a save that fails leaves whatever path held before and no
// temporary file. Returns false and sets reason (what went wrong, as the
// system or the encoder tells it) when the image is null or the file cannot
// be written.
bool SavePng(const QImage& image, const QString& path, QString& reason);

}  // namespace junction
