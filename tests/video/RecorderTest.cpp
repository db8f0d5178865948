// The recorder's file handling and errors: nothing is left behind by a
// recording that cannot start, fails or is abandoned, and a finished one
// appears under its name only at the end.

#include "VideoTestSupport.h"

#include "video/NearestScale.h"
#include "video/VideoError.h"
#include "video/VideoRecorder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace junction::video::test {
namespace {

// Drives a TVideoRecorder through each way a recording can go and then looks at what lies in a
// temporary folder. Entries lists that folder with hidden files included, so a leftover under a
// temporary name counts too. A recorder is built from a path and settings, takes pictures through
// AddFrame, and ends with Complete and Commit or with Finish; one destroyed earlier has to clear
// up after itself. Errors are expected as EVideoError with the path in the text. The parameterised
// tests repeat the same steps for gif, mp4 and webm, and the last test checks ScaleNearest8 on
// plain bytes.
QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(VideoFormatOfPath, TheExtensionNamesTheFormat)
{
    EXPECT_EQ(FormatOfPath("a.gif"), TVideoFormat::Gif);
    // Letter case does not matter, and the dot in the folder's name is not taken for the start of
    // an extension.
    EXPECT_EQ(FormatOfPath("dir.x/Run.GIF"), TVideoFormat::Gif);
    EXPECT_EQ(FormatOfPath("a.mp4"), TVideoFormat::Mp4);
    EXPECT_EQ(FormatOfPath("a.WebM"), TVideoFormat::WebM);
    EXPECT_EQ(FormatOfPath("a.avi"), std::nullopt);
    // Without a dot there is no extension, even where the whole name spells one.
    EXPECT_EQ(FormatOfPath("gif"), std::nullopt);
    // The last extension alone counts, so this is a png, which is no video format.
    EXPECT_EQ(FormatOfPath("a.gif.png"), std::nullopt);
}

// One refused case: Name labels it in a failure's output, and Reason is the end of the expected
// error text, after the path.
struct TBadSettings {
    const char* Name;
    TVideoSettings Settings;
    const char* Reason;
};

TEST(VideoRecorderStart, BadSettingsAreRefusedAndLeaveNothing)
{
    // Starts from settings that are valid for the format, so that a refusal must come from what
    // change did to them. Each change is a lambda of its own type, hence the auto parameter.
    const auto with = [](TVideoFormat format, auto change) {
        TVideoSettings settings = FrameSettings(format);
        change(settings);
        return settings;
    };
    const std::array<TBadSettings, 6> cases{{
        {"scale 0", with(TVideoFormat::Gif, [](auto& s) { s.Scale = 0; }), "the scale must be 1, 2 or 3"},
        {"scale 4", with(TVideoFormat::Mp4, [](auto& s) { s.Scale = 4; }), "the scale must be 1, 2 or 3"},
        {"GIF at 51", with(TVideoFormat::Gif, [](auto& s) { s.Fps = 51; }), "a GIF plays 1 to 50 frames a second"},
        {"MP4 at 61", with(TVideoFormat::Mp4, [](auto& s) { s.Fps = 61; }), "a MP4 plays 1 to 60 frames a second"},
        {"no palette", with(TVideoFormat::Gif, [](auto& s) { s.Palette.clear(); }), "a GIF needs 1 to 255 colours"},
        {"too large",
         with(TVideoFormat::WebM,
              [](auto& s) {
                  // 6000 pixels at scale 3 make 18000, above the limit of 16384, though 6000 and
                  // scale 3 are each allowed alone: the limit applies to the scaled picture.
                  s.FrameSize = QSize(6000, 10);
                  s.Scale = 3;
              }),
         "the recorded picture may be at most 16384 pixels wide and high"},
    }};
    for (const TBadSettings& c : cases) {
        // A new folder for each case, so that a file left by one is not blamed on the next.
        QTemporaryDir dir;
        const std::string path = dir.filePath("out.video").toStdString();
        try {
            TVideoRecorder recorder(path, c.Settings);
            // Reached when the constructor did not throw. ADD_FAILURE does not return, so the
            // remaining cases still run.
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const EVideoError& error) {
            EXPECT_EQ(std::string(error.what()), "cannot record " + path + ": " + c.Reason) << c.Name;
        }
        EXPECT_TRUE(Entries(dir).isEmpty()) << c.Name << ": " << Entries(dir).join(' ').toStdString();
    }
}

TEST(VideoRecorderStart, AFolderThatDoesNotExistIsNamed)
{
    QTemporaryDir dir;
    // The folder "missing" is never made; the recorder must report that and not create it, which
    // the empty listing below confirms.
    const std::string path = dir.filePath("missing/run.gif").toStdString();
    try {
        TVideoRecorder recorder(path, FrameSettings(TVideoFormat::Gif));
        ADD_FAILURE() << "accepted";
    } catch (const EVideoError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write " + path + ": No such file or directory");
    }
    EXPECT_TRUE(Entries(dir).isEmpty());
}

// The parameter is an extension without its dot; it gives both the format and the name of the
// recorded file.
class VideoRecorderFile : public ::testing::TestWithParam<const char*> {};

// A format that this build leaves out (MP4 and WebM without FFmpeg) is
// refused; the tests of its files are skipped.
#define SkipWhereUnavailable(extension)                                                                           \
    do {                                                                                                          \
        if (const auto missing = FormatUnavailable(*FormatOfPath(std::string("x.") + (extension))))            \
            GTEST_SKIP() << *missing;                                                                             \
    } while (false)

TEST(VideoRecorderStart, AFormatLeftOutOfTheBuildIsRefusedByNameAndLeavesNothing)
{
    for (const TVideoFormat format : {TVideoFormat::Mp4, TVideoFormat::WebM}) {
        const auto missing = FormatUnavailable(format);
        // A format that this build has is no case for this test; the other tests record it.
        if (!missing)
            continue;
        QTemporaryDir dir;
        const std::string path = dir.filePath("run.video").toStdString();
        try {
            TVideoRecorder recorder(path, FrameSettings(format));
            ADD_FAILURE() << "accepted";
        } catch (const EVideoError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot record " + path + ": " + std::string(FormatName(format))
                          + " recordings are not in this build: it was made without FFmpeg");
        }
        EXPECT_TRUE(Entries(dir).isEmpty());
    }
    // With MP4 available the loop had no MP4 refusal to check, so the test shows as skipped rather
    // than passed.
    if (!FormatUnavailable(TVideoFormat::Mp4))
        GTEST_SKIP() << "this build records every format";
}

