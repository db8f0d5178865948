/*
 * Logs the cars that pass one detector and works out flow, speed and headway from the log. Each
 * ring entry carries the running totals as of its passage, so figures for an earlier tick can be
 * read back and DropAfter can restore them from the newest entry left. Searches rely on passages
 * being added in tick order.
 */
#include "measure/Passages.h"

#include "measure/Units.h"

#include <algorithm>
#include <cmath>

namespace junction::measure {

// At least one entry, since positions are taken modulo the ring's size.
TDetectorLog::TDetectorLog(const TDetectorPlace& place, std::uint64_t placedTick, std::size_t capacity)
    : Where(place), Placed(placedTick), Ring(std::max<std::size_t>(capacity, 1))
{
}

int TDetectorLog::AddTick(std::uint64_t tick, const TTickMoves& moves, std::int32_t junctionX)
{
    int passed = 0;
    for (const TCarMove& move : moves) {
        if (!Passes(Where, move, junctionX))
            continue;
        Add(TPassage{tick, move.Number, move.Kind, move.Speed});
        ++passed;
    }
    return passed;
}

void TDetectorLog::Add(const TPassage& passage)
{
    ++Total;
    // One NaN would spoil the running sum for good; such a car still counts in Total.
    if (std::isfinite(passage.Speed)) {
        SpeedSum += passage.Speed;
        ++SpeedCount;
    }
    TEntry entry{passage, Total, SpeedSum, SpeedCount};
    if (Size < Ring.size()) {
        Ring[(Head + Size) % Ring.size()] = entry;
        ++Size;
    } else {
        // The ring is full: the newest replaces the oldest, and Head moves on to the next oldest.
        Ring[Head] = entry;
        Head = (Head + 1) % Ring.size();
    }
}

void TDetectorLog::DropAfter(std::uint64_t tick)
{
    while (Size > 0 && Entry(Size - 1).Passage.Tick > tick)
        --Size;
    if (Size > 0) {
        const TEntry& newest = Entry(Size - 1);
        Total = newest.Total;
        SpeedSum = newest.SpeedSum;
        SpeedCount = newest.SpeedCount;
    } else if (tick <= Placed) {
        Total = 0;
        SpeedSum = 0.0;
        SpeedCount = 0;
    }
    // Otherwise the ring had let go of the passages before tick: the totals
    // stay as they were, the best that is known.
}

std::size_t TDetectorLog::KeptUpTo(std::uint64_t tick) const
{
    // Passages are kept in order of their ticks.
    std::size_t low = 0;
    // Entries before low are at or before tick, those from high on are later. For ticks 5, 8, 8,
    // 12 and tick 8 the result is 3.
    std::size_t high = Size;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (Entry(middle).Passage.Tick <= tick)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::uint64_t TDetectorLog::SpanAt(std::uint64_t tick) const
{
    // The comparison keeps the unsigned difference from wrapping. Placed at 100, tick 400 gives
    // 300 and tick 2000 gives 1200.
    return std::min(SpanTicks, tick > Placed ? tick - Placed : 0);
}

std::optional<double> TDetectorLog::FlowAt(std::uint64_t tick) const
{
    const std::uint64_t span = SpanAt(tick);
    if (span < LeastFlowTicks)
        return std::nullopt;
    // Counts the passages after tick - span up to tick: 50 of them in 1200 ticks (60 s) make 3000
    // per hour.
    const std::size_t count = KeptUpTo(tick) - KeptUpTo(tick - span);
    return static_cast<double>(count) / Hours(static_cast<double>(span));
}

TDetectorFigures TDetectorLog::FiguresAt(std::uint64_t tick) const
{
    TDetectorFigures figures;
    const std::uint64_t span = SpanAt(tick);
    figures.SpanSeconds = Seconds(static_cast<double>(span));
    // The newest passage up to tick, and the totals as they stood then.
    const std::size_t newest = KeptUpTo(tick);
    // Before the oldest passage kept, one fewer than its total.
    figures.Passed = newest > 0 ? Entry(newest - 1).Total : (Size > 0 ? Entry(0).Total - 1 : Total);
    if (span == 0)
        return figures;

    double speedSum = 0.0;
    std::uint64_t speedCount = 0;
    std::uint64_t count = 0;
    std::uint64_t firstTick = 0;
    std::uint64_t lastTick = 0;
    for (std::size_t i = newest; i > 0; --i) {
        const TPassage& passage = Entry(i - 1).Passage;
        // Leaves out a passage exactly span ticks old, as FlowAt does, so both give the same flow.
        if (passage.Tick + span <= tick)
            break;
        if (count == 0)
            lastTick = passage.Tick;
        firstTick = passage.Tick;
        ++count;
        if (std::isfinite(passage.Speed)) {
            speedSum += passage.Speed;
            ++speedCount;
        }
    }
    figures.RecentPassed = count;
    if (span >= LeastFlowTicks)
        figures.FlowPerHour = static_cast<double>(count) / Hours(static_cast<double>(span));
    if (speedCount > 0)
        figures.MeanSpeedKmh = Kmh(speedSum / static_cast<double>(speedCount));
    // Passages at ticks 100, 140 and 220 have two gaps: 120 ticks are 6 s, so the mean is 3 s. The
    // loop runs backwards, so lastTick was met first.
    if (count > 1)
        figures.MeanHeadwaySeconds =
            Seconds(static_cast<double>(lastTick - firstTick)) / static_cast<double>(count - 1);
    return figures;
}

std::optional<double> TDetectorLog::MeanSpeedKmh() const
{
    // Uses the running totals, so passages the ring has overwritten still count.
    if (SpeedCount == 0)
        return std::nullopt;
    return Kmh(SpeedSum / static_cast<double>(SpeedCount));
}

}  // namespace junction::measure
