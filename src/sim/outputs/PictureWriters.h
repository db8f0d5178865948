#pragma once

#include "render/FramePainter.h"
#include "render/SpaceTimeRunPicture.h"
#include "run/Intervention.h"
#include "run/TickObserver.h"
#include "experiment/FrameNames.h"
#include "sim/outputs/PngFile.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

namespace junction::sim {

// The picture writers of a run. They paint with the window's own code and
// need a QGuiApplication (see TPictureApplication).

// --frame: the frame after the last tick (with no tick, the traffic as show
// time set it up). The file is opened before the run.
class TLastFrameWriter final : public TTickObserver {
public:
    // texts go into the PNG as its text chunks. With a group, the file gets
    // its name with the group's. Raises EOutputError naming the file.
    TLastFrameWriter(const std::string& path, const TPngTexts& texts, TCommitGroup* group = nullptr)
        : File(path, texts, group)
    {
    }
    void AfterTick(const TTickView&) override {}
    // Writes the frame of the last tick.
    void Finish(const TTickView& last) override { File.Write(WindowFrame(last.State, last.Failed)); }

private:
    TPngFile File;
};

// --frames: the frame after every tick that is a multiple of every, as
// dir/frame-NNNNNN.png with the tick's number, zero-padded to at least six
// digits and to as many as the run's last tick has, so that the names sort
// in the order of the ticks (FrameFileName). Each frame gets its name when it
// is complete, not with the run's other files: a run that ends early keeps
// the frames written until then.
class TFramesWriter final : public TTickObserver {
public:
    // Creates dir (and its parents) when missing; raises EOutputError when
    // it cannot.
    TFramesWriter(const std::string& dir, std::uint64_t every, std::uint64_t lastTick, TPngTexts texts = {});
    void AfterTick(const TTickView& view) override;

    // The file of a tick's frame.
    std::string FramePath(std::uint64_t tick) const;

private:
    std::filesystem::path Dir;
    std::string DirText;
    std::uint64_t Every;
    std::uint64_t LastTick;
    TPngTexts Texts;
};

// The slots whose cars interventions hold after the tick of view, bit slot -
// 1 each; 0 when interventions is null.
inline std::uint32_t HeldSlots(const TInterventionPlan* interventions, const TTickView& view)
{
    return interventions != nullptr ? interventions->HeldSlots(view.State, view.Tick) : 0;
}

// --spacetime: the run's space-time diagram, show time included, painted as
// the run goes. The title gives the five settings as their boxes held them at
// show time, and "start → end" for a box whose text a --set changed by the
// end. The stretches in which an --intervene held a car are marked as the
// window's diagram marks them. The file is opened before the run.
class TSpaceTimeWriter final : public TTickObserver {
public:
    // texts go into the PNG as its text chunks. With a group, the file gets
    // its name with the group's. interventions: the run's, whose held cars
    // are marked (none when null); it must outlive the run. Raises
    // EOutputError naming the file.
    TSpaceTimeWriter(const std::string& path, const QSize& size, std::uint64_t lastTick, const TPngTexts& texts = {},
                     TCommitGroup* group = nullptr, const TInterventionPlan* interventions = nullptr);
    void ShowTime(const TTickView& view) override;
    void AfterTick(const TTickView& view) override
    {
        Picture.AddTick(view.Tick, view.State, HeldSlots(Interventions, view));
    }
    // Writes the picture, titled with the boxes after the last tick.
    void Finish(const TTickView& last) override;

private:
    TPngFile File;
    TSpaceTimeRunPicture Picture;
    TBoxTexts StartBoxes;
    const TInterventionPlan* Interventions;
};

// The title of a run's diagram, from the boxes at show time and at the end.
QString RunTitle(const TBoxes& startBoxes, const TBoxes& endBoxes);

}  // namespace junction::sim
