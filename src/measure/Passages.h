#pragma once

#include "measure/CarMoves.h"
#include "measure/Detector.h"
#include "run/StateBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::measure {

// A car passing a detector.
struct TPassage {
    std::uint64_t Tick = 0;
    std::int32_t Number = 0;
    std::int32_t Kind = KindFree;
    double Speed = 0.0;  // pixels per tick, the car's Speed at its move (see TCarMove)
};

// A passage as saved bytes (see TStateWriter), and back.
void SavePassage(TStateWriter& out, const TPassage& passage);
TPassage ReadPassage(TStateReader& in);

// What a detector shows, over the last 60 s or since it was placed when that
// is shorter.
struct TDetectorFigures {
    std::uint64_t Passed = 0;                  // every passage since it was placed
    std::uint64_t RecentPassed = 0;            // within the span
    double SpanSeconds = 0.0;                  // the span the figures cover
    std::optional<double> FlowPerHour;         // vehicles per hour; none over less than 10 s
    std::optional<double> MeanSpeedKmh;        // of the cars that passed within the span
    std::optional<double> MeanHeadwaySeconds;  // between successive passages within the span
};

// The passages of one detector: the last ones in a ring allocated once, with
// the totals since it was placed. Passages come in order of their ticks.
class TDetectorLog {
public:
    // The span of the live figures: 60 s. A flow needs at least 10 s.
    static constexpr std::uint64_t SpanTicks = 1200;
    static constexpr std::uint64_t LeastFlowTicks = 200;

    // placedTick: the last tick before the detector counted, whose passages
    // it does not see. capacity: passages kept for the figures and for going
    // back in time; more than a span's worth.
    TDetectorLog(const TDetectorPlace& place, std::uint64_t placedTick, std::size_t capacity = 8192);

    const TDetectorPlace& Place() const { return Where; }
    std::uint64_t PlacedTick() const { return Placed; }

    // Adds the passages of one tick's moves; returns how many there were.
    int AddTick(std::uint64_t tick, const TTickMoves& moves, std::int32_t junctionX);
    void Add(const TPassage& passage);
    // Forgets every passage after tick.
    void DropAfter(std::uint64_t tick);

    // The figures as they stood after tick (a tick from PlacedTick() on).
    TDetectorFigures FiguresAt(std::uint64_t tick) const;
    // The flow of FiguresAt(tick) alone, found in logarithmic time.
    std::optional<double> FlowAt(std::uint64_t tick) const;

    // Totals since placed, for a whole run.
    std::uint64_t Passed() const { return Total; }
    // The mean speed of every passing car whose speed is known, km/h.
    std::optional<double> MeanSpeedKmh() const;

    // Where the log stands, as bytes that RestoreState reads back: a log of
    // the same place and capacity restored from them goes on as this one
    // does, passage for passage and figure for figure. RestoreState raises
    // EStateError for the bytes of another log or of none.
    std::string SaveState() const;
    void RestoreState(std::string_view saved);

    // Calls visit(const TPassage&) for every passage kept, oldest first.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::size_t i = 0; i < Size; ++i)
            visit(Ring[(Head + i) % Ring.size()].Passage);
    }

private:
    struct TEntry {
        TPassage Passage;
        // Totals up to and including this passage, so that going back
        // restores them.
        std::uint64_t Total = 0;
        double SpeedSum = 0.0;
        std::uint64_t SpeedCount = 0;
    };
    const TEntry& Entry(std::size_t i) const { return Ring[(Head + i) % Ring.size()]; }
    // The number of passages kept up to and including tick.
    std::size_t KeptUpTo(std::uint64_t tick) const;
    // The span of the figures at tick.
    std::uint64_t SpanAt(std::uint64_t tick) const;

    TDetectorPlace Where;
    std::uint64_t Placed;
    std::vector<TEntry> Ring;
    std::size_t Head = 0;  // the oldest entry
    std::size_t Size = 0;
    std::uint64_t Total = 0;
    double SpeedSum = 0.0;
    std::uint64_t SpeedCount = 0;
};

}  // namespace junction::measure
