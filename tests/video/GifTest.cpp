// GIF recordings read back with Qt's GIF reader, which knows nothing of how
// they were written: every frame must come back pixel for pixel, at every
// scale, and the delays must keep to the frame rate.

#include "VideoTestSupport.h"

#include "render/FramePalette.h"
#include "video/VideoRecorder.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace junction::video::test {
namespace {

struct TGifCase {
    int Scale;
    int Fps;
};

void PrintTo(const TGifCase& c, std::ostream* os) { *os << "scale " << c.Scale << ", " << c.Fps << " fps"; }

class GifTest : public ::testing::TestWithParam<TGifCase> {};

TEST_P(GifTest, EveryFrameComesBackExactly)
{
    const TGifCase c = GetParam();
    std::vector<QImage> frames = TrafficFrames(120);
    // A frame equal to the one before, as a paused window shows, is a frame
    // of its own.
    frames.push_back(frames.back());
    QTemporaryDir dir;
    const QString path = dir.filePath("run.gif");
    Record(path, FrameSettings(TVideoFormat::Gif, c.Scale, c.Fps), frames);

    QImageReader reader(path);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), static_cast<int>(frames.size()));
    EXPECT_EQ(reader.loopCount(), -1);  // for ever
    int playedMs = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(decoded.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
        ASSERT_TRUE(EqualsScaled(decoded, frames[i], c.Scale)) << "frame " << i;
        playedMs += reader.nextImageDelay();
    }
    EXPECT_FALSE(reader.canRead());
    // Delays are whole hundredths of a second that add up to the exact time.
    const double exactMs = 1000.0 * static_cast<double>(frames.size()) / c.Fps;
    EXPECT_NEAR(playedMs, exactMs, 10.0);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndRates, GifTest,
                         ::testing::Values(TGifCase{1, 20}, TGifCase{2, 20}, TGifCase{3, 30}, TGifCase{1, 50}),
                         [](const auto& info) {
                             return "scale" + std::to_string(info.param.Scale) + "_fps"
                                    + std::to_string(info.param.Fps);
                         });

TEST(GifColours, AColourOutsideThePaletteBecomesTheNearest)
{
    TVideoSettings settings = FrameSettings(TVideoFormat::Gif);
    settings.FrameSize = QSize(4, 1);
    QImage frame(4, 1, QImage::Format_RGB32);
    frame.setPixel(0, 0, qRgb(250, 250, 250));  // near white
    frame.setPixel(1, 0, qRgb(0, 120, 10));     // near the turning cars' green
    frame.setPixel(2, 0, qRgb(255, 0, 0));
    frame.setPixel(3, 0, qRgb(10, 10, 10));  // near black
    QTemporaryDir dir;
    const QString path = dir.filePath("colours.gif");
    Record(path, settings, {frame});

    const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), QSize(4, 1));
    EXPECT_EQ(decoded.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(decoded.pixel(1, 0), qRgb(0, 128, 0));
    EXPECT_EQ(decoded.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(decoded.pixel(3, 0), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace junction::video::test
