/*
 * Feeds a run's ticks to a picture and writes it as a PNG at the end; ShowTime has to come first,
 * because it saves the box texts that Finish compares with the final ones for the title.
 */
#include "SpaceTimeWriter.h"

#include "Options.h"
#include "SpaceTimeDiagram.h"

namespace junction::sim {

TSpaceTimeWriter::TSpaceTimeWriter(const std::string& path, const QSize& size, std::uint64_t lastTick)
    : File(path), Picture(size, 0, lastTick)
{
}

void TSpaceTimeWriter::ShowTime(const TTickView& view)
{
    for (TBox box : SettingBoxes)
        StartBoxes.SetText(box, view.Boxes.Text(box));
    Picture.AddTick(view.Tick, view.State);
}

void TSpaceTimeWriter::Finish(const TBoxes& endBoxes)
{
    File.Write(Picture.Finish(RunTitle(StartBoxes, endBoxes)));
}

QString RunTitle(const TBoxes& startBoxes, const TBoxes& endBoxes)
{
    TBoxTexts texts;
    for (TBox box : SettingBoxes) {
        const std::string start = startBoxes.Text(box);
        const std::string end = endBoxes.Text(box);
        // A box that held "300" at show time and "450" at the end gives "300 → 450".
        texts.SetText(box, start == end ? start : start + " \u2192 " + end);
    }
    return SpaceTimeTitle(texts);
}

}  // namespace junction::sim
