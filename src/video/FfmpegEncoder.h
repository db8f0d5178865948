#pragma once

#include "video/VideoEncoder.h"

#include <QImage>

#include <cstdint>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace junction::video {

// MP4 (H.264) and WebM (VP9, else VP8) through FFmpeg's libraries: frames
// scaled by whole pixels, converted to yuv420p and encoded at a quality at
// which the frame's thin lines survive. The picture's width and height are
// made even, as yuv420p needs, by repeating the last column or row.
//
// libx264 is tried first for H.264, then any other H.264 encoder of this
// FFmpeg (hardware ones fail to open where the hardware is missing); for
// WebM libvpx-vp9, then libvpx for VP8. Where none opens, the error names
// what is missing.
class TFfmpegEncoder final : public TVideoEncoder {
public:
    // Raises EVideoError.
    TFfmpegEncoder(const std::string& file, const std::string& name, const TVideoSettings& settings, bool seekable);
    ~TFfmpegEncoder() override;

    void Encode(const QImage& frame) override;
    void Finish() override;

    // The encoder that libavcodec opened, "libx264" for instance.
    const char* EncoderName() const;

private:
    void Open(const std::string& file, bool seekable);
    void Release() noexcept;
    void OpenCodec();
    void Send(const AVFrame* frame);
    [[noreturn]] void Fail(const std::string& what, int averror);

    std::string Name;
    TVideoSettings Settings;
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    AVStream* Stream = nullptr;
    AVFrame* Picture = nullptr;
    AVPacket* Packet = nullptr;
    SwsContext* Converter = nullptr;
    QImage Rgb;  // the scaled frame, even-sized
    std::int64_t Frames = 0;
};

}  // namespace junction::video
