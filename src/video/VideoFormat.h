#pragma once

#include <QRgb>
#include <QSize>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::video {

enum class TVideoFormat {
    Gif,   // animated GIF, a fixed palette, lossless for frames of its colours
    Mp4,   // H.264 in yuv420p, in an MP4 file
    WebM,  // VP9 (or VP8) in yuv420p, in a WebM file
};

// The format that a file name's extension names (".gif", ".mp4", ".webm", in
// any case); nothing for any other name.
std::optional<TVideoFormat> FormatOfPath(std::string_view path);

// "GIF", "MP4", "WebM".
std::string_view FormatName(TVideoFormat format);

// The scale factors that a recording takes: every pixel becomes a square of
// scale x scale pixels.
inline constexpr int MinVideoScale = 1;
inline constexpr int MaxVideoScale = 3;

// Frame rates that a recording takes, frames a second. A GIF counts its
// delays in hundredths of a second and players treat delays under two
// hundredths as slow, so a GIF plays at most 50 frames a second.
inline constexpr int MinVideoFps = 1;
inline constexpr int MaxVideoFps = 60;
inline constexpr int MaxGifFps = 50;

// What a recording is made of.
struct TVideoSettings {
    TVideoFormat Format = TVideoFormat::Gif;
    QSize FrameSize;  // of the frames handed in, before scaling; both above 0
    int Scale = 1;    // MinVideoScale..MaxVideoScale
    int Fps = 20;     // MinVideoFps..MaxVideoFps (MaxGifFps for a GIF)
    // The GIF's colours, at most 255 (one index stays free for the pixels
    // that a frame keeps from the one before). A pixel of another colour is
    // written as the nearest of them. Unused by the other formats.
    std::vector<QRgb> Palette;
};

// The size of the recorded picture: FrameSize times Scale.
QSize ScaledSize(const TVideoSettings& settings);

// Why this build records no file of format, as one line ("MP4 recordings
// are not in this build: it was made without FFmpeg"); nothing when it does.
// A build without FFmpeg (JUNCTION_VIDEO_FFMPEG off, as on Windows) records GIF
// alone.
std::optional<std::string> FormatUnavailable(TVideoFormat format);

// Why settings cannot be recorded, as one line; nothing when they can. The
// format's absence from the build comes last, so that a setting that no
// build takes is named as such.
std::optional<std::string> SettingsError(const TVideoSettings& settings);

}  // namespace junction::video