TEST_P(VideoRecorderFile, AppearsUnderItsNameOnlyWhenFinished)
{
    // GTEST_SKIP returns from the function it stands in, so this has to be a macro in the test's
    // own body; in a helper function it would end just the helper.
    SkipWhereUnavailable(GetParam());
    const std::vector<QImage> frames = TrafficFrames(10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("run.") + GetParam());
    TVideoRecorder recorder(path.toStdString(), FrameSettings(*FormatOfPath(path.toStdString())));
    for (const QImage& frame : frames)
        recorder.AddFrame(frame);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(recorder.WrittenPath())));
    EXPECT_EQ(recorder.Frames(), 10u);
    // Complete ends the file under its temporary name; Commit names it.
    recorder.Complete();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_GT(QFileInfo(QString::fromStdString(recorder.WrittenPath())).size(), 0);
    recorder.Commit();
    // The whole listing is compared, so the temporary name must be gone as well as the final one
    // present.
    EXPECT_EQ(Entries(dir), QStringList{QFileInfo(path).fileName()});
    EXPECT_GT(QFileInfo(path).size(), 0);
    // Commit ends the recorder's use: a later frame is an error and is not silently dropped.
    EXPECT_THROW(recorder.AddFrame(frames[0]), EVideoError);
}

TEST_P(VideoRecorderFile, AbandonedLeavesNothing)
{
    SkipWhereUnavailable(GetParam());
    const std::vector<QImage> frames = TrafficFrames(10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("run.") + GetParam());
    // Abandoned in the middle of recording, and again after Complete: a file that is whole but not
    // committed must go too.
    for (const bool completed : {false, true}) {
        {
            // The inner block destroys the recorder before the folder is listed.
            TVideoRecorder recorder(path.toStdString(), FrameSettings(*FormatOfPath(path.toStdString())));
            for (const QImage& frame : frames)
                recorder.AddFrame(frame);
            if (completed)
                recorder.Complete();
        }
        EXPECT_TRUE(Entries(dir).isEmpty()) << completed << ": " << Entries(dir).join(' ').toStdString();
    }
}

