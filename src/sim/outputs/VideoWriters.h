#pragma once

#include "render/SpaceTimeLiveView.h"
#include "run/Intervention.h"
#include "run/TickObserver.h"
#include "sim/outputs/OutputFile.h"
#include "traffic/Boxes.h"
#include "video/VideoRecorder.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>

namespace junction::sim {

// The video writers of a run: animated GIF, MP4 or WebM, the format by the
// file's extension, encoded on a thread of their own beside the model and
// written under a temporary name. Finish completes the file, and the run's
// commit group gives it its name together with the run's other files. An
// encoder that is missing or fails raises EOutputError with the recording's
// message, and the abandoned writer leaves no file. They need a
// QGuiApplication (see TPictureApplication).

// What a run's videos are made of.
struct TVideoOptions {
    std::uint64_t Every = 1;  // a frame after every tick that is a multiple of Every
    int Fps = 20;             // frames a second
    int Scale = 1;            // --video: every pixel a square of Scale x Scale
};

// --video: the frames of the ticks that are multiples of Every, as --frames
// draws them (the roads alone after a tick whose Simulate failed), scaled
// by whole pixels. A GIF's palette is the frame's five colours, so it holds
// the very pixels of the frames.
class TVideoWriter final : public TTickObserver {
public:
    // Opens the file and the encoder; raises EOutputError naming the file.
    TVideoWriter(const std::string& path, const TVideoOptions& options, QSize fieldSize, TCommitGroup& group);
    void AfterTick(const TTickView& view) override;
    void Finish(const TTickView& last) override;

private:
    std::uint64_t Every;
    TCommitGroup& Group;
    QImage Frame;  // drawn into on every recorded tick, then handed over
    std::optional<video::TVideoRecorder> Recorder;
};

// --spacetime-video: the space-time diagram growing, show time to the last
// tick across the time axis, a frame after every tick that is a multiple of
// Every, titled as --spacetime is. A GIF holds it in a palette of 255
// colours, the nearest of which stands in for each of the diagram's
// smoothed edges. The stretches in which an --intervene held a car are marked
// as in --spacetime.
class TSpaceTimeVideoWriter final : public TTickObserver {
public:
    // Opens the file and the encoder; raises EOutputError naming the file.
    // interventions: the run's, whose held cars are marked (none when null);
    // it must outlive the run.
    TSpaceTimeVideoWriter(const std::string& path, const TVideoOptions& options, QSize size, std::uint64_t lastTick,
                          TCommitGroup& group, const TInterventionPlan* interventions = nullptr);
    void ShowTime(const TTickView& view) override;
    void AfterTick(const TTickView& view) override;
    void Finish(const TTickView& last) override;

private:
    std::uint64_t Every;
    TCommitGroup& Group;
    TSpaceTimeLiveView View;
    const TInterventionPlan* Interventions;
    TBoxTexts StartBoxes;
    QImage Frame;
    std::optional<video::TVideoRecorder> Recorder;
};

}  // namespace junction::sim
