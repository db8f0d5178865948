#pragma once

#include "render/CarTracks.h"
#include "render/HeldStretches.h"
#include "render/SpaceTimeLayout.h"
#include "render/TrackLayers.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace junction {

// The space-time diagram of a whole run whose ticks are known beforehand,
// painted as the run goes: a car's line is drawn the moment the car leaves,
// so the memory held is that of the cars on the road, however long the run.
// The picture is the one that drawing every line at the end would give.
// Needs a QGuiApplication, for the fonts.
class TSpaceTimeRunPicture {
public:
    // A picture of size for ticks firstTick..lastTick.
    TSpaceTimeRunPicture(const QSize& size, std::uint64_t firstTick, std::uint64_t lastTick);

    // Records the cars on the road after tick; ticks come in increasing
    // order, and one that does not follow the last breaks every line. held
    // has bit slot - 1 set for each slot whose car an intervention held at
    // that tick: Finish() marks those stretches of its line as the window's
    // diagram marks them (PaintHeldStretch). With none held the picture is
    // that of the lines alone.
    void AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held = 0);

    // Draws the lines of the cars still on the road and everything around
    // the lines, and returns the picture (in RGB32).
    QImage Finish(const QString& title);

private:
    void DrawEnded();

    QSize Size;
    std::uint64_t First;
    std::uint64_t Last;
    TSpaceTimeLayout Layout;
    TCarTracks Tracks;
    std::optional<TTrackLayers> Layers;  // from the first tick, which gives the field's width
    THeldStretches Held;
    bool HeldBefore = false;  // a car was held at the last tick
    std::int32_t FieldW = 0;
    std::int32_t JunctionX = 0;
};

}  // namespace junction
