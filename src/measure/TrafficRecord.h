#pragma once

#include "measure/CarMoves.h"
#include "measure/Detector.h"
#include "measure/FundamentalPoints.h"
#include "measure/Passages.h"
#include "measure/RoadFigures.h"
#include "measure/SeriesRing.h"
#include "traffic/StepRecord.h"
#include "traffic/TrafficState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace junction::measure {

// A slot after a tick: the number of its car (0 when free), its speed, and
// the rule of the tick's traffic step that last set its speed, when the step
// was recorded.
struct TSlotSample {
    std::int32_t Number = 0;
    float Speed = 0.0f;  // pixels per tick
    TSpeedRule Rule = TSpeedRule::None;
    bool RuleKnown = false;
};

// What is kept of every tick: the road's figures and every slot.
struct TTickSample {
    TRoadFigures Road;
    std::array<TSlotSample, CarSlots> Slots{};
};

// A car that left the road, with its last values as its move left them, and
// the Kind it had on the road.
struct TCarFate {
    std::uint64_t Tick = 0;  // the tick it left in
    int Slot = 0;
    TLeaving How = TLeaving::OnRoad;
    TCar Last;
};

// A placed detector and its passages.
struct TPlacedDetector {
    int Id = 0;  // unique within the record, in order of placing
    TDetectorLog Log;
};

// The measured history of a run for the window's panels and plots: one
// sample of every tick for the last KeepTicks() ticks, the cars that left, and
// the detectors with their passages. The samples' and the cars' rings grow in
// chunks as the run first fills them (a detector's ring is allocated when it
// is placed); once they are full, a tick allocates nothing. Going back to
// an earlier tick (RewindTo) forgets what came after it, for a run that goes
// on from there.
class TTrafficRecord {
public:
    // keepTicks: 15 minutes by default.
    explicit TTrafficRecord(std::uint64_t keepTicks = 15 * 60 * 20);
    // A record of the same past, its detectors with their ids and passages,
    // that goes on on its own (for a twin of the run).
    TTrafficRecord(const TTrafficRecord& other);
    TTrafficRecord& operator=(const TTrafficRecord&) = delete;

    // Starts afresh with the state at show time as tick 0; detectors stay,
    // with no passages.
    void ShowTime(const TTrafficState& state);
    // A completed tick (failed or not): its moves, the state after it and,
    // when the traffic step wrote one, its step record. Ticks follow one
    // another; a tick that the record holds already starts a new course of
    // the run from the tick before it (as RewindTo), and any other gap starts
    // the samples afresh at tick.
    void AddTick(std::uint64_t tick, const TTickMoves& moves, const TTrafficState& state,
                 const TStepRecord* step = nullptr);
    // Forgets every tick after tick.
    void RewindTo(std::uint64_t tick);

    std::uint64_t KeepTicks() const { return Samples.Capacity(); }
    // The memory the samples' and the cars' rings have taken so far, in bytes:
    // they grow to their capacity as the run first fills them.
    std::size_t RingBytes() const
    {
        return Samples.AllocatedValues() * sizeof(TTickSample) + Fates.capacity() * sizeof(TCarFate);
    }
    bool HasTicks() const { return !Samples.Empty(); }
    std::uint64_t FirstTick() const { return Samples.FirstTick(); }
    std::uint64_t LastTick() const { return Samples.LastTick(); }
    bool Holds(std::uint64_t tick) const { return Samples.Holds(tick); }
    // The sample of a tick that Holds().
    const TTickSample& At(std::uint64_t tick) const { return Samples.At(tick); }
    std::int32_t JunctionX() const { return Junction; }

    // Places a detector from the last tick on; returns its id.
    int AddDetector(const TDetectorPlace& place);
    // Places a detector that counts the passages after placedTick; returns
    // its id.
    int AddDetector(const TDetectorPlace& place, std::uint64_t placedTick);
    // Removes the detector of that id; false when there is none.
    bool RemoveDetector(int id);
    const std::vector<std::unique_ptr<TPlacedDetector>>& Detectors() const { return Placed; }

    // The first tick kept on which the car of number was in slot, counting
    // back from tick; nothing when it was not there at tick. When that is
    // FirstTick() the car may have entered earlier.
    std::optional<std::uint64_t> EnteredAt(int slot, std::int32_t number, std::uint64_t tick) const;
    // How the car of number left, when it left by tick and that is still kept.
    std::optional<TCarFate> FateOf(std::int32_t number, std::uint64_t tick) const;

    // The fundamental diagram's points of the complete 10 s windows kept that
    // end from..to, in order, into points (cleared first).
    void FundamentalPointsOf(std::uint64_t from, std::uint64_t to, std::vector<TFundamentalPoint>& points) const;

private:
    TSeriesRing<TTickSample> Samples;
    std::vector<TCarFate> Fates;  // a ring, oldest at FatesHead
    std::size_t FatesHead = 0;
    std::size_t FatesSize = 0;
    std::vector<std::unique_ptr<TPlacedDetector>> Placed;
    int NextId = 1;
    std::int32_t Junction = 0;
};

}  // namespace junction::measure
