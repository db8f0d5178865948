#pragma once

#include "video/VideoFormat.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace junction::video::test {

// The frames of ticks 1..ticks of the traffic with the form's defaults on a
// 500 x 408 field, as RenderFrame draws them.
std::vector<QImage> TrafficFrames(int ticks);

// Settings for the traffic's frames: 500 x 408, the frame's palette.
TVideoSettings FrameSettings(TVideoFormat format, int scale = 1, int fps = 20);

// Records frames into path with a TVideoRecorder and finishes the file.
void Record(const QString& path, const TVideoSettings& settings, const std::vector<QImage>& frames);

// Runs program with arguments; returns its standard output, and fails the
// test when it does not exit with status 0.
QByteArray RunTool(const QString& program, const QStringList& arguments);

// ffprobe's description of the first video stream of path, its frames
// counted by decoding them all.
QJsonObject ProbeVideoStream(const QString& path);

// Frame number index (from 0) of the video at path, decoded by ffmpeg to
// RGB.
QImage DecodedFrame(const QString& path, int index);

// The peak signal-to-noise ratio of b against a over the red, green and blue
// channels, in dB; both have the same size. Equal images give infinity.
double Psnr(const QImage& a, const QImage& b);

// Whether pixel (x, y) of scaled equals pixel (x / scale, y / scale) of
// frame everywhere; the first difference is reported to the test.
bool EqualsScaled(const QImage& scaled, const QImage& frame, int scale);

}  // namespace junction::video::test
