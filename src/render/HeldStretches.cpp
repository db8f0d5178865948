/*
 * Collects runs of consecutive ticks in which a car was held and draws them as orange bands.
 * AddTick() keeps one open stretch per slot and hands a finished one to End(), which moves it to
 * Ended and empties the slot. Paint() then draws the ended and the still open stretches together,
 * ordered by first tick. Ticks must be added in ascending order, because a tick that is not the
 * last one plus one breaks a stretch in two.
 */
#include "render/HeldStretches.h"

#include "render/CarTracks.h"
#include "render/SpaceTimeLayout.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace junction {

void PaintHeldStretch(QPainter& painter, const QPolygonF& line)
{
    const QColor band(255, 140, 0, 190);
    painter.setPen(QPen(band, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A stretch of one tick has no segment to draw; the round cap makes its single point a dot as
    // wide as the band.
    if (line.size() > 1)
        painter.drawPolyline(line);
    else
        painter.drawPoint(line.front());
    const QPointF start = line.front();
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.setBrush(QColor(255, 140, 0));
    painter.drawPolygon(QPolygonF{start + QPointF(-6, -16), start + QPointF(6, -16), start + QPointF(0, -6)});
}

QPolygonF THeldStretches::TStretch::Line() const
{
    QPolygonF line = Kept;
    // The newest point may have been thinned out; without it the band would stop short of the last
    // held tick.
    if (!NewestKept)
        line.append(Newest);
    return line;
}

void THeldStretches::End(TStretch& stretch)
{
    if (!stretch.Open)
        return;
    stretch.Open = false;
    Ended.push_back(std::move(stretch));
    // Resets the moved-from slot, so that the next stretch starts with an empty Kept.
    stretch = TStretch{};
}

void THeldStretches::AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held, std::int32_t fieldW)
{
    for (int slot = 1; slot <= CarSlots; ++slot) {
        TStretch& stretch = Slots[static_cast<std::size_t>(slot - 1)];
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        const bool isHeld = car.Kind > KindFree && (held >> (slot - 1) & 1U) != 0;
        // Closing comes before the new point is added, so a slot whose car was replaced by another
        // held car starts its new stretch at this same tick.
        if (stretch.Open && (!isHeld || car.Number != stretch.Number || stretch.LastTick + 1 != tick))
            End(stretch);
        if (!isHeld)
            continue;
        const QPointF point =
            SpaceTimePoint(Plot, First, Last, fieldW, static_cast<double>(tick), TCarTracks::StoredPos(car.Pos));
        if (!stretch.Open) {
            stretch.Open = true;
            stretch.Number = car.Number;
            stretch.FirstTick = tick;
            stretch.Kept.append(point);
            stretch.NewestKept = true;
        } else {
            const QPointF& kept = stretch.Kept.back();
            // The distance is measured to the last kept point, not to the previous tick's, so slow
            // movement adds up: at 0.2 pixels a tick, the points at 0.2 and 0.4 are dropped and
            // the one at 0.6 is kept.
            stretch.NewestKept = std::abs(point.x() - kept.x()) >= 0.5 || std::abs(point.y() - kept.y()) >= 0.5;
            if (stretch.NewestKept)
                stretch.Kept.append(point);
        }
        stretch.Newest = point;
        stretch.LastTick = tick;
    }
}

void THeldStretches::Paint(QPainter& painter) const
{
    std::vector<const TStretch*> all;
    for (const TStretch& stretch : Ended)
        all.push_back(&stretch);
    for (const TStretch& stretch : Slots)
        if (stretch.Open)
            all.push_back(&stretch);
    if (all.empty())
        return;
    // A stretch that began later lies on top, as a later intervention wins.
    std::stable_sort(all.begin(), all.end(),
                     [](const TStretch* a, const TStretch* b) { return a->FirstTick < b->FirstTick; });
    painter.save();
    painter.setClipRect(Plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const TStretch* stretch : all)
        PaintHeldStretch(painter, stretch->Line());
    painter.restore();
}

}  // namespace junction
