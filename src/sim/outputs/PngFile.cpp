#include "sim/outputs/PngFile.h"

#include <QIODevice>
#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

namespace junction::sim {

namespace {

// Whether image, in RGB32, has at most 256 colours; looks no further than the
// 257th.
bool FewColours(const QImage& image, QList<QRgb>& colours)
{
    QRgb last = 0;
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (any && in[x] == last)
                continue;
            last = in[x];
            any = true;
            if (std::find(colours.cbegin(), colours.cend(), last) != colours.cend())
                continue;
            if (colours.size() == 256)
                return false;
            colours.append(last);
        }
    }
    return true;
}

// A picture of at most 256 colours (a frame has five) goes out with a
// palette: the same pixels, and much quicker to encode than RGB. Others go as
// they are; the colours are counted first, so a picture of many colours
// needs no second copy of itself.
QImage Encodable(QImage image)
{
    QList<QRgb> colours;
    if (image.format() != QImage::Format_RGB32 || !FewColours(image, colours))
        return image;
    QImage indexed(image.width(), image.height(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return image;
    indexed.setColorTable(colours);
    int last = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (in[x] != colours[last])
                last = static_cast<int>(std::find(colours.cbegin(), colours.cend(), in[x]) - colours.cbegin());
            out[x] = static_cast<uchar>(last);
        }
    }
    return indexed;
}

// The encoder's output, passed on to a file's sink as it comes, so that the
// encoded picture is never held in memory whole.
class TSinkDevice final : public QIODevice {
public:
    explicit TSinkDevice(TByteSink& sink) : Sink(sink) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    // The failure of the sink, when it failed, and whether it was EPIPE.
    std::optional<std::string> Error;
    bool BrokenPipe = false;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // After a failure the rest of the picture is taken and dropped: a failed
    // write would make the encoder report it on stderr itself ("libpng
    // error: Write Error"), beside the one line the run gives.
    qint64 writeData(const char* data, qint64 size) override
    {
        if (Error)
            return size;
        try {
            Sink.Write(data, static_cast<std::size_t>(size));
        } catch (const EOutputError& error) {
            Error = error.what();
            BrokenPipe = dynamic_cast<const EBrokenPipe*>(&error) != nullptr;
        }
        return size;
    }

private:
    TByteSink& Sink;
};

}  // namespace

// A PNG never goes to standard output, so the file has no stream to fall back on.
TPngFile::TPngFile(const std::string& path, TPngTexts texts, TCommitGroup* group)
    : Path(path), Texts(std::move(texts)), File(path, nullptr, group)
{
}

void TPngFile::Write(QImage image)
{
    if (image.isNull())
        throw EOutputError("cannot write " + Path + ": out of memory for the picture");
    TSinkDevice device(File.Sink());
    // The picture is taken by value and moved on, so that the text chunks,
    // set on the only reference to its pixels, never copy them.
    QImage encodable = Encodable(std::move(image));
    for (const auto& [key, text] : Texts)
        encodable.setText(key, text);
    const bool saved = encodable.save(&device, "PNG");
    if (device.Error) {
        if (device.BrokenPipe)
            throw EBrokenPipe(*device.Error);
        throw EOutputError(*device.Error);
    }
    if (!saved)
        throw EOutputError("cannot write " + Path + ": the picture could not be encoded as PNG");
    File.Commit();
}

void WritePng(const std::string& path, QImage image, const TPngTexts& texts)
{
    TPngFile file(path, texts);
    file.Write(std::move(image));
}

}  // namespace junction::sim
