#include "SpaceTimeDiagram.h"

#include "SpaceTimeLayout.h"
#include "TrackLayers.h"

#include <QPainter>

#include <algorithm>

namespace junction {

QString SpaceTimeTitle(const TBoxes& boxes)
{
    auto text = [&](TBox box) { return QString::fromStdString(boxes.Text(box)); };
    return QStringLiteral("Min Speed %1 km/h, Max Speed %2 km/h, turn %3 %, min interval %4 px, min group %5")
        .arg(text(TBox::Edit3), text(TBox::Edit4), text(TBox::Edit5), text(TBox::Edit7), text(TBox::Edit8));
}

void TSpaceTimeDiagram::AddTick(std::uint64_t tick, const TTrafficState& state)
{
    if (!Tracks.HasTicks())
        FirstSeen = tick;
    Field = state.FieldW;
    Junction = state.JunctionX;
    Tracks.AddTick(tick, state);
    for (TCarTrack& track : Tracks.Ended())
        Kept.push_back(std::move(track));
    Tracks.Ended().clear();
    if (Keep > 0)
        Trim();
}

std::uint64_t TSpaceTimeDiagram::FirstTick() const
{
    if (Keep == 0 || LastTick() - FirstSeen <= Keep)
        return FirstSeen;
    return LastTick() - Keep;
}

void TSpaceTimeDiagram::Trim()
{
    const std::uint64_t first = FirstTick();
    while (!Kept.empty() && Kept.front().LastTick() < first)
        Kept.pop_front();
    // A car that stays on the road for long (a stopped car) drops its old
    // ticks once they are a whole keep behind, so a trim costs O(1) per tick.
    // It keeps the tick before the first, from which its line enters the plot.
    for (int slot = 1; slot <= CarSlots; ++slot) {
        auto& open = Tracks.Open(slot);
        if (open && open->FirstTick + 2 * Keep < first) {
            const std::uint64_t drop = first - 1 - open->FirstTick;
            open->Pos.erase(open->Pos.begin(), open->Pos.begin() + static_cast<std::ptrdiff_t>(drop));
            open->FirstTick = first - 1;
        }
    }
}

void TSpaceTimeDiagram::Paint(QPainter& painter, const QRect& area, std::uint64_t firstTick,
                              std::uint64_t lastTick, const QString& title) const
{
    const TSpaceTimeLayout layout = LayOutSpaceTime(area);
    PaintSpaceTimeBackdrop(painter, layout, title, SpaceTimeAxis(firstTick, lastTick, layout.Plot.width()), Field);
    TTrackLayers layers(layout.Plot.size(), firstTick, lastTick, Field);
    ForEachTrack([&](const TCarTrack& track) { layers.Draw(track); });
    layers.PaintOnto(painter, layout.Plot.topLeft());
    PaintSpaceTimeOverlay(painter, layout, Field, Junction);
}

QImage TSpaceTimeDiagram::Render(const QSize& size, const QString& title) const
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    Paint(painter, picture.rect(), FirstTick(), LastTick(), title);
    return picture;
}

}  // namespace junction
