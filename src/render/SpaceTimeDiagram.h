#pragma once

#include "Boxes.h"
#include "CarTracks.h"
#include "SpaceTimeLayout.h"
#include "TrafficState.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <deque>

class QPainter;

namespace junction {

// The five settings as their boxes hold them, for a diagram's title:
// "Min Speed 10 km/h, Max Speed 100 km/h, turn 15 %, min interval 14 px,
// min group 3".
QString SpaceTimeTitle(const TBoxes& boxes);

// A trajectory (space-time) diagram of the traffic: one line per car, its
// Pos (0 at the entry, up to the field's width) against time in seconds,
// blue for through cars, green for turning cars and red for cars in slot 1,
// with the junction's x dashed across. It is fed one tick at a time and keeps
// every car's line, or those of the last ticks only, and paints any stretch
// of the ticks it keeps. Painting needs a QGuiApplication, for the fonts.
class TSpaceTimeDiagram {
public:
    // Keeps at least the last keepTicks ticks; 0 keeps every tick.
    explicit TSpaceTimeDiagram(std::uint64_t keepTicks = 0) : Keep(keepTicks) {}

    // Records the cars on the road after tick. Ticks come in increasing
    // order; a tick that does not follow the last one breaks every line.
    // Costs a push_back per car on the road, and paints nothing.
    void AddTick(std::uint64_t tick, const TTrafficState& state);

    bool HasTicks() const { return Tracks.HasTicks(); }
    // The first tick kept and the last tick recorded.
    std::uint64_t FirstTick() const;
    std::uint64_t LastTick() const { return Tracks.LastTick(); }
    std::int32_t FieldW() const { return Field; }
    std::int32_t JunctionX() const { return Junction; }

    // Calls visit(const TCarTrack&) for every line kept: those that ended,
    // in the order they ended, then those of the cars on the road, by slot.
    template <typename Visit>
    void ForEachTrack(Visit&& visit) const
    {
        for (const TCarTrack& track : Kept)
            visit(track);
        for (int slot = 1; slot <= CarSlots; ++slot)
            if (const auto& open = Tracks.Open(slot))
                visit(*open);
    }

    // Paints the whole diagram of ticks firstTick..lastTick into area of
    // painter: title, legend, axes and lines. Ticks not kept show no lines.
    void Paint(QPainter& painter, const QRect& area, std::uint64_t firstTick, std::uint64_t lastTick,
               const QString& title) const;

    // The diagram of every tick kept, as a picture of size (in RGB32).
    QImage Render(const QSize& size, const QString& title) const;

private:
    void Trim();

    std::uint64_t Keep;
    TCarTracks Tracks;
    std::deque<TCarTrack> Kept;  // ended lines, in the order they ended
    std::uint64_t FirstSeen = 0;
    std::int32_t Field = 0;
    std::int32_t Junction = 0;
};

}  // namespace junction
