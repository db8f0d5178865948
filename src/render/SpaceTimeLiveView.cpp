/*
 * Shows the latest ticks as a scrolling diagram, painted step by step into an image used as a ring
 * of columns. AddTick() stores a sample per slot in a second ring, of ticks, and, once the image
 * exists, paints just the newest segment. Paint() rebuilds the image from the stored samples when
 * the plot's size has changed, then copies it between backdrop and overlay, turned so that the
 * oldest column is at the left. Column numbers grow from Origin without wrapping; only access to
 * the image takes them modulo its width. PaintHeads() and CarAt() work with the image of the last
 * Paint() and do nothing useful before it.
 */
#include "render/SpaceTimeLiveView.h"

#include "render/HeldStretches.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace junction {

// A span of zero is raised to 1, as Column() divides by it. Two spans of ticks are kept although
// one is shown, since Rebuild() needs the older ones to clear columns as they were cleared live.
// Samples is one flat array with CarSlots entries for each tick.
TSpaceTimeLiveView::TSpaceTimeLiveView(std::uint64_t spanTicks)
    : Span(std::max<std::uint64_t>(1, spanTicks)), Capacity(static_cast<std::size_t>(2 * Span + 2)),
      Samples(Capacity * CarSlots), Ticks(Capacity, 0)
{
}

TSpaceTimeLiveView::~TSpaceTimeLiveView() = default;

std::uint64_t TSpaceTimeLiveView::Column(std::uint64_t tick) const
{
    // (tick - Origin) x width / Span without overflow for long runs.
    const auto width = static_cast<std::uint64_t>(Ring.width());
    // The difference is unsigned, so tick must not lie before Origin. With a width of 400 and a
    // span of 1000, 2500 ticks give 2 x 400 + 500 x 400 / 1000 = 1000, which is column 200 of the
    // third turn.
    const std::uint64_t ticks = tick - Origin;
    return ticks / Span * width + ticks % Span * width / Span;
}

void TSpaceTimeLiveView::AddTick(std::uint64_t tick, const TTrafficState& state) { AddTick(tick, state, 0); }

void TSpaceTimeLiveView::AddTick(std::uint64_t tick, const TTrafficState& state, std::uint32_t held)
{
    // The previous tick and its index are taken before Stored grows, because Newest() would refer
    // to the new tick afterwards.
    const bool first = Stored == 0;
    const std::uint64_t before = first ? tick : Ticks[Newest()];
    const std::size_t previous = first ? 0 : Newest();
    if (first)
        Origin = tick;
    FieldW = state.FieldW;
    JunctionX = state.JunctionX;

    // Once Capacity ticks are stored, the new one overwrites the oldest.
    const std::size_t index = static_cast<std::size_t>(Stored % Capacity);
    TSample* samples = &Samples[index * CarSlots];
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        TSample& sample = samples[slot - 1];
        sample.OnRoad = car.Kind > KindFree;
        sample.Held = sample.OnRoad && (held >> (slot - 1) & 1U) != 0;
        // Counts from the last Clear() on and is not lowered when a sample is overwritten; Paint()
        // only asks whether it is above zero.
        HeldSamples += sample.Held ? 1 : 0;
        sample.Number = car.Number;
        sample.Role = TCarTracks::RoleOf(slot, car.Kind);
        sample.Pos = TCarTracks::StoredPos(car.Pos);
    }
    Ticks[index] = tick;
    ++Stored;

    // Until a first Paint() fixes the image's size, storing the samples is enough, as Rebuild()
    // replays them.
    if (!RingPainter)
        return;
    const std::uint64_t column = Column(tick);
    // Clears what the ring still shows from a turn ago, but spares the previous tick's column,
    // which holds the end of the line to be continued. If both ticks share a column, the range is
    // empty and nothing is cleared.
    ClearColumns(first ? 0 : Column(before) + 1, column);
    // A skipped tick leaves a gap in the lines rather than a guessed connection.
    if (!first && before + 1 == tick)
        PaintTick(tick, SamplesOf(previous), samples);
}

