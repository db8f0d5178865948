#include "video/VideoEncoderModule.h"

#include "video/GifEncoder.h"
#if defined(JUNCTION_HAVE_FFMPEG)
#include "video/FfmpegEncoder.h"
#endif

#include "video/VideoError.h"

#include <QtGlobal>

namespace junction::video {

namespace {

// The settings are checked by the recorder's side before the library is loaded.
std::unique_ptr<TVideoEncoder> OpenEncoder(const std::string& file, const std::string& name,
                                           const TVideoSettings& settings, bool seekable)
{
    if (settings.Format == TVideoFormat::Gif)
        return std::make_unique<TGifEncoder>(file, name, settings);
#if defined(JUNCTION_HAVE_FFMPEG)
    return std::make_unique<TFfmpegEncoder>(file, name, settings, seekable);
#else
    // Refused before (FormatUnavailable); kept here for a caller that did not ask.
    (void)seekable;
    throw EVideoError("record", name, FormatUnavailable(settings.Format).value_or("no encoder"));
#endif
}

}  // namespace

}  // namespace junction::video

extern "C" Q_DECL_EXPORT junction::video::TOpenVideoEncoder junction_open_video_encoder()
{
    return &junction::video::OpenEncoder;
}
