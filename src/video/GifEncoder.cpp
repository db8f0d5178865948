/*
 * Writes an endlessly looping GIF in which each frame after the first stores only what changed. A
 * frame's pixels become palette indices, which are compared with those of the frame before to find
 * the changed rectangle; that part is enlarged and written with unchanged pixels transparent. This
 * relies on earlier images staying on the canvas and on the two index buffers changing places
 * after each frame. The constructor writes the file's header, frames follow in playing order, and
 * a final call closes the file and reports late write errors.
 */
#include "video/GifEncoder.h"

#include "video/NearestScale.h"
#include "video/VideoError.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace junction::video {

namespace {

// The smallest colour table that GIF allows for count colours: a power of
// two from 2 to 256.
int TableSize(int count)
{
    // Doubles until the count fits: 17 colours need a table of 32.
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}

// The playing time of the first n frames in hundredths of a second, rounded
// to the nearest: delays that add up to the exact time, so a long GIF keeps
// pace with the clock whatever the frame rate.
std::uint64_t Hundredths(std::uint64_t frames, int fps)
{
    // Adding half before the integer division rounds to the nearest: at 30 fps, 1, 2 and 3 frames
    // give 230/60 = 3, 430/60 = 7 and 630/60 = 10.
    const auto rate = static_cast<std::uint64_t>(fps);
    return (frames * 200 + rate) / (2 * rate);
}

}  // namespace

// Transparent is the first index after the palette: with 16 colours, 0 to 15 are real and 16 marks
// an unchanged pixel.
TGifEncoder::TGifEncoder(const std::string& file, const std::string& name, const TVideoSettings& settings)
    : Name(name), Settings(settings), Transparent(static_cast<int>(settings.Palette.size()))
{
    // A constructor that raises runs no destructor: the file is closed here.
    try {
        Open(file);
    } catch (...) {
        if (Gif != nullptr) {
            int error = 0;
            EGifCloseFile(Gif, &error);
            Gif = nullptr;
        }
        throw;
    }
}

void TGifEncoder::Open(const std::string& file)
{
    int error = 0;
    // Cleared so that Fail cannot report an error number left over from an unrelated call.
    errno = 0;
    Gif = EGifOpenFileName(file.c_str(), false, &error);
    if (Gif == nullptr)
        Fail(error);
    // Selects GIF89a, the version that has the extensions for looping, delays and transparency. It
    // must be set before the screen descriptor writes the header.
    EGifSetGifVersion(Gif, true);

    // The transparent index needs an entry too, so 16 colours take 17 entries and a table of 32,
    // with entries 16 to 31 black.
    const int tableSize = TableSize(Transparent + 1);
    ColorMapObject* map = GifMakeMapObject(tableSize, nullptr);
    if (map == nullptr)
        Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    for (int i = 0; i < tableSize; ++i) {
        const QRgb colour = i < Transparent ? Settings.Palette[static_cast<std::size_t>(i)] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                                      static_cast<GifByteType>(qBlue(colour))};
    }
    const QSize size = ScaledSize(Settings);
    const int written = EGifPutScreenDesc(Gif, size.width(), size.height(), 8, 0, map);
    // giflib keeps its own copy of the table, so this one is freed before the result is checked
    // and does not leak when Fail raises.
    GifFreeMapObject(map);
    if (written != GIF_OK)
        Fail(Gif->Error);

    // The application extension that makes players loop: count 0, for ever.
    static const GifByteType Netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // The 1 identifies the loop block; the other two bytes are the repeat count, low byte first.
    static const GifByteType Loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
        || EGifPutExtensionBlock(Gif, sizeof Netscape, Netscape) != GIF_OK
        || EGifPutExtensionBlock(Gif, sizeof Loop, Loop) != GIF_OK || EGifPutExtensionTrailer(Gif) != GIF_OK)
        Fail(Gif->Error);

    const auto pixels =
        static_cast<std::size_t>(Settings.FrameSize.width()) * static_cast<std::size_t>(Settings.FrameSize.height());
    Indices.resize(pixels);
    Previous.resize(pixels);
    Rect.resize(pixels);
    // The buffers are sized for a whole frame, the largest rectangle possible. Scaling by 3 takes
    // 9 bytes per pixel.
    Scaled.resize(pixels * static_cast<std::size_t>(Settings.Scale * Settings.Scale));
}