void TSpaceTimeLiveView::Clear()
{
    // The samples can stay in memory, because with Stored at zero no loop reaches them.
    Stored = 0;
    Origin = 0;
    HeldSamples = 0;
    if (RingPainter) {
        // Drawing transparent pixels in the usual mode would change nothing; Source replaces what
        // is there.
        RingPainter->setCompositionMode(QPainter::CompositionMode_Source);
        RingPainter->fillRect(Ring.rect(), Qt::transparent);
        RingPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

// Takes unwrapped columns, both ends included, and leaves the painter in SourceOver mode, which
// the translucent lines need to blend.
void TSpaceTimeLiveView::ClearColumns(std::uint64_t from, std::uint64_t to)
{
    if (from > to)
        return;
    const auto width = static_cast<std::uint64_t>(Ring.width());
    QPainter& painter = *RingPainter;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (to - from + 1 >= width) {
        painter.fillRect(Ring.rect(), Qt::transparent);
    } else {
        // With a width of 100 the columns 198 to 203 become a = 98 and b = 3, so the range is
        // cleared as 98 to 99 and 0 to 3.
        const auto a = static_cast<int>(from % width);
        const auto b = static_cast<int>(to % width);
        if (a <= b) {
            painter.fillRect(QRect(a, 0, b - a + 1, Ring.height()), Qt::transparent);
        } else {
            painter.fillRect(QRect(a, 0, Ring.width() - a, Ring.height()), Qt::transparent);
            painter.fillRect(QRect(0, 0, b + 1, Ring.height()), Qt::transparent);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TSpaceTimeLiveView::PaintTick(std::uint64_t tick, const TSample* before, const TSample* after)
{
    const auto width = static_cast<std::int64_t>(Ring.width());
    const auto c0 = static_cast<std::int64_t>(Column(tick - 1));
    const auto c1 = static_cast<std::int64_t>(Column(tick));
    const int height = Ring.height();
    QPainter& painter = *RingPainter;
    // The columns c0..c1 lie in one turn of the ring or straddle two; a
    // segment across the seam is drawn in both, each copy cut by the ring's
    // edge.
    for (std::int64_t turn = c0 / width; turn <= c1 / width; ++turn) {
        const std::int64_t base = turn * width;
        const double x0 = static_cast<double>(c0) + 0.5;
        const double x1 = static_cast<double>(c1) + 0.5;
        // Going through the roles outside the slots sets each pen once a turn and lays the lines
        // of later roles over those of earlier ones.
        for (std::size_t role = 0; role < Pens.size(); ++role) {
            painter.setPen(Pens[role]);
            const bool dashed = Styled && static_cast<TTrackRole>(role) == TTrackRole::Turning;
            for (int k = 0; k < CarSlots; ++k) {
                const TSample& from = before[k];
                const TSample& to = after[k];
                // The numbers must match because a slot can pass to another car between two ticks,
                // and a line joining the two would be false. The pen follows the role at the newer
                // tick.
                if (to.OnRoad && from.OnRoad && from.Number == to.Number && static_cast<std::size_t>(to.Role) == role)
                    DrawSegment(painter, dashed, static_cast<double>(base), x0, PosToPlotY(from.Pos, height, FieldW),
                                x1, PosToPlotY(to.Pos, height, FieldW));
            }
        }
    }
}

// The coordinates are unwrapped, and base is subtracted only when drawing. The dashes thus keep
// their rhythm across the ring's seam and come out the same when the ring is rebuilt.
void TSpaceTimeLiveView::DrawSegment(QPainter& painter, bool dashed, double base, double x0, double y0, double x1,
                                     double y1) const
{
    if (!dashed) {
        painter.drawLine(QPointF(x0 - base, y0), QPointF(x1 - base, y1));
        return;
    }
    // The dashes lie over the columns [k P, k P + DashOn) for every k, P the
    // period; a segment within one column is drawn whole or not at all.
    constexpr double Period = DashOn + DashOff;
    // Both ticks fall in one column when a column holds several; the interpolation below would
    // then divide by zero.
    if (x1 <= x0) {
        if (std::fmod(x0, Period) < DashOn)
            painter.drawLine(QPointF(x0 - base, y0), QPointF(x1 - base, y1));
        return;
    }
    const auto at = [&](double x) { return QPointF(x - base, y0 + (y1 - y0) * (x - x0) / (x1 - x0)); };
    // Begins at the dash period holding x0 and draws the part of each dash that overlaps the
    // segment. With dashes of 6 and gaps of 4, a segment from 4.5 to 12.5 gives the pieces 4.5 to
    // 6 and 10 to 12.5.
    for (double start = std::floor(x0 / Period) * Period; start < x1; start += Period) {
        const double a = std::max(start, x0);
        const double b = std::min(start + DashOn, x1);
        if (a < b)
            painter.drawLine(at(a), at(b));
    }
}

void TSpaceTimeLiveView::SetLineStyles(bool on)
{
    if (on == Styled)
        return;
    Styled = on;
    // The next Paint() makes the ring anew with the pens of the new styles.
    RingPainter.reset();
    // The painter has to end before its image is replaced. A null image differs in size from any
    // plot, which is at least one pixel each way, so the next Paint() rebuilds.
    Ring = QImage();
}

void TSpaceTimeLiveView::Rebuild(const QSize& plotSize)
{
    // The old painter is ended first, as it still points at Ring, which the next line replaces.
    RingPainter.reset();
    Ring = QImage(plotSize, QImage::Format_ARGB32_Premultiplied);
    Ring.fill(Qt::transparent);
    RingPainter = std::make_unique<QPainter>(&Ring);
    RingPainter->setRenderHint(QPainter::Antialiasing, true);
    // How many ticks share a column decides how faint the pens are, so they are made anew with
    // each size.
    const double ticksPerPixel = static_cast<double>(Span) / Ring.width();
    for (std::size_t role = 0; role < Pens.size(); ++role)
        Pens[role] = TrackPen(static_cast<TTrackRole>(role), ticksPerPixel);
    if (Styled) {
        QPen& red = Pens[static_cast<std::size_t>(TTrackRole::Red)];
        red.setWidthF(2.0 * red.widthF());
    }

    // Replays the kept ticks as AddTick painted them, clearing included, so
    // that every column shown holds what it would hold had the ring been
    // there all along: the oldest column shown was cleared about a span ago,
    // and two spans are kept.
    const std::uint64_t kept = std::min<std::uint64_t>(Stored, Capacity);
    // Starts at the second kept tick, because each step needs the one before it; with no tick or
    // one stored the loop does not run.
    for (std::uint64_t k = Stored - kept + 1; k < Stored; ++k) {
        const auto index = static_cast<std::size_t>(k % Capacity);
        const auto previous = static_cast<std::size_t>((k - 1) % Capacity);
        const std::uint64_t tick = Ticks[index];
        ClearColumns(Column(Ticks[previous]) + 1, Column(tick));
        if (Ticks[previous] + 1 == tick)
            PaintTick(tick, SamplesOf(previous), SamplesOf(index));
    }
}

void TSpaceTimeLiveView::Paint(QPainter& painter, const QRect& area, const QString& title)
{
    const TSpaceTimeLayout layout = LayOutSpaceTime(area);
    const QRect& plot = layout.Plot;
    if (Ring.size() != plot.size())
        Rebuild(plot.size());

    const std::int64_t width = plot.width();
    const std::int64_t last = Stored > 0 ? static_cast<std::int64_t>(Column(Ticks[Newest()])) : 0;
    const std::int64_t scrolled = Scrolled();
    TTimeAxis axis;
    // Divides by the full width, as Column() does, where SpaceTimeAxis() divides by one less: 1200
    // ticks over 600 pixels are 0.1 seconds a pixel.
    axis.SecondsPerPixel = static_cast<double>(Span) / static_cast<double>(width) / TicksPerSecond;
    axis.LeftSeconds =
        static_cast<double>(Origin) / TicksPerSecond + static_cast<double>(scrolled) * axis.SecondsPerPixel;
    PaintSpaceTimeBackdrop(painter, layout, title, axis, FieldW, Styled);

    // Until the last column passes the right edge, ring columns and plot columns are the same and
    // one copy is enough.
    if (scrolled == 0) {
        painter.drawImage(plot.topLeft(), Ring);
    } else {
        // The column after the last tick's is the oldest shown.
        const int head = static_cast<int>((last + 1) % width);
        // With a width of 100 and the last tick in column 249, head is 50: ring columns 50 to 99
        // go to the left half and 0 to 49 to the right.
        painter.drawImage(plot.topLeft(), Ring, QRect(head, 0, plot.width() - head, plot.height()));
        if (head > 0)
            painter.drawImage(QPoint(plot.left() + plot.width() - head, plot.top()), Ring,
                              QRect(0, 0, head, plot.height()));
    }
    // Number 0 stands for no highlighted car, the same value CarAt() returns when it finds none.
    if (HighlightedNumber != 0)
        PaintHighlight(painter, plot, scrolled);
    if (HeldSamples > 0)
        PaintHeld(painter, plot, scrolled);
    PaintSpaceTimeOverlay(painter, layout, FieldW, JunctionX);
}

void TSpaceTimeLiveView::PaintHeld(QPainter& painter, const QRect& plot, std::int64_t scrolled) const
{
    // Each stretch of ticks in which an intervention held a car, marked as
    // every diagram marks it (PaintHeldStretch).
    const std::uint64_t kept = std::min<std::uint64_t>(Stored, Capacity);
    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int slot = 0; slot < CarSlots; ++slot) {
        QPolygonF line;
        std::int32_t number = 0;
        std::uint64_t previousTick = 0;
        const auto flush = [&] {
            if (line.isEmpty())
                return;
            PaintHeldStretch(painter, line);
            line.clear();
        };
        // Walks one slot's samples from oldest to newest, growing a line while the same car stays
        // held on consecutive ticks.
        for (std::uint64_t k = Stored - kept; k < Stored; ++k) {
            const auto index = static_cast<std::size_t>(k % Capacity);
            const std::uint64_t tick = Ticks[index];
            const std::int64_t x = static_cast<std::int64_t>(Column(tick)) - scrolled;
            const TSample& sample = SamplesOf(index)[slot];
            const bool goesOn =
                sample.Held && x >= 0 && !line.isEmpty() && sample.Number == number && previousTick + 1 == tick;
            if (!goesOn)
                flush();
            // Ticks scrolled out on the left are left out, so a stretch that began there starts at
            // its first visible tick, and its triangle with it.
            if (!sample.Held || x < 0)
                continue;
            number = sample.Number;
            previousTick = tick;
            line.append(QPointF(plot.left() + static_cast<double>(x) + 0.5,
                                plot.top() + PosToPlotY(sample.Pos, plot.height(), FieldW)));
        }
        // Draws the stretch that is still going on at the newest tick.
        flush();
    }
    painter.restore();
}

namespace {

// A shape of a role's mark, centred at point, size pixels across.
void PaintMark(QPainter& painter, TTrackRole role, const QPointF& point, double size)
{
    const double half = size / 2.0;
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.setBrush(RoleColour(role));
    switch (role) {
    case TTrackRole::Through: painter.drawEllipse(point, half, half); break;
    case TTrackRole::Turning: {
        const QPointF triangle[] = {point + QPointF(0.0, -half), point + QPointF(half, half),
                                    point + QPointF(-half, half)};
        painter.drawPolygon(triangle, 3);
        break;
    }
    case TTrackRole::Red: painter.drawRect(QRectF(point - QPointF(half, half), QSizeF(size, size))); break;
    }
}

}  // namespace

void TSpaceTimeLiveView::PaintHeads(QPainter& painter, const QRect& area) const
{
    const TSpaceTimeLayout layout = LayOutSpaceTime(area);
    const QRect& plot = layout.Plot;
    // Without a ring there is no column width to place the marks by, so nothing appears until
    // Paint() has run.
    if (Stored == 0 || Ring.isNull() || FieldW <= 0)
        return;
    const std::int64_t last = static_cast<std::int64_t>(Column(Ticks[Newest()]));
    const double x = plot.left() + static_cast<double>(last - Scrolled());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const TSample* samples = SamplesOf(Newest());
    for (int slot = 0; slot < CarSlots; ++slot) {
        const TSample& sample = samples[slot];
        if (!sample.OnRoad)
            continue;
        const double y = plot.top() + PosToPlotY(sample.Pos, plot.height(), FieldW);
        PaintMark(painter, sample.Role, QPointF(x, y), 7.0);
    }
    // The key, right-aligned above the plot.
    const QFontMetrics metrics(painter.font());
    const std::pair<TTrackRole, QString> keys[] = {{TTrackRole::Through, QStringLiteral("through")},
                                                   {TTrackRole::Turning, QStringLiteral("turning")},
                                                   {TTrackRole::Red, QStringLiteral("red car")}};
    double right = plot.right();
    const double baseline = plot.top() - 4.0;
    // Placed from the last entry to the first, which right-aligns the key without measuring its
    // whole width beforehand. Each entry moves the right edge left by its text and 20 pixels, room
    // for the mark included.
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
        const double width = metrics.horizontalAdvance(it->second);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QPointF(right - width, baseline), it->second);
        const double y = baseline - metrics.ascent() / 2.5;
        PaintMark(painter, it->first, QPointF(right - width - 7.0, y), 7.0);
        right -= width + 20.0;
    }
    painter.restore();
}

std::int64_t TSpaceTimeLiveView::Scrolled() const
{
    if (Stored == 0 || Ring.isNull())
        return 0;
    const auto last = static_cast<std::int64_t>(Column(Ticks[Newest()]));
    // The number of columns that have left the plot: with a width of 100 and the last tick in
    // column 249 it is 150, and up to column 99 it is 0.
    return std::max<std::int64_t>(0, last - (Ring.width() - 1));
}

void TSpaceTimeLiveView::PaintHighlight(QPainter& painter, const QRect& plot, std::int64_t scrolled) const
{
    // The car's line from the kept ticks shown, three pixels wide in its
    // colour at full strength.
    const std::uint64_t kept = std::min<std::uint64_t>(Stored, Capacity);
    QPolygonF line;
    QPen pen;
    auto flush = [&] {
        // A lone point is dropped, since a polyline needs two.
        if (line.size() > 1) {
            painter.setPen(pen);
            painter.drawPolyline(line);
        }
        line.clear();
    };
    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    std::uint64_t previousTick = 0;
    for (std::uint64_t k = Stored - kept; k < Stored; ++k) {
        const auto index = static_cast<std::size_t>(k % Capacity);
        const std::uint64_t tick = Ticks[index];
        const std::int64_t x = static_cast<std::int64_t>(Column(tick)) - scrolled;
        const TSample* samples = SamplesOf(index);
        const TSample* found = nullptr;
        for (int slot = 0; slot < CarSlots; ++slot)
            if (samples[slot].OnRoad && samples[slot].Number == HighlightedNumber)
                found = &samples[slot];
        // A missing car, a tick left of the plot or a skipped tick ends the line. Only the skipped
        // tick goes on to start a new line with its own point.
        if (found == nullptr || x < 0 || (!line.isEmpty() && previousTick + 1 != tick)) {
            flush();
            if (found == nullptr || x < 0)
                continue;
        }
        // The pen is applied when the line is flushed, so a line along which the role changes
        // takes the colour of its last point throughout.
        pen = QPen(RoleColour(found->Role), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        line.append(QPointF(plot.left() + static_cast<double>(x) + 0.5,
                            plot.top() + PosToPlotY(found->Pos, plot.height(), FieldW)));
        previousTick = tick;
    }
    flush();
    painter.restore();
}

std::int32_t TSpaceTimeLiveView::CarAt(const QRect& area, const QPoint& point) const
{
    if (Stored == 0 || Ring.isNull())
        return 0;
    const QRect plot = LayOutSpaceTime(area).Plot;
    // The area must give the plot size of the last Paint(), or the ring's columns would not match
    // the pixels pointed at.
    if (plot.size() != Ring.size() || !plot.contains(point))
        return 0;
    constexpr double Reach = 4.0;
    const std::int64_t scrolled = Scrolled();
    // Turns the pixel into an unwrapped column, so that it compares directly with Column().
    const std::int64_t column = point.x() - plot.left() + scrolled;
    const double y = point.y() - plot.top();
    double best = Reach;
    std::int32_t number = 0;
    const std::uint64_t kept = std::min<std::uint64_t>(Stored, Capacity);
    for (std::uint64_t k = Stored - kept; k < Stored; ++k) {
        const auto index = static_cast<std::size_t>(k % Capacity);
        const auto at = static_cast<std::int64_t>(Column(Ticks[index]));
        // One column to either side counts too, so a thin line need not be hit exactly.
        if (at < column - 1 || at > column + 1)
            continue;
        const TSample* samples = SamplesOf(index);
        for (int slot = 0; slot < CarSlots; ++slot) {
            if (!samples[slot].OnRoad)
                continue;
            const double distance = std::abs(PosToPlotY(samples[slot].Pos, plot.height(), FieldW) - y);
            // The distance is measured vertically at each tick. As best starts at Reach, a car
            // exactly 4 pixels away still counts, and of two equally near samples the later one
            // examined wins.
            if (distance <= best) {
                best = distance;
                number = samples[slot].Number;
            }
        }
    }
    return number;
}

}  // namespace junction
