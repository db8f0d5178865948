#include "PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>

#include <algorithm>

namespace junction::sim {

namespace {

// A picture of at most 256 colours (a frame has five) goes out with a
// palette: the same pixels, and much quicker to encode than RGB. Others go as
// they are.
QImage Encodable(const QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        return image;
    const int width = image.width();
    const int height = image.height();
    QImage indexed(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    int last = -1;  // the index of the pixel before, which the next one most likely repeats
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (last < 0 || in[x] != colours[last]) {
                last = static_cast<int>(std::find(colours.cbegin(), colours.cend(), in[x]) - colours.cbegin());
                if (last == colours.size()) {
                    if (colours.size() == 256)
                        return image;
                    colours.append(in[x]);
                }
            }
            out[x] = static_cast<uchar>(last);
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

}  // namespace

// A PNG never goes to standard output, so the file has no stream to fall back on.
TPngFile::TPngFile(const std::string& path, TPngTexts texts) : Path(path), Texts(std::move(texts)), File(path, nullptr) {}

void TPngFile::Write(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage encodable = Encodable(image);
    for (const auto& [key, text] : Texts)
        encodable.setText(key, text);
    if (!encodable.save(&buffer, "PNG"))
        throw EOutputError("cannot write " + Path + ": the picture could not be encoded as PNG");
    File.Sink().Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    File.Commit();
}

void WritePng(const std::string& path, const QImage& image, const TPngTexts& texts)
{
    TPngFile file(path, texts);
    file.Write(image);
}

}  // namespace junction::sim
