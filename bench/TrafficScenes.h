#pragma once

#include "traffic/Boxes.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace junction::bench {

// Milliseconds per tick of the window's timer.
inline constexpr std::uint32_t TickMs = 50;

// Number of occupied slots of state.
int OccupiedSlots(const TTrafficState& state);

// A stretch of traffic that the benchmarks replay, from a scene of the shared
// set (tests/scenes/Scenes.h): Start is the state before the first of Length
// ticks, Boxes and Clock as they stood then.
struct TScene {
    TTrafficState Start{};
    TBoxTexts Boxes;
    TManualClock Clock{0};
    int Length = 0;  // ticks; 0: the traffic is not replayed but runs on
};

// The scene "defaults" of the shared set (tests/scenes): the form's
// defaults, set up at clock 0 and run for ticks ticks of 50 ms.
TScene DefaultsAfter(int ticks);

// A full car table: the scene "full-table" (the form's defaults with "min
// group" 10), from the first full table that stays full for the length
// ticks after it.
TScene FullTable(int length);

// Counts, per tick, the allocations of three kinds of tick, and the occupied
// slots. A tick read the settings when it advanced ReadTick to a multiple of
// five; a car entered in a tick that raised CarCount. Either writes box texts.
class TTickCounters {
public:
    // Call before the tick.
    void Before(const TTrafficState& state);
    // Call after the tick.
    void After(const TTrafficState& state);
    // Sets allocs_per_tick (ticks without a settings read),
    // allocs_per_plain_tick (without a settings read or an entry),
    // allocs_per_entry (with an entry and no settings read), allocs_per_read
    // (with a settings read) and occupied (mean occupied slots after a tick).
    void Report(benchmark::State& benchmarkState) const;

private:
    struct TKind {
        std::uint64_t Ticks = 0;
        std::uint64_t Allocations = 0;
    };
    std::uint64_t AllocationsBefore = 0;
    std::uint16_t ReadTickBefore = 0;
    std::int32_t CarCountBefore = 0;
    TKind Plain;
    TKind Entry;
    TKind Read;
    std::uint64_t Ticks = 0;
    std::uint64_t Occupied = 0;
};

}  // namespace junction::bench
