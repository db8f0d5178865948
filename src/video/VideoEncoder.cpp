/*
 * Refuses bad settings first, then passes the call on to an encoder library found by name at run
 * time, and reports a failed load as EVideoError.
 */
#include "video/VideoEncoder.h"

#include "modules/ProgramModule.h"
#include "video/VideoEncoderModule.h"
#include "video/VideoError.h"

namespace junction::video {

namespace {

// The encoders' library, loaded on the first recording.
TOpenVideoEncoder Encoders(const std::string& name)
{
    try {
        using TEntry = TOpenVideoEncoder (*)();
        // A static whose initialiser throws stays uninitialised, so a failed load is tried again
        // on the next call, while a successful one is kept.
        static const TOpenVideoEncoder open =
            reinterpret_cast<TEntry>(modules::ModuleSymbol("junction_video_encoders", JUNCTION_VIDEO_ENCODER_ENTRY))();
        return open;
    } catch (const modules::EModuleError& failure) {
        throw EVideoError("record", name, failure.what());
    }
}

}  // namespace

std::unique_ptr<TVideoEncoder> OpenVideoEncoder(const std::string& file, const std::string& name,
                                                const TVideoSettings& settings, bool seekable)
{
    if (const auto error = SettingsError(settings))
        throw EVideoError("record", name, *error);
    return Encoders(name)(file, name, settings, seekable);
}

}  // namespace junction::video
