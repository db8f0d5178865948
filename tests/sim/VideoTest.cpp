// junction-sim's videos: a GIF holds the very frames that --frames writes,
// tick for tick; an MP4 and a WebM hold as many frames, of the right size and
// rate, close to them; a video that cannot be made ends the run with one
// message, exit status 1 and no file.

#include "sim/outputs/PictureApplication.h"
#include "SimTestSupport.h"
#include "TrackColourCheck.h"

#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

using test::RunProgram;
using test::TScratchDir;

// Qt's GIF reader is a plugin, loaded by an application object.
class VideoTest : public ::testing::Test {
protected:
    // Constructed with the fixture, so it exists before a test's body decodes its first GIF and
    // outlives every image the body holds. Each test gets its own.
    TPictureApplication Application;
};

// Decodes frames in file order until the reader has no more. A file that cannot be read gives an
// empty vector, so callers assert the size before they index. Converting to RGB32 puts GIF and PNG
// pixels in one format, which lets them be compared with ==.
std::vector<QImage> GifFrames(const std::filesystem::path& path)
{
    std::vector<QImage> frames;
    QImageReader reader(QString::fromStdString(path.string()));
    while (reader.canRead())
        frames.push_back(reader.read().convertToFormat(QImage::Format_RGB32));
    return frames;
}