TGifEncoder::~TGifEncoder()
{
    // Still open only when Finish was not called. A close error is dropped, since a destructor
    // must not raise.
    if (Gif != nullptr) {
        int error = 0;
        EGifCloseFile(Gif, &error);
    }
}

void TGifEncoder::Fail(int giflibError)
{
    // giflib writes with the C library, which tells why a write failed.
    const int error = errno;
    // errno explains only failures of file operations; for others giflib's own text is used.
    if ((giflibError == E_GIF_ERR_WRITE_FAILED || giflibError == E_GIF_ERR_CLOSE_FAILED
         || giflibError == E_GIF_ERR_OPEN_FAILED)
        && error != 0)
        throw EVideoError("write", Name, std::strerror(error));
    const char* reason = GifErrorString(giflibError);
    throw EVideoError("write", Name, reason != nullptr ? reason : "the GIF encoder failed");
}

// Tries the previous pixel, then the cache, then searches the palette. Drawn frames have long runs
// of one colour, so the search is rare.
std::uint8_t TGifEncoder::IndexOf(QRgb pixel)
{
    // Makes the pixel opaque, so that colours differing only in alpha share one cache entry and
    // one index.
    pixel |= 0xff000000u;
    if (pixel == LastPixel)
        return LastIndex;
    // Multiplying spreads similar colours out, and the top 12 bits choose the entry. Colours that
    // meet in one entry replace each other; the full colour is compared below, so this costs a
    // search but never gives a wrong index.
    TCachedColour& cached = Cache[((pixel * 0x9e3779b1u) >> 20) % CacheSize];
    LastPixel = pixel;
    if (cached.Colour == pixel) {
        LastIndex = cached.Index;
        return LastIndex;
    }
    const auto& palette = Settings.Palette;
    std::size_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(palette[i]) - qRed(pixel);
        const long dg = qGreen(palette[i]) - qGreen(pixel);
        const long db = qBlue(palette[i]) - qBlue(pixel);
        const long distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the lower index wins a tie. For red 250, an entry with red 255
        // (distance 25) beats one with red 200 (2500).
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    LastIndex = static_cast<std::uint8_t>(best);
    cached = TCachedColour{pixel, LastIndex};
    return LastIndex;
}

void TGifEncoder::Index(const QImage& frame)
{
    const int width = Settings.FrameSize.width();
    for (int y = 0; y < Settings.FrameSize.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        // Rows are packed at exactly the frame's width, unlike QImage's, so that Encode can
        // compare and address them directly.
        std::uint8_t* out = Indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            out[x] = IndexOf(row[x]);
    }
}

// The difference of two rounded totals, so rounding errors never add up: 60 fps gives 2, 1, 2. It
// reads Frames before Encode raises it.
int TGifEncoder::NextDelay()
{
    const auto delay = Hundredths(Frames + 1, Settings.Fps) - Hundredths(Frames, Settings.Fps);
    return static_cast<int>(delay);
}

