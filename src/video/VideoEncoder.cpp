#include "VideoEncoder.h"

#include "FfmpegEncoder.h"
#include "GifEncoder.h"
#include "VideoError.h"

namespace junction::video {

std::unique_ptr<TVideoEncoder> OpenVideoEncoder(const std::string& file, const std::string& name,
                                                const TVideoSettings& settings, bool seekable)
{
    if (const auto error = SettingsError(settings))
        throw EVideoError("record", name, *error);
    if (settings.Format == TVideoFormat::Gif)
        return std::make_unique<TGifEncoder>(file, name, settings);
    return std::make_unique<TFfmpegEncoder>(file, name, settings, seekable);
}

}  // namespace junction::video