QImage Png(const std::filesystem::path& path)
{
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

// Runs a program to its end and returns its standard output. The checks are EXPECT, as ASSERT
// cannot be used in a function that returns a value: after a failed start, a timeout or a bad exit
// status the test goes on with whatever output there is.
QByteArray Tool(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Peak signal-to-noise ratio in decibels, from the mean squared difference over the three colour
// channels. If every channel is off by 1 the mean is 1 and the result about 48.1. The loops run
// over a's size, so b must be at least as large.
double Psnr(const QImage& a, const QImage& b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += static_cast<double>(d) * d;
        }
    const double mean = squares / (3.0 * a.width() * a.height());
    // Equal images have a mean of 0, which would divide by zero; 99 stands for a perfect match.
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

struct TGifRun {
    const char* Name;
    std::vector<std::string> Args;  // besides the outputs
    // Given to both --every and --video-every, so that the PNGs and the GIF's frames are of the
    // same ticks.
    int Every;
    // Applies to the video alone; the test enlarges the PNGs itself before comparing.
    int Scale;
};

// Found by googletest through the type's namespace, so a failure prints the case's name instead of
// the struct's bytes.
void PrintTo(const TGifRun& c, std::ostream* os) { *os << c.Name; }

class GifRunTest : public VideoTest, public ::testing::WithParamInterface<TGifRun> {};

TEST_P(GifRunTest, HoldsTheFramesOfEveryTickExactly)
{
    const TGifRun& run = GetParam();
    TScratchDir dir;
    const auto gif = dir.Path() / "run.gif";
    const auto frames = dir.Path() / "frames";
    std::vector<std::string> args = run.Args;
    for (const std::string& arg : {std::string("--video"), gif.string(), std::string("--frames"), frames.string(),
                                   std::string("--every"), std::to_string(run.Every), std::string("--video-every"),
                                   std::to_string(run.Every), std::string("--video-scale"), std::to_string(run.Scale)})
        args.push_back(arg);
    const auto result = RunProgram(args);
    ASSERT_EQ(result.Status, 0) << result.Err;

    std::vector<std::filesystem::path> pngs;
    for (const auto& entry : std::filesystem::directory_iterator(frames))
        pngs.push_back(entry.path());
    // A directory is listed in no particular order. Sorting by name pairs the i-th PNG with the
    // i-th GIF frame, which relies on the names sorting in tick order.
    std::sort(pngs.begin(), pngs.end());
    const std::vector<QImage> decoded = GifFrames(gif);
    ASSERT_EQ(decoded.size(), pngs.size());
    // Without this, two empty lists would pass with nothing compared.
    ASSERT_FALSE(pngs.empty());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const QImage png = Png(pngs[i]);
        // The fast transformation repeats pixels without blending, so at scale 2 a 301 by 123
        // picture becomes 602 by 246 in blocks of one colour, and the comparison can be exact.
        const QImage expected = png.scaled(png.size() * run.Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ASSERT_EQ(decoded[i], expected) << pngs[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    VideoTest, GifRunTest,
    ::testing::Values(
        // A minute and a half, so that cars turn and queue.
        TGifRun{"EveryTick", {"--ticks", "1800"}, 1, 1},
        // Ticks whose settings read fails show the roads alone.
        TGifRun{"FailedTicks", {"--ticks", "60", "--set", "20:min-speed=x", "--set", "40:min-speed=10"}, 1, 1},
        TGifRun{"EveryThirdTickScaled", {"--ticks", "90", "--width", "301", "--height", "123"}, 3, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// Args go to the program; Codec and the numbers are what the finished video must show.
struct TStreamRun {
    const char* Name;
    // No argument names a format, so this name alone tells an MP4 from a WebM.
    const char* File;
    const char* Codec;
    std::vector<std::string> Args;
    int Frames;
    int Width;
    int Height;
    int Fps;
};

void PrintTo(const TStreamRun& c, std::ostream* os) { *os << c.Name; }

class StreamRunTest : public VideoTest, public ::testing::WithParamInterface<TStreamRun> {};

TEST_P(StreamRunTest, ProbesRightAndDecodesCloseToTheFrame)
{
    const TStreamRun& run = GetParam();
    TScratchDir dir;
    const auto video = dir.Path() / run.File;
    const auto frame = dir.Path() / "last.png";
    std::vector<std::string> args = run.Args;
    for (const std::string& arg : {std::string("--video"), video.string(), std::string("--frame"), frame.string()})
        args.push_back(arg);
    const auto result = RunProgram(args);
    ASSERT_EQ(result.Status, 0) << result.Err;

    // With -count_frames ffprobe decodes the stream and counts its frames, so the number does not
    // come from the container's header.
    const QByteArray probe =
        Tool(JUNCTION_FFPROBE, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=codec_name,pix_fmt,width,height,r_frame_rate,nb_read_frames", "-of", "json",
                                QString::fromStdString(video.string())});
    // A missing key gives an empty value at each step, so a failed probe shows up as mismatches
    // below.
    const QJsonObject stream = QJsonDocument::fromJson(probe).object().value("streams").toArray().first().toObject();
    EXPECT_EQ(stream.value("codec_name").toString(), run.Codec) << probe.toStdString();
    EXPECT_EQ(stream.value("pix_fmt").toString(), "yuv420p");
    EXPECT_EQ(stream.value("width").toInt(), run.Width);
    EXPECT_EQ(stream.value("height").toInt(), run.Height);
    // ffprobe writes the rate as a fraction, such as 25/1, and the frame count as a string.
    EXPECT_EQ(stream.value("r_frame_rate").toString(), QString::number(run.Fps) + "/1");
    EXPECT_EQ(stream.value("nb_read_frames").toString(), QString::number(run.Frames));

    // The last frame decoded, against --frame of the last tick.
    const auto decodedPath = dir.Path() / "decoded.png";
    // The filter counts frames from 0, so the last of 300 is 299. The backslash keeps the comma
    // inside the expression, where it would otherwise start another filter. Passthrough stops
    // ffmpeg from repeating or dropping frames to keep a steady rate.
    Tool(JUNCTION_FFMPEG, {"-v", "error", "-i", QString::fromStdString(video.string()), "-vf",
                           QStringLiteral("select=eq(n\\,%1)").arg(run.Frames - 1), "-fps_mode", "passthrough",
                           "-frames:v", "1", QString::fromStdString(decodedPath.string())});
    const QImage decoded = Png(decodedPath);
    const QImage expected = Png(frame);
    // Psnr reads both images at the same coordinates, so the sizes must agree first.
    ASSERT_EQ(decoded.size(), expected.size());
    // The codecs are lossy, so closeness is asked for, not equality: 35 dB is a mean squared
    // difference of about 20.6, or some 4.5 levels per channel.
    EXPECT_GT(Psnr(expected, decoded), 35.0);
}

// Ticks must be a multiple of the video's interval for its last frame to match --frame: 300 ticks
// at every fifth give 60 frames, the last at tick 300. The WebM case passes no --fps and so also
// checks the default of 20.
INSTANTIATE_TEST_SUITE_P(
    VideoTest, StreamRunTest,
    ::testing::Values(TStreamRun{"Mp4", "run.mp4", "h264", {"--ticks", "300", "--fps", "25"}, 300, 500, 408, 25},
                      TStreamRun{"Mp4EveryFifth",
                                 "run.mp4",
                                 "h264",
                                 {"--ticks", "300", "--video-every", "5", "--fps", "4"},
                                 60,
                                 500,
                                 408,
                                 4},
                      TStreamRun{"WebM", "run.webm", "vp9", {"--ticks", "120"}, 120, 500, 408, 20}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VideoTest, SpaceTimeVideoGrowsTickByTick)
{
    TScratchDir dir;
    const auto gif = dir.Path() / "st.gif";
    const auto result = RunProgram(
        {"--ticks", "200", "--spacetime-video", gif.string(), "--video-every", "10", "--spacetime-size", "640x300"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<QImage> frames = GifFrames(gif);
    // 200 ticks at every tenth.
    ASSERT_EQ(frames.size(), 20u);
    EXPECT_EQ(frames[0].size(), QSize(640, 300));
    // Every frame adds to the lines of the one before.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i], frames[i - 1]) << "frame " << i;
}

// A held car is marked in the frames from its first held tick on, in the
// palette's nearest to the mark's orange.
TEST_F(VideoTest, SpaceTimeVideoMarksAHeldCarFromItsFirstHeldTick)
{
    TScratchDir dir;
    const auto gif = dir.Path() / "st.gif";
    const auto result = RunProgram({"--ticks", "200", "--spacetime-video", gif.string(), "--video-every", "10",
                                    "--spacetime-size", "640x300", "--intervene", "101:9=0:60"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<QImage> frames = GifFrames(gif);
    ASSERT_EQ(frames.size(), 20u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Frame 0 shows tick 10, frame 9 tick 100 and frame 10 tick 110, the first in which the
        // mark can appear.
        const std::uint64_t tick = 10 * (i + 1);
        bool marked = false;
        for (int y = 0; y < frames[i].height() && !marked; ++y)
            for (int x = 0; x < frames[i].width() && !marked; ++x)
                marked = LooksHeld(frames[i].pixel(x, y));
        // Checked both ways: no pixel may look held up to tick 100, and the mark must stay in
        // every later frame.
        EXPECT_EQ(marked, tick > 100) << "tick " << tick;
    }
}

// What stands at the video's path before the run: nothing, with its parent folder absent too; a
// directory; or a link to a device that is always full.
enum class TTarget { Missing, Folder, FullDevice };

struct TFailedVideo {
    const char* Name;
    std::string File;  // in the scratch directory
    TTarget Target;
    const char* Message;  // the message's start; FILE stands for the file
};

void PrintTo(const TFailedVideo& c, std::ostream* os) { *os << c.Name; }

class FailedVideoTest : public VideoTest, public ::testing::WithParamInterface<TFailedVideo> {};

TEST_P(FailedVideoTest, EndsTheRunWithOneMessageAndNoFile)
{
    const TFailedVideo& c = GetParam();
    TScratchDir dir;
    const auto video = dir.Path() / c.File;
    if (c.Target == TTarget::Folder)
        std::filesystem::create_directory(video);
    // /dev/full can be opened, but writes to it fail for lack of space, so the error comes while
    // recording.
    if (c.Target == TTarget::FullDevice)
        std::filesystem::create_symlink("/dev/full", video);
    // The trace is complete before the video fails, and all or none of a
    // run's files get their names: none here.
    const auto result =
        RunProgram({"--ticks", "400", "--video", video.string(), "--trace", (dir.Path() / "trace.csv").string()});
    EXPECT_EQ(result.Status, 1);
    std::string start = std::string("junction-sim: ") + c.Message;
    // Each case's Message must contain FILE: otherwise find returns npos and replace throws.
    start.replace(start.find("FILE"), 4, video.string());
    EXPECT_EQ(result.Err.substr(0, start.size()), start) << result.Err;
    // One newline, and that at the very end, means exactly one line of error output.
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_EQ(result.Err.back(), '\n');
    // The folder or link put there beforehand must survive the failure, with no trace.csv or
    // temporary beside it.
    EXPECT_EQ(dir.Names(),
              c.Target == TTarget::Missing ? std::vector<std::string>{} : std::vector<std::string>{c.File});
}

INSTANTIATE_TEST_SUITE_P(
    VideoTest, FailedVideoTest,
    ::testing::Values(TFailedVideo{"NoSuchFolder", "missing/run.gif", TTarget::Missing,
                                   "cannot write FILE: No such file or directory"},
                      TFailedVideo{"AFolder", "folder.mp4", TTarget::Folder, "cannot write FILE: Is a directory"},
                      // The GIF fails once its buffered writes reach the device, the MP4
                      // at its header.
                      TFailedVideo{"DeviceFullGif", "full.gif", TTarget::FullDevice, "cannot write FILE: "},
                      TFailedVideo{"DeviceFullMp4", "full.mp4", TTarget::FullDevice, "cannot record FILE: "}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace junction::sim
