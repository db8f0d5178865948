#pragma once

#include "render/CarTracks.h"
#include "render/SpaceTimeLayout.h"
#include "traffic/TrafficState.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace junction {

// The space-time diagram of the last stretch of ticks, for a window that
// shows the traffic as it runs: the time axis spans the ticks given at
// construction and, once the traffic has run longer than that, scrolls so
// that the last tick stays at the right edge.
//
// It is drawn incrementally. The plot is a ring of pixel columns, each tick
// a column or a fraction of one: AddTick() paints only that tick's short
// segments (from each car's Pos at the tick before to its Pos now) into the
// columns the tick has reached, clearing them first of what they held one
// span ago. Paint() copies the ring in two pieces and draws the axes around
// it, so neither grows with the number of cars or ticks shown. The ring is
// made, and filled once from the ticks kept, on the first Paint() and
// whenever the plot changes size.
//
// Use: AddTick() after every tick of the traffic, also while the view is
// hidden (it then only keeps the tick); Paint() from paintEvent. Memory is
// fixed at construction; a tick allocates nothing once the ring is made.
// Needs a QGuiApplication, for the fonts.
class TSpaceTimeLiveView {
public:
    // spanTicks: the ticks across the plot, at least 1; 60 s by default.
    explicit TSpaceTimeLiveView(std::uint64_t spanTicks = 60 * TicksPerSecond);
    ~TSpaceTimeLiveView();
    TSpaceTimeLiveView(const TSpaceTimeLiveView&) = delete;
    TSpaceTimeLiveView& operator=(const TSpaceTimeLiveView&) = delete;

    // Records the cars on the road after tick and paints its segments.
    // Ticks come in increasing order; a tick that does not follow the last
    // one breaks every line.
    void AddTick(std::uint64_t tick, const TTrafficState& state);
    // The same, where held has bit slot - 1 set for each slot whose car an
    // intervention held at that tick: Paint() marks those stretches of its
    // line.
    void AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held);

    // Forgets every tick, as if none had been added; the next AddTick starts
    // the time axis anew. Allocates nothing.
    void Clear();

    // Paints title, legend, axes and the last span's lines into area.
    void Paint(QPainter& painter, const QRect& area, const QString& title);

    // Marks the newest point of every car's line in a diagram painted into
    // area by its shape as well as its colour (a through car a circle, a
    // turning car a triangle, the red car a square), with a key to the
    // shapes above the plot's right end: the lines are not told apart by
    // colour alone. The window paints them; pictures of runs do not.
    void PaintHeads(QPainter& painter, const QRect& area) const;

    // With on, the lines are told apart by their style as well as their
    // colour: a through car's line solid, a turning car's dashed (on
    // DashOn columns, off DashOff, counted from the first tick so that the
    // dashes run on from tick to tick and scroll with the line), the red
    // car's solid and twice as wide; PaintHeads() then shows the styles in
    // its key. Off by default, as the pictures of runs draw them. Takes
    // effect on the next Paint().
    void SetLineStyles(bool on);
    bool LineStyles() const { return Styled; }
    static constexpr int DashOn = 6;
    static constexpr int DashOff = 4;

    // The car of number is drawn bold, over the other lines; 0 draws none so.
    void SetHighlighted(std::int32_t number) { HighlightedNumber = number; }
    std::int32_t Highlighted() const { return HighlightedNumber; }

    // The number of the car whose line passes nearest to point (within 4
    // pixels) in a diagram last painted into area; 0 for none.
    std::int32_t CarAt(const QRect& area, const QPoint& point) const;

    // The ticks across the plot.
    std::uint64_t SpanTicks() const { return Span; }
    std::uint64_t LastTick() const { return Stored > 0 ? Ticks[Newest()] : 0; }

private:
    // A slot after a tick: the car's number, its role and Pos, or no car.
    struct TSample {
        std::int32_t Number = 0;
        float Pos = 0.0f;
        TTrackRole Role = TTrackRole::Through;
        bool OnRoad = false;
        bool Held = false;  // an intervention set its speed in the tick
    };

    std::size_t Newest() const { return (Stored - 1) % Capacity; }
    const TSample* SamplesOf(std::size_t index) const { return &Samples[index * CarSlots]; }
    // The ring column of a tick, unwrapped: 0 for the first tick seen.
    std::uint64_t Column(std::uint64_t tick) const;
    void ClearColumns(std::uint64_t from, std::uint64_t to);
    // Paints the segments from before (the samples of tick - 1) to after
    // (those of tick), by role so that the red car lies on top.
    void PaintTick(std::uint64_t tick, const TSample* before, const TSample* after);
    void Rebuild(const QSize& plotSize);
    // Draws the segment from (x0, y0) to (x1, y1), x counted in unwrapped
    // columns from the first tick, shifted by base: whole, or with Styled
    // only its parts over the dashes' columns.
    void DrawSegment(QPainter& painter, bool dashed, double base, double x0, double y0, double x1, double y1) const;
    // The columns scrolled out of view to the left, for a plot as wide as Ring.
    std::int64_t Scrolled() const;
    void PaintHighlight(QPainter& painter, const QRect& plot, std::int64_t scrolled) const;
    void PaintHeld(QPainter& painter, const QRect& plot, std::int64_t scrolled) const;

    std::uint64_t Span;
    std::size_t Capacity;              // ticks kept: two spans and a little
    std::vector<TSample> Samples;      // Capacity x CarSlots, a ring of ticks
    std::vector<std::uint64_t> Ticks;  // the tick of each entry of the ring
    std::uint64_t Stored = 0;          // ticks stored so far
    std::uint64_t Origin = 0;          // the first tick seen
    std::uint64_t HeldSamples = 0;     // samples with Held among those kept, or more
    std::int32_t FieldW = 0;
    std::int32_t JunctionX = 0;

    QImage Ring;                            // the plot's size, transparent where no line is; null until painted
    std::unique_ptr<QPainter> RingPainter;  // open on Ring while it exists
    std::array<QPen, 3> Pens;
    std::int32_t HighlightedNumber = 0;
    bool Styled = false;
};

}  // namespace junction
