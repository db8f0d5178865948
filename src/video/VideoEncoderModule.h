#pragma once

#include "video/VideoEncoder.h"

// The entry of the loadable library junction_video_encoders: OpenVideoEncoder
// as the library implements it, under an unmangled name.
#define JUNCTION_VIDEO_ENCODER_ENTRY "junction_open_video_encoder"

namespace junction::video {

using TOpenVideoEncoder = std::unique_ptr<TVideoEncoder> (*)(const std::string& file, const std::string& name,
                                                             const TVideoSettings& settings, bool seekable);

}  // namespace junction::video
