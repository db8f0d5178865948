#pragma once

#include "video/VideoFormat.h"

#include <QImage>

#include <memory>
#include <string>

namespace junction::video {

// One recording's encoder and the file it writes. Frames go in one after the
// other, each shown for 1/Fps seconds; Finish ends the file. Used from one
// thread at a time.
class TVideoEncoder {
public:
    virtual ~TVideoEncoder() = default;
    // Encodes frame: FrameSize pixels in QImage::Format_RGB32, scaled by
    // Scale. Raises EVideoError.
    virtual void Encode(const QImage& frame) = 0;
    // Encodes what the encoder still holds, writes the file's end and closes
    // it. Once, after the last frame. Raises EVideoError.
    virtual void Finish() = 0;
};

// Opens an encoder of settings.Format writing to file, which exists and may
// be overwritten. name is the file as the user knows it, for the messages.
// seekable: whether file is a regular file that can be read back, so that an
// MP4 can put its index in front, where players that stream it want it.
// Raises EVideoError, also when settings have a SettingsError or this
// system's FFmpeg has no encoder for the format.
std::unique_ptr<TVideoEncoder> OpenVideoEncoder(const std::string& file, const std::string& name,
                                                const TVideoSettings& settings, bool seekable);

}  // namespace junction::video
