// MP4 and WebM recordings checked with FFmpeg's own tools: ffprobe counts the
// frames and reads the size and the rate, ffmpeg decodes a frame, which must
// be close to the frame drawn.

#include "VideoTestSupport.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace junction::video::test {
namespace {

// Records frames to a temporary video, then checks the file from outside: first the stream's
// properties as probed, then decoded pictures against the source images. One parameterized test
// varies format, scale and rate; a separate test covers a frame with odd sides. Encoding is lossy,
// so pictures are compared by a PSNR threshold or colour bounds and not for equality.
struct TStreamCase {
    TVideoFormat Format;
    const char* Codec;
    int Scale;
    int Fps;
};

void PrintTo(const TStreamCase& c, std::ostream* os)
{
    *os << FormatName(c.Format) << ", scale " << c.Scale << ", " << c.Fps << " fps";
}

class StreamTest : public ::testing::TestWithParam<TStreamCase> {};

TEST_P(StreamTest, ProbesRightAndDecodesCloseToTheFrame)
{
    const TStreamCase c = GetParam();
    const std::vector<QImage> frames = TrafficFrames(90);
    QTemporaryDir dir;
    const QString path = dir.filePath(c.Format == TVideoFormat::Mp4 ? "run.mp4" : "run.webm");
    Record(path, FrameSettings(c.Format, c.Scale, c.Fps), frames);

    const QJsonObject stream = ProbeVideoStream(path);
    EXPECT_EQ(stream.value("codec_name").toString(), c.Codec);
    EXPECT_EQ(stream.value("pix_fmt").toString(), "yuv420p");
    EXPECT_EQ(stream.value("width").toInt(), 500 * c.Scale);
    EXPECT_EQ(stream.value("height").toInt(), 408 * c.Scale);
    EXPECT_EQ(stream.value("r_frame_rate").toString(), QString::number(c.Fps) + "/1");
    EXPECT_EQ(stream.value("avg_frame_rate").toString(), QString::number(c.Fps) + "/1");
    // ffprobe writes this count as a JSON string, unlike width and height; toInt on it would give
    // 0.
    EXPECT_EQ(stream.value("nb_read_frames").toString(), QString::number(frames.size()));

    // A frame with cars on both roads, and the last one.
    for (const int index : {60, 89}) {
        const QImage decoded = DecodedFrame(path, index);
        const QImage& frame = frames[static_cast<std::size_t>(index)];
        ASSERT_EQ(decoded.size(), frame.size() * c.Scale);
        // FastTransformation repeats whole pixels, so at scale 2 each becomes a sharp 2 x 2 block;
        // smoothing would blur the edges and lower the PSNR.
        const QImage expected = frame.scaled(frame.size() * c.Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GT(Psnr(expected, decoded), 35.0) << "frame " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamTest,
                         ::testing::Values(TStreamCase{TVideoFormat::Mp4, "h264", 1, 20},
                                           TStreamCase{TVideoFormat::Mp4, "h264", 2, 25},
                                           TStreamCase{TVideoFormat::WebM, "vp9", 1, 20}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the text from PrintTo, with its commas and spaces, cannot
                             // serve.
                             return std::string(FormatName(info.param.Format)) + "_scale"
                                    + std::to_string(info.param.Scale) + "_fps" + std::to_string(info.param.Fps);
                         });

TEST(StreamSize, AnOddSizeIsMadeEvenByRepeatingTheLastColumnAndRow)
{
    TVideoSettings settings = FrameSettings(TVideoFormat::Mp4);
    // yuv420p stores colour at half the width and height, so both sides must be even: 101 x 51 has
    // to become 102 x 52.
    settings.FrameSize = QSize(101, 51);
    QImage frame(settings.FrameSize, QImage::Format_RGB32);
    frame.fill(qRgb(255, 255, 255));
    for (int y = 0; y < frame.height(); ++y)
        frame.setPixel(100, y, qRgb(0, 0, 255));  // the last column blue
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.mp4");
    Record(path, settings, {frame, frame, frame});

    const QJsonObject stream = ProbeVideoStream(path);
    EXPECT_EQ(stream.value("width").toInt(), 102);
    EXPECT_EQ(stream.value("height").toInt(), 52);
    EXPECT_EQ(stream.value("nb_read_frames").toString(), "3");
    const QImage decoded = DecodedFrame(path, 0);
    ASSERT_EQ(decoded.size(), QSize(102, 52));
    // The added column and row are cut off first, so that both images have the same size.
    EXPECT_GT(Psnr(frame, decoded.copy(0, 0, 101, 51)), 35.0);
    // The extra column is blue like the last, not a new colour at the edge.
    EXPECT_GT(qBlue(decoded.pixel(101, 20)), 200);
    // White also has blue above 200; the low red rules it out, and the blue bound rules out black
    // padding.
    EXPECT_LT(qRed(decoded.pixel(101, 20)), 60);
}

}  // namespace
}  // namespace junction::video::test
