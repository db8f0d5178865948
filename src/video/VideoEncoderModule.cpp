#include "video/VideoEncoderModule.h"

#include "video/FfmpegEncoder.h"
#include "video/GifEncoder.h"

#include <QtGlobal>

namespace junction::video {

namespace {

// The settings are checked by the recorder's side before the library is loaded.
std::unique_ptr<TVideoEncoder> OpenEncoder(const std::string& file, const std::string& name,
                                           const TVideoSettings& settings, bool seekable)
{
    if (settings.Format == TVideoFormat::Gif)
        return std::make_unique<TGifEncoder>(file, name, settings);
    return std::make_unique<TFfmpegEncoder>(file, name, settings, seekable);
}

}  // namespace

}  // namespace junction::video

extern "C" Q_DECL_EXPORT junction::video::TOpenVideoEncoder junction_open_video_encoder()
{
    return &junction::video::OpenEncoder;
}
