/*
 * Keeps a detector's recent passages in a fixed ring and derives counts, flow, speed and headway
 * from them for a given tick. Add stores running totals beside each passage, which lets DropAfter
 * go back in time and FiguresAt report an earlier count without recounting. The lookups use binary
 * search, so passages must be added in tick order. Saving writes the ring oldest first, and
 * restoring accepts a log of the same place, placed tick and capacity.
 */
#include "measure/Passages.h"

#include "measure/Units.h"

#include <algorithm>
#include <cmath>

namespace junction::measure {

// At least one entry is allocated, because ring positions are taken modulo the ring's size.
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
    // A passage without a finite speed still counts in Total but stays out of the sum, so one NaN
    // cannot spoil the later means. SpeedCount can therefore be less than Total.
    if (std::isfinite(passage.Speed)) {
        SpeedSum += passage.Speed;
        ++SpeedCount;
    }
    TEntry entry{passage, Total, SpeedSum, SpeedCount};
    if (Size < Ring.size()) {
        Ring[(Head + Size) % Ring.size()] = entry;
        ++Size;
    } else {
        // In a full ring the oldest entry's place is reused and Head moves on to the next oldest.
        // Total goes on counting passages that have been overwritten.
        Ring[Head] = entry;
        Head = (Head + 1) % Ring.size();
    }
}

void TDetectorLog::DropAfter(std::uint64_t tick)
{
    // Shrinking Size from the newest end is enough: Head stays put, and the next Add overwrites
    // the dropped entries.
    while (Size > 0 && Entry(Size - 1).Passage.Tick > tick)
        --Size;
    if (Size > 0) {
        // The newest remaining entry holds the totals as they stood just after it, so nothing has
        // to be subtracted.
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
    std::size_t high = Size;
    // Finds the first index whose tick lies beyond the given one, which equals the number of
    // entries up to it. With ticks 5, 8, 8, 12 and tick 8 the result is 3, so passages sharing a
    // tick are all included.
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
    // The comparison comes before the subtraction because the ticks are unsigned. Placed at 100,
    // tick 400 gives a span of 300, tick 2000 gives the full 1200, and tick 100 gives 0.
    return std::min(SpanTicks, tick > Placed ? tick - Placed : 0);
}

std::optional<double> TDetectorLog::FlowAt(std::uint64_t tick) const
{
    const std::uint64_t span = SpanAt(tick);
    if (span < LeastFlowTicks)
        return std::nullopt;
    // Counts the passages after tick - span up to and including tick. With 60 of them in a full
    // span of 1200 ticks, which is 60 s, the flow is 3600 per hour.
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
    // Walks from newest to oldest, so the first passage met sets lastTick, and firstTick ends at
    // the oldest one within the span.
    for (std::size_t i = newest; i > 0; --i) {
        const TPassage& passage = Entry(i - 1).Passage;
        // A passage exactly span ticks old is left out, the same boundary as in FlowAt.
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
    // A headway needs two passages. Ticks 100, 140 and 200 give 100 ticks over 2 gaps, so 50 ticks
    // or 2.5 s.
    if (count > 1)
        figures.MeanHeadwaySeconds =
            Seconds(static_cast<double>(lastTick - firstTick)) / static_cast<double>(count - 1);
    return figures;
}

std::optional<double> TDetectorLog::MeanSpeedKmh() const
{
    if (SpeedCount == 0)
        return std::nullopt;
    return Kmh(SpeedSum / static_cast<double>(SpeedCount));
}

void SavePassage(TStateWriter& out, const TPassage& passage)
{
    out.U64(passage.Tick);
    out.I32(passage.Number);
    out.I32(passage.Kind);
    out.F64(passage.Speed);
}

TPassage ReadPassage(TStateReader& in)
{
    TPassage passage;
    passage.Tick = in.U64();
    passage.Number = in.I32();
    passage.Kind = in.I32();
    passage.Speed = in.F64();
    return passage;
}

namespace {

constexpr std::string_view LogTag = "JDLG";
constexpr std::uint32_t LogFormat = 1;
// The bytes of one entry: 24 for the passage (8 + 4 + 4 + 8) and 24 for its three totals. It must
// change together with the fields written in SaveState.
constexpr std::size_t SavedEntryBytes = 48;

}  // namespace

std::string TDetectorLog::SaveState() const
{
    TStateWriter out(LogTag, LogFormat);
    out.U8(static_cast<std::uint8_t>(Where.Road));
    out.F64(Where.At);
    out.U64(Placed);
    out.U64(Ring.size());
    out.U64(Total);
    out.F64(SpeedSum);
    out.U64(SpeedCount);
    // The passages kept, oldest first, each with its totals.
    out.U64(Size);
    for (std::size_t i = 0; i < Size; ++i) {
        const TEntry& entry = Entry(i);
        SavePassage(out, entry.Passage);
        out.U64(entry.Total);
        out.F64(entry.SpeedSum);
        out.U64(entry.SpeedCount);
    }
    return out.Take();
}

void TDetectorLog::RestoreState(std::string_view saved)
{
    TStateReader in(saved, LogTag, LogFormat, "detector log");
    TDetectorPlace place;
    place.Road = static_cast<TRoad>(in.U8());
    place.At = in.F64();
    const std::uint64_t placed = in.U64();
    // These reads follow the order of SaveState, and a mismatch throws before any member is
    // changed.
    if (!(place == Where) || placed != Placed || in.U64() != Ring.size())
        throw EStateError("the saved detector log is that of another detector");
    const std::uint64_t total = in.U64();
    const double speedSum = in.F64();
    const std::uint64_t speedCount = in.U64();
    const std::size_t size = in.Count(SavedEntryBytes);
    in.Check(size <= Ring.size());
    std::vector<TEntry> entries(size);
    for (TEntry& entry : entries) {
        entry.Passage = ReadPassage(in);
        entry.Total = in.U64();
        entry.SpeedSum = in.F64();
        entry.SpeedCount = in.U64();
    }
    in.End();
    // The entries were saved oldest first, so they go to the front of the ring with Head at 0.
    // Their positions may differ from those in the saved log, but their order does not.
    std::copy(entries.begin(), entries.end(), Ring.begin());
    Head = 0;
    Size = size;
    Total = total;
    SpeedSum = speedSum;
    SpeedCount = speedCount;
}

}  // namespace junction::measure
