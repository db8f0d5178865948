/*
 * Picks a recording's format from its file name and judges whether given settings can be recorded.
 * The checks hand back a reason as text, or nothing when all is well, instead of raising an error.
 * SettingsError stops at the first limit broken and ends in FormatUnavailable, whose answer is
 * fixed when the program is built.
 */
#include "video/VideoFormat.h"

#include <algorithm>
#include <cctype>

namespace junction::video {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // Must come first: with a shorter text, the start computed below would lie before its
    // beginning.
    if (text.size() < suffix.size())
        return false;
    return std::equal(
        suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
            // tolower is undefined for negative values, which bytes above 127 in a file name
            // become where char is signed.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

}  // namespace

std::optional<TVideoFormat> FormatOfPath(std::string_view path)
{
    if (EndsWithNoCase(path, ".gif"))
        return TVideoFormat::Gif;
    if (EndsWithNoCase(path, ".mp4"))
        return TVideoFormat::Mp4;
    if (EndsWithNoCase(path, ".webm"))
        return TVideoFormat::WebM;
    return std::nullopt;
}

std::string_view FormatName(TVideoFormat format)
{
    switch (format) {
    case TVideoFormat::Gif: return "GIF";
    case TVideoFormat::Mp4: return "MP4";
    case TVideoFormat::WebM: return "WebM";
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // of an unhandled format.
    return "video";
}

QSize ScaledSize(const TVideoSettings& settings) { return settings.FrameSize * settings.Scale; }

std::optional<std::string> FormatUnavailable(TVideoFormat format)
{
#if defined(JUNCTION_HAVE_FFMPEG)
    (void)format;
    return std::nullopt;
#else
    if (format == TVideoFormat::Gif)
        return std::nullopt;
    return std::string(FormatName(format)) + " recordings are not in this build: it was made without FFmpeg";
#endif
}

std::optional<std::string> SettingsError(const TVideoSettings& settings)
{
    if (settings.FrameSize.width() < 1 || settings.FrameSize.height() < 1)
        return "the frames have no pixels";
    if (settings.Scale < MinVideoScale || settings.Scale > MaxVideoScale)
        return "the scale must be 1, 2 or 3";
    // At 60 frames a second an MP4 passes, while a GIF gets "a GIF plays 1 to 50 frames a second".
    const int maxFps = settings.Format == TVideoFormat::Gif ? MaxGifFps : MaxVideoFps;
    if (settings.Fps < MinVideoFps || settings.Fps > maxFps)
        return "a " + std::string(FormatName(settings.Format)) + " plays 1 to " + std::to_string(maxFps)
               + " frames a second";
    if (settings.Format == TVideoFormat::Gif && (settings.Palette.empty() || settings.Palette.size() > 255))
        return "a GIF needs 1 to 255 colours";
    // Both encoders and players keep to 16-bit sizes.
    const QSize scaled = ScaledSize(settings);
    // The limit applies after scaling: a width of 6000 passes at scale 2 (12000) but not at 3
    // (18000).
    if (scaled.width() > 16384 || scaled.height() > 16384)
        return "the recorded picture may be at most 16384 pixels wide and high";
    return FormatUnavailable(settings.Format);
}

}  // namespace junction::video
