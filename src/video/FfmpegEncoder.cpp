/*
 * Turns QImage frames into a compressed video file through FFmpeg. The constructor opens encoder,
 * container and colour converter; each frame is then enlarged into one reusable RGB image,
 * converted into one reusable YUV picture and sent to the encoder, whose finished packets go
 * straight to the container. Encoders hold frames back, so the file is complete only after a final
 * call drains them and writes the trailer. Failures become one exception that joins the failed
 * action, FFmpeg's error text and the last error it logged, which is kept in a variable shared by
 * the whole process.
 */
#include "video/FfmpegEncoder.h"

#include "video/NearestScale.h"
#include "video/VideoError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace junction::video {

namespace {

// FFmpeg's own log stays off the terminal: the last error it logged is kept
// and becomes part of the one message that a failure gives.
std::mutex LogMutex;
// Shared by all encoders in the process and guarded by LogMutex, because FFmpeg may log from its
// own worker threads.
std::string LastLogged;

// FFmpeg calls this for its log messages. A later error replaces an earlier one, so only the
// newest is there to be quoted.
void KeepErrors(void* object, int level, const char* format, std::va_list args)
{
    // FFmpeg's level numbers grow as messages get less severe, so this drops warnings and
    // information and keeps errors and worse.
    if (level > AV_LOG_ERROR)
        return;
    char line[512];
    int prefix = 1;
    av_log_format_line2(object, level, format, args, line, sizeof line, &prefix);
    std::string text(line);
    // Log lines end in a newline, which would break the single-line message that the text is
    // placed into.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const std::lock_guard<std::mutex> lock(LogMutex);
    LastLogged = text;
}

void CaptureLog()
{
    // The callback is one setting for the whole process, so it is installed once however many
    // encoders are made, even from several threads.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(KeepErrors); });
}

// Empties the store as it reads it, so an error is quoted at most once. Callers that ignore the
// result use it to clear old errors.
std::string TakeLogged()
{
    const std::lock_guard<std::mutex> lock(LogMutex);
    std::string text;
    text.swap(LastLogged);
    return text;
}

std::string ErrorText(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return text;
}

// The encoders to try for a format, best first.
std::vector<const AVCodec*> Candidates(TVideoFormat format)
{
    // Named encoders come first, then any others with a matching codec id. For WebM this puts
    // libvpx (VP8) ahead of a VP9 encoder other than libvpx-vp9, since both names are looked up
    // before the ids.
    std::vector<const char*> preferred;
    std::vector<AVCodecID> ids;
    if (format == TVideoFormat::Mp4) {
        preferred = {"libx264"};
        ids = {AV_CODEC_ID_H264};
    } else {
        preferred = {"libvpx-vp9", "libvpx"};
        ids = {AV_CODEC_ID_VP9, AV_CODEC_ID_VP8};
    }
    std::vector<const AVCodec*> codecs;
    for (const char* name : preferred)
        if (const AVCodec* codec = avcodec_find_encoder_by_name(name))
            codecs.push_back(codec);
    for (const AVCodecID id : ids) {
        // The iteration's cursor must start at null for each id, or the second id would begin
        // where the first one ended and find nothing.
        void* state = nullptr;
        while (const AVCodec* codec = av_codec_iterate(&state))
            if (av_codec_is_encoder(codec) && codec->id == id
                && std::find(codecs.begin(), codecs.end(), codec) == codecs.end())
                codecs.push_back(codec);
    }
    return codecs;
}

// What is missing when no encoder opens.
std::string MissingEncoder(TVideoFormat format)
{
    return format == TVideoFormat::Mp4 ? "this system's FFmpeg (libavcodec) has no H.264 encoder that works here; "
                                         "install one built with libx264"
                                       : "this system's FFmpeg (libavcodec) has no VP9 or VP8 encoder that works here; "
                                         "install one built with libvpx";
}

// Adds the lowest bit: 641 becomes 642, while 640 stays 640.
int EvenUp(int size) { return size + (size & 1); }

// The options that keep thin coloured lines sharp at a modest size, set on an
// encoder's private options; unknown options of other encoders are ignored.
void SetQuality(AVCodecContext* codec, const AVCodec* encoder)
{
    // Lower crf values mean better quality, but x264 and libvpx use different scales, so the
    // numbers below cannot be compared with each other.
    const std::string name = encoder->name;
    if (name == "libx264") {
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(codec->priv_data, "tune", "animation", 0);
        av_opt_set(codec->priv_data, "crf", "18", 0);
        // The frame-type lookahead runs in the encoding call, not in a thread
        // of its own. That thread hands frames back to the encoder's pool of
        // unused frames without a lock while the encoding thread takes frames
        // from it; on a busy machine frames were lost from the pool, the
        // encoder allocated two more (about 1 MB) part-way through a
        // recording and never freed them. The frame threads still share the
        // work; the stream is the same, the encoding about 1.4 times slower.
        av_opt_set(codec->priv_data, "x264-params", "sync-lookahead=0", 0);
    } else if (name == "libvpx-vp9") {
        // With a bit rate of 0, crf alone sets the quality in VP9; a nonzero rate would act as a
        // limit on it.
        codec->bit_rate = 0;
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set(codec->priv_data, "cpu-used", "8", 0);
        av_opt_set(codec->priv_data, "crf", "24", 0);
        av_opt_set(codec->priv_data, "row-mt", "1", 0);
    } else if (name == "libvpx") {
        // VP8 applies its crf within a target bit rate, so it needs a real one here: 4 Mbit/s.
        codec->bit_rate = 4'000'000;
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set(codec->priv_data, "cpu-used", "8", 0);
        av_opt_set(codec->priv_data, "crf", "8", 0);
    }
}

}  // namespace

