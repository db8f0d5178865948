/*
 * Draws a run's lines while its ticks arrive: each tick goes to the track collector, and tracks
 * that have ended are painted into the role layers and dropped. The closing step adds the tracks
 * still open, then stacks backdrop, layers, held stretches and overlay.
 */
#include "render/SpaceTimeRunPicture.h"

#include <QPainter>

namespace junction {

TSpaceTimeRunPicture::TSpaceTimeRunPicture(const QSize& size, std::uint64_t firstTick, std::uint64_t lastTick)
    : Size(size), First(firstTick), Last(lastTick), Layout(LayOutSpaceTime(QRect(QPoint(0, 0), size))),
      Held(Layout.Plot, firstTick, lastTick)
{
}

void TSpaceTimeRunPicture::AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held)
{
    if (!Layers) {
        FieldW = state.FieldW;
        JunctionX = state.JunctionX;
        Layers.emplace(Layout.Plot.size(), First, Last, FieldW);
    }
    Tracks.AddTick(tick, state);
    if (!Tracks.Ended().empty())
        DrawEnded();
    // The tick after a hold is passed on too, with held at 0: with cars held at ticks 5 and 6
    // only, Held gets 5, 6 and 7.
    if (held != 0 || HeldBefore)
        Held.AddTick(tick, state, held, FieldW);
    HeldBefore = held != 0;
}

void TSpaceTimeRunPicture::DrawEnded()
{
    for (const TCarTrack& track : Tracks.Ended())
        Layers->Draw(track);
    // Left in place, these tracks would be drawn again at every later tick.
    Tracks.Ended().clear();
}

QImage TSpaceTimeRunPicture::Finish(const QString& title)
{
    QImage picture(Size, QImage::Format_RGB32);
    QPainter painter(&picture);
    PaintSpaceTimeBackdrop(painter, Layout, title, SpaceTimeAxis(First, Last, Layout.Plot.width()), FieldW);
    if (Layers) {
        for (int slot = 1; slot <= CarSlots; ++slot)
            if (const auto& open = Tracks.Open(slot))
                Layers->Draw(*open);
        Layers->PaintOnto(painter, Layout.Plot.topLeft());
        Held.Paint(painter);
    }
    PaintSpaceTimeOverlay(painter, Layout, FieldW, JunctionX);
    return picture;
}

}  // namespace junction
