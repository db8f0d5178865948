#pragma once

#include "traffic/TrafficState.h"

#include <QPointF>
#include <QPolygonF>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace junction {

// How every space-time diagram of the program marks a stretch of ticks in
// which an intervention held a car: the car's line drawn over in a broad
// orange band, and an orange triangle above where the stretch begins,
// pointing down at it. line holds the stretch's points in the painter's
// coordinates, oldest first, and is not empty. The caller clips and sets
// antialiasing; the painter's pen and brush are left changed.
void PaintHeldStretch(QPainter& painter, const QPolygonF& line);

// The held stretches of a picture of a whole run (TSpaceTimeRunPicture), a
// diagram of ticks firstTick..lastTick in plot, gathered tick by tick and
// painted at the end. A stretch is kept as the points of its line, thinned
// as the lines are (a point closer than half a pixel to the last one kept
// adds nothing, the newest always stays), so it holds at most a few points
// per pixel however many ticks it lasts.
class THeldStretches {
public:
    THeldStretches(const QRect& plot, std::uint64_t firstTick, std::uint64_t lastTick)
        : Plot(plot), First(firstTick), Last(lastTick)
    {
    }

    // Records the cars of state after tick whose slots held has set (bit
    // slot - 1 each); a stretch ends at a tick that finds its car no longer
    // held, another car in its slot, or a tick that does not follow the last
    // one. fieldW: the field's width, for the position axis.
    void AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held, std::int32_t fieldW);

    // Paints every stretch, in the order they began, clipped to the plot.
    void Paint(QPainter& painter) const;

private:
    struct TStretch {
        std::int32_t Number = 0;
        std::uint64_t FirstTick = 0;
        std::uint64_t LastTick = 0;
        QPolygonF Kept;  // the points kept so far
        QPointF Newest;  // the newest tick's point, kept or not
        bool NewestKept = false;
        bool Open = false;

        QPolygonF Line() const;
    };
    void End(TStretch& stretch);

    QRect Plot;
    std::uint64_t First;
    std::uint64_t Last;
    std::array<TStretch, CarSlots> Slots{};  // the stretch now open in each slot, if any
    std::vector<TStretch> Ended;             // in the order they ended
};

}  // namespace junction