TFfmpegEncoder::TFfmpegEncoder(const std::string& file, const std::string& name, const TVideoSettings& settings,
                               bool seekable)
    : Name(name), Settings(settings)
{
    // A constructor that raises runs no destructor: what it opened is released here.
    try {
        Open(file, seekable);
    } catch (...) {
        Release();
        throw;
    }
}

// The order matters: the container's flags are needed to open the encoder, the opened encoder
// describes the stream, and the header needs both the stream and an open file. If a step raises,
// the constructor releases whatever exists by then.
void TFfmpegEncoder::Open(const std::string& file, bool seekable)
{
    CaptureLog();
    // Discards an error left by earlier FFmpeg use, which would otherwise be quoted in this
    // encoder's first failure.
    TakeLogged();
    const QSize scaled = ScaledSize(Settings);
    // Has the even size the encoder works at; when the scaled frame is odd, Encode fills the
    // additional column or row.
    Rgb = QImage(EvenUp(scaled.width()), EvenUp(scaled.height()), QImage::Format_RGB32);
    if (Rgb.isNull())
        throw EVideoError("record", Name, "not enough memory for a frame");

    const bool mp4 = Settings.Format == TVideoFormat::Mp4;
    // "file:" keeps a name with a colon from being read as a protocol.
    const std::string url = "file:" + file;
    int result = avformat_alloc_output_context2(&Format, nullptr, mp4 ? "mp4" : "webm", url.c_str());
    if (result < 0 || Format == nullptr)
        Fail("this system's FFmpeg (libavformat) cannot write " + std::string(FormatName(Settings.Format)), result);

    OpenCodec();

    Stream = avformat_new_stream(Format, nullptr);
    if (Stream == nullptr)
        Fail("cannot add the video stream", AVERROR(ENOMEM));
    // Only a request: writing the header may replace the stream's time base, which is why Send
    // rescales every packet's times.
    Stream->time_base = Codec->time_base;
    Stream->avg_frame_rate = Codec->framerate;
    // Copies size, pixel format and codec headers, which exist only once the encoder is open.
    result = avcodec_parameters_from_context(Stream->codecpar, Codec);
    if (result < 0)
        Fail("cannot set up the video stream", result);

    result = avio_open(&Format->pb, url.c_str(), AVIO_FLAG_WRITE);
    if (result < 0)
        Fail("cannot write the file", result);
    AVDictionary* options = nullptr;
    // faststart moves the MP4 index to the front by going over the written file again at the end,
    // which a pipe or other unseekable output does not allow.
    if (mp4 && seekable)
        av_dict_set(&options, "movflags", "+faststart", 0);
    result = avformat_write_header(Format, &options);
    // The header call leaves unused options in the dictionary. It is freed before the result is
    // checked because Fail raises and would skip this.
    av_dict_free(&options);
    if (result < 0)
        Fail("cannot write the file's header", result);

    Picture = av_frame_alloc();
    Packet = av_packet_alloc();
    if (Picture == nullptr || Packet == nullptr)
        Fail("not enough memory", AVERROR(ENOMEM));
    // The buffer is sized from these three fields, so they must be set before it is requested.
    Picture->format = Codec->pix_fmt;
    Picture->width = Codec->width;
    Picture->height = Codec->height;
    result = av_frame_get_buffer(Picture, 0);
    if (result < 0)
        Fail("not enough memory for a frame", result);

    // Source and target have the same size, so this only converts colours and halves the colour
    // planes. AV_PIX_FMT_RGB32 matches QImage's 32-bit pixels in the machine's own byte order.
    Converter = sws_getContext(Rgb.width(), Rgb.height(), AV_PIX_FMT_RGB32, Codec->width, Codec->height,
                               AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (Converter == nullptr)
        Fail("libswscale cannot convert the frames to yuv420p", AVERROR(EINVAL));
}

TFfmpegEncoder::~TFfmpegEncoder() { Release(); }

// Serves both a half-finished Open and the destructor, so any pointer may still be null, which the
// free functions accept. It writes no trailer; only Finish completes the file. Stream belongs to
// Format and goes with it.
void TFfmpegEncoder::Release() noexcept
{
    // Takes the pointer by value, unlike the free calls below, so Converter has to be cleared by
    // hand.
    sws_freeContext(Converter);
    Converter = nullptr;
    av_packet_free(&Packet);
    av_frame_free(&Picture);
    avcodec_free_context(&Codec);
    if (Format != nullptr) {
        // Null when the file was never opened or Finish has already closed it. Freeing the
        // container does not close the file.
        if (Format->pb != nullptr)
            avio_closep(&Format->pb);
        avformat_free_context(Format);
        Format = nullptr;
    }
}

const char* TFfmpegEncoder::EncoderName() const
{
    return Codec != nullptr && Codec->codec != nullptr ? Codec->codec->name : "";
}

// Tries the candidates in order and keeps the first that opens. Being listed does not mean an
// encoder works, so each failure's reason is collected for the final message.
void TFfmpegEncoder::OpenCodec()
{
    const std::vector<const AVCodec*> encoders = Candidates(Settings.Format);
    std::string reasons;
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1 thread, and 16
    // cores become 4.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (const AVCodec* encoder : encoders) {
        AVCodecContext* codec = avcodec_alloc_context3(encoder);
        if (codec == nullptr)
            Fail("not enough memory", AVERROR(ENOMEM));
        codec->width = Rgb.width();
        codec->height = Rgb.height();
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One time unit is one frame, so a frame's timestamp is simply its number.
        codec->time_base = AVRational{1, Settings.Fps};
        codec->framerate = AVRational{Settings.Fps, 1};
        // A key frame at least every two seconds, 60 frames at 30 fps, so that players can seek
        // without decoding far back.
        codec->gop_size = 2 * Settings.Fps;
        codec->thread_count = threads;
        // What swscale's default conversion produces: BT.601, limited range.
        codec->color_range = AVCOL_RANGE_MPEG;
        codec->colorspace = AVCOL_SPC_SMPTE170M;
        codec->color_primaries = AVCOL_PRI_SMPTE170M;
        codec->color_trc = AVCOL_TRC_SMPTE170M;
        // Such containers store the codec headers once in the file header instead of in the
        // stream. The flag must be set before the encoder opens, as that is when the headers are
        // made.
        if (Format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        SetQuality(codec, encoder);
        const int result = avcodec_open2(codec, encoder, nullptr);
        if (result >= 0) {
            Codec = codec;
            // Clears errors logged by candidates that failed before this one, so a later failure
            // does not quote them.
            TakeLogged();
            return;
        }
        // The logged error usually says more than the return code, whose general text is used only
        // when nothing was logged.
        std::string logged = TakeLogged();
        reasons += std::string(reasons.empty() ? "" : "; ") + encoder->name + ": "
                   + (logged.empty() ? ErrorText(result) : logged);
        avcodec_free_context(&codec);
    }
    throw EVideoError("record", Name, MissingEncoder(Settings.Format) + (reasons.empty() ? "" : " (" + reasons + ")"));
}

// Builds "action: error text (logged error)", leaving out the parts that are absent. A full disk
// might give "cannot write the file: No space left on device".
void TFfmpegEncoder::Fail(const std::string& what, int averror)
{
    std::string logged = TakeLogged();
    std::string message = what;
    if (averror < 0)
        message += ": " + ErrorText(averror);
    if (!logged.empty())
        message += " (" + logged + ")";
    throw EVideoError("record", Name, message);
}

void TFfmpegEncoder::Encode(const QImage& frame)
{
    // The pixels are read below as 32-bit values in rows of a fixed width, so another size or
    // layout would be misread.
    if (frame.size() != Settings.FrameSize
        || (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32))
        throw EVideoError("record", Name, "a frame of another size or format");
    const QSize scaled = ScaledSize(Settings);
    ScaleNearest32(reinterpret_cast<const std::uint32_t*>(frame.constBits()),
                   static_cast<std::size_t>(frame.bytesPerLine()), frame.width(), frame.height(), Settings.Scale,
                   reinterpret_cast<std::uint32_t*>(Rgb.bits()), static_cast<std::size_t>(Rgb.bytesPerLine()));
    // The even size's extra column and row repeat the last ones.
    if (Rgb.width() != scaled.width())
        for (int y = 0; y < scaled.height(); ++y) {
            // For a scaled width of 641 in a 642-wide image, pixel 641 takes the value of pixel
            // 640.
            auto* row = reinterpret_cast<QRgb*>(Rgb.scanLine(y));
            row[scaled.width()] = row[scaled.width() - 1];
        }
    // Copies the whole row, additional column included, so the columns must be filled first for
    // the corner pixel to be right.
    if (Rgb.height() != scaled.height())
        std::copy_n(Rgb.constScanLine(scaled.height() - 1), Rgb.bytesPerLine(), Rgb.scanLine(scaled.height()));

    // The encoder may still refer to the previous frame's buffer. In that case this gives Picture
    // a buffer of its own; without it the conversion would overwrite a frame still waiting to be
    // encoded.
    int result = av_frame_make_writable(Picture);
    if (result < 0)
        Fail("not enough memory for a frame", result);
    const uint8_t* source[1] = {Rgb.constBits()};
    const int stride[1] = {static_cast<int>(Rgb.bytesPerLine())};
    sws_scale(Converter, source, stride, 0, Rgb.height(), Picture->data, Picture->linesize);
    // Counted in units of 1/fps: frame 45 at 30 fps is shown at 1.5 seconds.
    Picture->pts = Frames++;
    Send(Picture);
}

// Hands over one frame, then takes every packet that is ready, which leaves the encoder able to
// accept the next frame. A null frame starts the final drain, after which it accepts no more.
void TFfmpegEncoder::Send(const AVFrame* frame)
{
    int result = avcodec_send_frame(Codec, frame);
    if (result < 0)
        Fail("the encoder failed", result);
    for (;;) {
        result = avcodec_receive_packet(Codec, Packet);
        // Both are normal ends: EAGAIN means the encoder wants another frame first, EOF that the
        // drain is complete.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        if (result < 0)
            Fail("the encoder failed", result);
        // With WebM's millisecond time base, frame 45 at 30 fps goes from 45 to 1500.
        av_packet_rescale_ts(Packet, Codec->time_base, Stream->time_base);
        Packet->stream_index = Stream->index;
        // Takes over the packet's data and leaves Packet blank, so the loop can reuse it without
        // releasing it.
        result = av_interleaved_write_frame(Format, Packet);
        if (result < 0)
            Fail("cannot write the file", result);
    }
}

// Call once, after the last Encode. The drain must come before the trailer, which indexes the
// packets written, and the trailer before the close.
void TFfmpegEncoder::Finish()
{
    Send(nullptr);
    int result = av_write_trailer(Format);
    if (result < 0)
        Fail("cannot write the file's end", result);
    // Closed here rather than left to Release, because buffered data may fail to reach the disk
    // only now and Release ignores the result. It also clears pb, so Release does not close it
    // again.
    result = avio_closep(&Format->pb);
    if (result < 0)
        Fail("cannot write the file", result);
}

}  // namespace junction::video