// A device that takes no bytes: the encoder's writes fail on the worker
// thread, and the failure reaches the caller with the file's name.
TEST_P(VideoRecorderFile, AWriteThatFailsIsReported)
{
    const std::vector<QImage> frames = TrafficFrames(40);
    const std::string path = "/dev/full";
    TVideoSettings settings = FrameSettings(*FormatOfPath(std::string("x.") + GetParam()));
    // The constructor, AddFrame and Finish all stand inside the try, as the worker's failure may
    // surface in a later call than the one that caused it. A format left out of the build needs no
    // skip here: its refusal names the path too.
    try {
        TVideoRecorder recorder(path, settings);
        for (const QImage& frame : frames)
            recorder.AddFrame(frame);
        recorder.Finish();
        ADD_FAILURE() << "the recording succeeded";
    } catch (const EVideoError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

// An extension added here must be one that FormatOfPath knows, since the tests dereference its
// result unchecked.
INSTANTIATE_TEST_SUITE_P(Formats, VideoRecorderFile, ::testing::Values("gif", "mp4", "webm"));

TEST(VideoRecorderFile, ALinkIsWrittenThroughAndTheFileKeepsItsPermissions)
{
#if defined(_WIN32)
    GTEST_SKIP() << "a symbolic link needs a privilege on Windows, and permission bits are no Windows thing";
#endif
    QTemporaryDir dir;
    const QString real = dir.filePath("real.gif");
    const QString link = dir.filePath("link.gif");
    {
        // The block closes the old file, and so flushes it, before the recorder replaces it.
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older recording");
    }
    // Owner read and write alone (0600) differs from what a new file gets under a common umask
    // (0644 with 022), so lost permissions would show.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    // The link's target is relative and is resolved from the link's own folder.
    ASSERT_TRUE(QFile::link("real.gif", link));
    Record(link, FrameSettings(TVideoFormat::Gif), TrafficFrames(3));

    // Renaming the recording onto the link itself would have put a plain file here and left
    // real.gif with its old text.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QImageReader(real).imageCount(), 3);
    EXPECT_EQ(std::filesystem::status(real.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Entries(dir), QStringList({"link.gif", "real.gif"}));
}

TEST(VideoRecorderFrames, AFrameOfAnotherSizeIsRefused)
{
    QTemporaryDir dir;
    // The settings expect frames of 500 x 408; a smaller one must throw rather than be scaled or
    // padded.
    TVideoRecorder recorder(dir.filePath("run.gif").toStdString(), FrameSettings(TVideoFormat::Gif));
    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(Qt::white);
    EXPECT_THROW(recorder.AddFrame(small), EVideoError);
}

TEST(NearestScale, EveryPixelBecomesASquare)
{
    // Three by two pixels at scale 3 fill 9 x 6 bytes. The target's rows are 10 bytes apart, which
    // leaves one spare byte in each to show a write past the row's end.
    const std::uint8_t from[2][3] = {{1, 2, 3}, {4, 5, 6}};
    std::uint8_t to[6][10] = {};
    ScaleNearest8(&from[0][0], 3, 3, 2, 3, &to[0][0], 10);
    for (int y = 0; y < 6; ++y) {
        // For example, to[4][7] comes from from[1][2], which is 6.
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(to[y][x], from[y / 3][x / 3]) << x << ", " << y;
        EXPECT_EQ(to[y][9], 0) << "beyond the row, at " << y;
    }
}

}  // namespace
}  // namespace junction::video::test
