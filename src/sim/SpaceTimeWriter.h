#pragma once

#include "Boxes.h"
#include "PngFile.h"
#include "SpaceTimeRunPicture.h"
#include "TickObserver.h"

#include <QSize>

#include <cstdint>
#include <string>

namespace junction::sim {

// --spacetime: the run's space-time diagram, show time included, painted as
// the run goes. The title gives the five settings as their boxes held them at
// show time, and "start → end" for a box whose text a --set changed by the
// end. The file is opened before the run. Needs a QGuiApplication.
class TSpaceTimeWriter final : public TTickObserver {
public:
    // Raises EOutputError naming the file.
    TSpaceTimeWriter(const std::string& path, const QSize& size, std::uint64_t lastTick);
    void ShowTime(const TTickView& view) override;
    void AfterTick(const TTickView& view) override { Picture.AddTick(view.Tick, view.State); }
    // Writes the picture; endBoxes are the boxes after the run.
    void Finish(const TBoxes& endBoxes);

private:
    TPngFile File;
    TSpaceTimeRunPicture Picture;
    TBoxTexts StartBoxes;
};

// The title of a run's diagram, from the boxes at show time and at the end.
QString RunTitle(const TBoxes& startBoxes, const TBoxes& endBoxes);

}  // namespace junction::sim
