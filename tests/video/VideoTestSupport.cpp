/*
 * Makes the pictures that the video tests record, records them, and measures what comes back. The
 * frames come from a real traffic simulation stepped by a hand-set clock, and the settings repeat
 * the simulation's field size and the painter's palette so that the two fit together. Finished
 * files are examined by running ffprobe and ffmpeg as child processes, or by comparing images
 * pixel by pixel. Failed checks here do not end the helper: it reports them to the running test
 * and still returns a value, which may be empty.
 */
#include "VideoTestSupport.h"

#include "render/FramePainter.h"
#include "render/FramePalette.h"
#include "traffic/Boxes.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"
#include "video/VideoRecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace junction::video::test {

std::vector<QImage> TrafficFrames(int ticks)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock;
    SetUpTraffic(state, 500, 408, clock);
    std::vector<QImage> frames;
    for (int tick = 1; tick <= ticks; ++tick) {
        // A tick lasts 50 ms, so tick 10 runs at 500 ms; this matches the default of 20 frames a
        // second in FrameSettings.
        clock.Now = static_cast<std::uint32_t>(tick * 50);
        Simulate(state, boxes, clock);
        // Drawn after the tick has run, so element 0 shows tick 1 and the state before it is not
        // in the list.
        frames.push_back(RenderFrame(state));
    }
    return frames;
}

TVideoSettings FrameSettings(TVideoFormat format, int scale, int fps)
{
    TVideoSettings settings;
    settings.Format = format;
    // Must equal the field given to SetUpTraffic, since the recorder refuses frames of another
    // size.
    settings.FrameSize = QSize(500, 408);
    settings.Scale = scale;
    settings.Fps = fps;
    settings.Palette = FramePalette();
    return settings;
}

void Record(const QString& path, const TVideoSettings& settings, const std::vector<QImage>& frames)
{
    TVideoRecorder recorder(path.toStdString(), settings);
    for (const QImage& frame : frames)
        recorder.AddFrame(frame);
    // Without this call the recorder's destructor would discard the recording. Errors from here or
    // AddFrame pass on to the caller as exceptions.
    recorder.Finish();
}

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False both after two minutes and when the program could not be started.
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QJsonObject ProbeVideoStream(const QString& path)
{
    const QByteArray output = RunTool(
        QStringLiteral(JUNCTION_FFPROBE),
        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=codec_name,pix_fmt,width,height,r_frame_rate,avg_frame_rate,nb_read_frames", "-of", "json", path});
    // Output that is not JSON ends as an empty array here, so it fails the size check below.
    const QJsonArray streams = QJsonDocument::fromJson(output).object().value("streams").toArray();
    EXPECT_EQ(streams.size(), 1) << output.toStdString();
    // The check above does not stop the function, so an empty array must not reach first().
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

QImage DecodedFrame(const QString& path, int index)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("frame.png");
    // A comma separates filters in ffmpeg's filter syntax, so the one inside eq() is escaped:
    // index 5 gives select=eq(n\,5). Passthrough keeps ffmpeg from repeating or dropping frames to
    // even out the timing.
    RunTool(QStringLiteral(JUNCTION_FFMPEG),
            {"-v", "error", "-i", path, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(index), "-fps_mode",
             "passthrough", "-frames:v", "1", png});
    // The image is loaded before dir deletes the file. If ffmpeg wrote none, the result is a null
    // image.
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

double Psnr(const QImage& a, const QImage& b)
{
    EXPECT_EQ(a.size(), b.size());
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a row as QRgb needs 32-bit pixels, such as the Format_RGB32 that DecodedFrame
        // returns.
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const double dr = qRed(rowA[x]) - qRed(rowB[x]);
            const double dg = qGreen(rowA[x]) - qGreen(rowB[x]);
            const double db = qBlue(rowA[x]) - qBlue(rowB[x]);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    // The mean is taken over three channels a pixel. If every channel is off by 5, it is 25, and
    // the result is 10 * log10(65025 / 25), about 34.2 dB.
    const double mean = squares / (3.0 * a.width() * a.height());
    if (mean == 0)
        return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 / mean);
}

bool EqualsScaled(const QImage& scaled, const QImage& frame, int scale)
{
    // Checked first, because the loop relies on x / scale and y / scale staying inside frame.
    if (scaled.size() != frame.size() * scale) {
        ADD_FAILURE() << "size " << scaled.width() << " x " << scaled.height();
        return false;
    }
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (scaled.pixel(x, y) != frame.pixel(x / scale, y / scale)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << scaled.pixel(x, y)
                              << ", the frame's " << frame.pixel(x / scale, y / scale);
                // Stopping at the first difference keeps a wrong picture from reporting up to
                // 204000 failures at scale 1.
                return false;
            }
    return true;
}

}  // namespace junction::video::test
