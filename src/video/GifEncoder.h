#pragma once

#include "video/VideoEncoder.h"

#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

namespace junction::video {

// An animated GIF through giflib, looping for ever. Every pixel is written as
// the index of its colour in the settings' palette (the nearest colour when
// it has none of them), so frames drawn in the palette's colours come back
// exactly. After the first, a frame is written as the rectangle of pixels
// that changed, in which the pixels that did not change are transparent: a
// frame of moving cars on a still road costs a few hundred bytes.
class TGifEncoder final : public TVideoEncoder {
public:
    // Raises EVideoError.
    TGifEncoder(const std::string& file, const std::string& name, const TVideoSettings& settings);
    ~TGifEncoder() override;

    void Encode(const QImage& frame) override;
    void Finish() override;

private:
    void Open(const std::string& file);
    [[noreturn]] void Fail(int giflibError);
    void Index(const QImage& frame);
    std::uint8_t IndexOf(QRgb pixel);
    int NextDelay();

    std::string Name;
    TVideoSettings Settings;
    GifFileType* Gif = nullptr;
    int Transparent = 0;                 // the palette index left free for unchanged pixels
    std::vector<std::uint8_t> Indices;   // this frame, unscaled
    std::vector<std::uint8_t> Previous;  // the frame before, unscaled
    std::vector<std::uint8_t> Rect;      // the changed rectangle, unscaled
    std::vector<std::uint8_t> Scaled;    // the changed rectangle, scaled
    std::uint64_t Frames = 0;
    // The indices of colours met so far, direct-mapped by a hash of the
    // colour: a frame of antialiased text has thousands of colours, each
    // searched for once.
    struct TCachedColour {
        QRgb Colour = 0;  // opaque; 0 marks an empty entry
        std::uint8_t Index = 0;
    };
    static constexpr std::size_t CacheSize = 4096;
    std::vector<TCachedColour> Cache = std::vector<TCachedColour>(CacheSize);
    QRgb LastPixel = 0;
    std::uint8_t LastIndex = 0;
};

}  // namespace junction::video
