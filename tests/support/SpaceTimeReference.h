#pragma once

// The space-time diagram of a run drawn the plain way: every car's line is
// kept until the end, then all are drawn at once, the ended ones in the order
// they ended and then those of the cars on the road, by slot. The program's
// run picture, which draws each line as its car leaves, must give the same
// picture. Needs a QGuiApplication, for the fonts.

#include "render/CarTracks.h"
#include "render/SpaceTimeLayout.h"
#include "render/TrackLayers.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace junction {

class TSpaceTimeReference {
public:
    // Records the cars on the road after tick; ticks come in increasing order.
    void AddTick(std::uint64_t tick, const TTrafficState& state)
    {
        if (!Tracks.HasTicks())
            First = tick;
        FieldW = state.FieldW;
        JunctionX = state.JunctionX;
        Tracks.AddTick(tick, state);
        for (TCarTrack& track : Tracks.Ended())
            Ended.push_back(std::move(track));
        Tracks.Ended().clear();
    }

    // The diagram of every tick recorded, as a picture of size (in RGB32).
    QImage Render(const QSize& size, const QString& title) const
    {
        QImage picture(size, QImage::Format_RGB32);
        QPainter painter(&picture);
        const TSpaceTimeLayout layout = LayOutSpaceTime(picture.rect());
        const std::uint64_t last = Tracks.LastTick();
        PaintSpaceTimeBackdrop(painter, layout, title, SpaceTimeAxis(First, last, layout.Plot.width()), FieldW);
        TTrackLayers layers(layout.Plot.size(), First, last, FieldW);
        for (const TCarTrack& track : Ended)
            layers.Draw(track);
        for (int slot = 1; slot <= CarSlots; ++slot)
            if (const auto& open = Tracks.Open(slot))
                layers.Draw(*open);
        layers.PaintOnto(painter, layout.Plot.topLeft());
        PaintSpaceTimeOverlay(painter, layout, FieldW, JunctionX);
        return picture;
    }

private:
    TCarTracks Tracks;
    std::vector<TCarTrack> Ended;
    std::uint64_t First = 0;
    std::int32_t FieldW = 0;
    std::int32_t JunctionX = 0;
};

}  // namespace junction
