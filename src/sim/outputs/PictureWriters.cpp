/*
 * Turns the traffic state of a run into PNG pictures: separate frames during the run, and a
 * space-time diagram that gathers every tick and is written at the end. Frames are complete files
 * as soon as they are written, whereas the diagram's file is held open throughout. RunTitle builds
 * the heading from the settings at both ends of the run.
 */
#include "sim/outputs/PictureWriters.h"

#include "render/FramePainter.h"
#include "render/SpaceTimeDiagram.h"
#include "sim/outputs/OutputBuffer.h"
#include "traffic/Settings.h"

#include <algorithm>
#include <system_error>

namespace junction::sim {

TFramesWriter::TFramesWriter(const std::string& dir, std::uint64_t every, std::uint64_t lastTick, TPngTexts texts)
    : Dir(dir), DirText(dir), Every(std::max<std::uint64_t>(1, every)), LastTick(lastTick), Texts(std::move(texts))
{
    std::error_code ec;
    const auto status = std::filesystem::status(Dir, ec);
    // A path taken by something other than a directory is refused here. Otherwise
    // create_directories sets ec afresh, so the error status() gives for a missing path does not
    // count.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        ec = std::make_error_code(std::errc::not_a_directory);
    else
        std::filesystem::create_directories(Dir, ec);
    if (ec)
        throw EOutputError("cannot write " + DirText + ": " + ec.message());
}

std::string TFramesWriter::FramePath(std::uint64_t tick) const
{
    return (Dir / experiment::FrameFileName(tick, LastTick)).string();
}

void TFramesWriter::AfterTick(const TTickView& view)
{
    if (view.Tick % Every != 0)
        return;
    // No commit group is passed, so the frame gets its name at once.
    WritePng(FramePath(view.Tick), WindowFrame(view.State, view.Failed), Texts);
}

TSpaceTimeWriter::TSpaceTimeWriter(const std::string& path, const QSize& size, std::uint64_t lastTick,
                                   const TPngTexts& texts, TCommitGroup* group, const TInterventionPlan* interventions)
    : File(path, texts, group), Picture(size, 0, lastTick), Interventions(interventions)
{
}

void TSpaceTimeWriter::ShowTime(const TTickView& view)
{
    // Keeps the starting texts for Finish to compare with the final ones.
    for (TBox box : SettingBoxes)
        StartBoxes.SetText(box, view.Boxes.Text(box));
    // Show time is added without held slots, unlike the ticks in AfterTick.
    Picture.AddTick(view.Tick, view.State);
}

void TSpaceTimeWriter::Finish(const TTickView& last) { File.Write(Picture.Finish(RunTitle(StartBoxes, last.Boxes))); }

QString RunTitle(const TBoxes& startBoxes, const TBoxes& endBoxes)
{
    TBoxTexts texts;
    for (TBox box : SettingBoxes) {
        const std::string start = startBoxes.Text(box);
        const std::string end = endBoxes.Text(box);
        // A box that went from "20" to "35" reads "20 → 35"; one that is the same at both ends
        // shows its text once, even if it changed in between.
        texts.SetText(box, start == end ? start : start + " \u2192 " + end);
    }
    return SpaceTimeTitle(texts);
}

}  // namespace junction::sim
