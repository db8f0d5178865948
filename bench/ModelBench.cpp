// The model alone: Simulate over the benchmark's own state, boxes and clock,
// and the least work a traffic step needs (the slot loops) for comparison.
//
// Simulate/full_table replays 512 ticks in which all 30 slots stay occupied;
// Simulate/defaults runs the form's defaults on from tick 2,000. Before the
// timed loop, one untimed pass over the same traffic counts the allocations
// per tick without a settings read (allocs_per_tick) and with one
// (allocs_per_read) and the mean number of occupied slots (occupied).

#include "AllocationCounter.h"
#include "Limits.h"
#include "Simulate.h"
#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace junction;
using namespace junction::bench;

constexpr int FullTableTicks = 512;
constexpr int DefaultsWarmUp = 2000;
constexpr int CensusTicks = 10'000;

// Runs the scene's traffic for one tick, replaying from its start when the
// stretch is over.
struct TReplay {
    explicit TReplay(const TScene& scene) : Scene(scene), State(scene.Start), Boxes(scene.Boxes), Clock(scene.Clock) {}

    void Tick()
    {
        if (Scene.Length != 0 && Done == Scene.Length) {
            State = Scene.Start;
            Done = 0;
        }
        Clock.Now += TickMs;
        Simulate(State, Boxes, Clock);
        ++Done;
    }

    const TScene& Scene;
    TTrafficState State;
    TBoxTexts Boxes;
    TManualClock Clock;
    int Done = 0;
};

void RunSimulate(benchmark::State& state, const TScene& scene)
{
    {
        TReplay census(scene);
        TTickCounters counters;
        for (int t = 0; t < CensusTicks; ++t) {
            counters.Before(census.State);
            census.Tick();
            counters.After(census.State);
        }
        counters.Report(state);
    }
    TReplay replay(scene);
    for (auto _ : state) {
        replay.Tick();
        benchmark::DoNotOptimize(replay.State);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Simulate_FullTable(benchmark::State& state)
{
    static const TScene scene = FullTable(FullTableTicks);
    RunSimulate(state, scene);
}
BENCHMARK(BM_Simulate_FullTable)->Name("Simulate/full_table");

void BM_Simulate_Defaults(benchmark::State& state)
{
    static const TScene scene = DefaultsAfter(DefaultsWarmUp);
    RunSimulate(state, scene);
}
BENCHMARK(BM_Simulate_Defaults)->Name("Simulate/defaults");

// The slot loops over a full table: 30 x 30 slot pairs.
BENCHMARK(MeasureSlotLoopsOnFullTable)->Name("SlotLoops/full_table");

}  // namespace

BENCHMARK_MAIN();
