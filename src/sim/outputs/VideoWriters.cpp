/*
 * Turns ticks into video frames in two ways: one writer draws the roads and cars of a recorded
 * tick, the other feeds a growing space-time diagram and paints the whole of it. Both keep one
 * image for the whole run, pass it to the recorder on ticks that are multiples of Every, and close
 * the recording in Finish. The file's final name waits for the commit group, and recorder failures
 * come out as EOutputError.
 */
#include "sim/outputs/VideoWriters.h"

#include "render/FramePainter.h"
#include "render/FramePalette.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/PictureWriters.h"
#include "traffic/Settings.h"
#include "video/VideoError.h"

#include <QPainter>

#include <algorithm>

namespace junction::sim {

namespace {

// 216 colours of a 6 x 6 x 6 cube and 39 greys between its steps: the
// nearest of them keeps the diagram's lines and text close to their colours.
std::vector<QRgb> DiagramPalette()
{
    std::vector<QRgb> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back(qRgb(51 * r, 51 * g, 51 * b));
    for (int i = 1; palette.size() < 255; ++i) {
        const int grey = i * 255 / 40;
        if (grey % 51 != 0)
            palette.push_back(qRgb(grey, grey, grey));
    }
    return palette;
}

video::TVideoSettings Settings(const std::string& path, const TVideoOptions& options, QSize frameSize)
{
    video::TVideoSettings settings;
    // A path whose extension names no known format is recorded as GIF.
    settings.Format = video::FormatOfPath(path).value_or(video::TVideoFormat::Gif);
    settings.FrameSize = frameSize;
    settings.Scale = options.Scale;
    settings.Fps = options.Fps;
    return settings;
}

// Runs make, turning a recording's failure into the runner's output error.
template <typename Make>
void Recording(Make&& make)
{
    try {
        make();
    } catch (const video::EVideoError& error) {
        throw EOutputError(error.what());
    }
}

// Completes recorder's file and leaves its name to group.
void Complete(video::TVideoRecorder& recorder, TCommitGroup& group)
{
    Recording([&] { recorder.Complete(); });
    // The callback holds a reference, so the recorder must live until the group has run it.
    group.AddRename([&recorder] { Recording([&] { recorder.Commit(); }); });
}

}  // namespace

// Every is kept at 1 or more, so that the remainder taken in AfterTick never divides by zero.
TVideoWriter::TVideoWriter(const std::string& path, const TVideoOptions& options, QSize fieldSize, TCommitGroup& group)
    : Every(std::max<std::uint64_t>(1, options.Every)), Group(group), Frame(fieldSize, FrameFormat)
{
    video::TVideoSettings settings = Settings(path, options, fieldSize);
    settings.Palette = FramePalette();
    Recording([&] { Recorder.emplace(path, settings); });
}

void TVideoWriter::AfterTick(const TTickView& view)
{
    if (view.Tick % Every != 0)
        return;
    DrawRoadInto(Frame, view.State);
    if (!view.Failed)
        DrawCarsInto(Frame, view.State);
    Recording([&] { Recorder->AddFrame(Frame); });
}

void TVideoWriter::Finish(const TTickView&) { Complete(*Recorder, Group); }

TSpaceTimeVideoWriter::TSpaceTimeVideoWriter(const std::string& path, const TVideoOptions& options, QSize size,
                                             std::uint64_t lastTick, TCommitGroup& group,
                                             const TInterventionPlan* interventions)
    : Every(std::max<std::uint64_t>(1, options.Every)), Group(group), View(std::max<std::uint64_t>(1, lastTick)),
      Interventions(interventions), Frame(size, QImage::Format_RGB32)
{
    TVideoOptions unscaled = options;
    // Scale belongs to --video alone; the diagram already has the size asked for.
    unscaled.Scale = 1;
    video::TVideoSettings settings = Settings(path, unscaled, size);
    settings.Palette = DiagramPalette();
    Recording([&] { Recorder.emplace(path, settings); });
}

void TSpaceTimeVideoWriter::ShowTime(const TTickView& view)
{
    // Keeps the setting texts as they were at show time, since the title is made from them and the
    // current ones.
    for (TBox box : SettingBoxes)
        StartBoxes.SetText(box, view.Boxes.Text(box));
    View.AddTick(view.Tick, view.State);
}

void TSpaceTimeVideoWriter::AfterTick(const TTickView& view)
{
    // Ticks between frames go in too: with Every = 5, the frame of tick 10 also shows ticks 6 to
    // 9.
    View.AddTick(view.Tick, view.State, HeldSlots(Interventions, view));
    if (view.Tick % Every != 0)
        return;
    {
        // The inner scope ends the painter before the frame is handed to the recorder.
        QPainter painter(&Frame);
        View.Paint(painter, Frame.rect(), RunTitle(StartBoxes, view.Boxes));
    }
    Recording([&] { Recorder->AddFrame(Frame); });
}

void TSpaceTimeVideoWriter::Finish(const TTickView&) { Complete(*Recorder, Group); }

}  // namespace junction::sim