void TGifEncoder::Encode(const QImage& frame)
{
    errno = 0;
    if (frame.size() != Settings.FrameSize
        || (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32))
        throw EVideoError("record", Name, "a frame of another size or format");
    Index(frame);

    // The rectangle of pixels that differ from the frame before; all of the
    // first frame. A frame equal to the one before is one transparent pixel.
    const int width = Settings.FrameSize.width();
    const int height = Settings.FrameSize.height();
    int left = 0, top = 0, right = width, bottom = height;  // right and bottom exclusive
    if (Frames > 0) {
        // The limits start inside out, so the first changed row sets them all; top stays at -1
        // while no row differs.
        left = width;
        right = 0;
        top = -1;
        bottom = 0;
        for (int y = 0; y < height; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            const std::uint8_t* now = Indices.data() + at;
            const std::uint8_t* before = Previous.data() + at;
            if (std::memcmp(now, before, static_cast<std::size_t>(width)) == 0)
                continue;
            if (top < 0)
                top = y;
            bottom = y + 1;
            int first = 0;
            // Needs no bounds check, nor does the loop from the right: memcmp has just shown that
            // the row holds a difference.
            while (now[first] == before[first])
                ++first;
            int last = width - 1;
            while (now[last] == before[last])
                --last;
            // With changes at columns 2 to 4 of row 3 and column 7 of row 5, left is 2, right 8,
            // top 3 and bottom 6.
            left = std::min(left, first);
            right = std::max(right, last + 1);
        }
        if (top < 0) {
            // A delay needs an image to belong to, so even an unchanged frame writes one pixel to
            // keep the timing.
            left = top = 0;
            right = bottom = 1;
        }
    }
    // The first frame has nothing beneath it to show through, so all its pixels are written as
    // they are.
    const bool changedOnly = Frames > 0;
    const int rectWidth = right - left;
    const int rectHeight = bottom - top;

    // The rectangle's indices, unchanged pixels transparent, then scaled.
    const int scale = Settings.Scale;
    const auto scaledWidth = static_cast<std::size_t>(rectWidth) * static_cast<std::size_t>(scale);
    std::uint8_t* unscaled = Rect.data();
    for (int y = 0; y < rectHeight; ++y) {
        const std::size_t at =
            static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left);
        // Rect is packed at the rectangle's width, not the frame's, as the scaling and writing
        // below expect.
        std::uint8_t* out = unscaled + static_cast<std::size_t>(y) * static_cast<std::size_t>(rectWidth);
        for (int x = 0; x < rectWidth; ++x) {
            const std::uint8_t now = Indices[at + static_cast<std::size_t>(x)];
            out[x] = changedOnly && now == Previous[at + static_cast<std::size_t>(x)]
                         ? static_cast<std::uint8_t>(Transparent)
                         : now;
        }
    }
    if (scale > 1)
        ScaleNearest8(unscaled, static_cast<std::size_t>(rectWidth), rectWidth, rectHeight, scale, Scaled.data(),
                      scaledWidth);
    // Must follow the comparison above. The next frame overwrites every entry of the older buffer,
    // so nothing needs clearing.
    std::swap(Indices, Previous);

    GraphicsControlBlock control{};
    // Leaves this image on the canvas; the transparent pixels of the next one depend on it.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = NextDelay();
    control.TransparentColor = changedOnly ? Transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t extensionSize = EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it has to be written before the
    // image descriptor.
    if (EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionSize), extension) != GIF_OK)
        Fail(Gif->Error);
    if (EGifPutImageDesc(Gif, left * scale, top * scale, rectWidth * scale, rectHeight * scale, false, nullptr)
        != GIF_OK)
        Fail(Gif->Error);
    const std::uint8_t* rows = scale > 1 ? Scaled.data() : unscaled;
    for (int y = 0; y < rectHeight * scale; ++y) {
        // giflib wants a writable row. Both buffers are working space that each frame fills again
        // before use. At scale 1, scaledWidth equals rectWidth, so the step fits either one.
        auto* line = const_cast<GifPixelType*>(rows + static_cast<std::size_t>(y) * scaledWidth);
        if (EGifPutLine(Gif, line, static_cast<int>(scaledWidth)) != GIF_OK)
            Fail(Gif->Error);
    }
    ++Frames;
}

void TGifEncoder::Finish()
{
    errno = 0;
    int error = 0;
    GifFileType* gif = Gif;
    // Cleared before the close, which frees the structure, so that the destructor does not close
    // it again when Fail raises.
    Gif = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        Fail(error);
}

}  // namespace junction::video
