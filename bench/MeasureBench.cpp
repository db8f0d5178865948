// What the window's measurements add to a tick of the model: the moves of
// the cars taken between the traffic step and the entry step, and the
// record of the tick (its road figures, every slot's speed, the cars that
// left and three detectors' passages) in rings allocated up front.
//
// Measure/simulate is the model's tick alone, Measure/simulate_and_record the
// same tick with the measurements, on the form's defaults from tick 2,000.
// allocs_per_iteration counts the heap allocations of the measurements alone
// (the model's settings reads allocate their texts).

#include "AllocationCounter.h"
#include "measure/TickMoves.h"
#include "measure/TrafficRecord.h"
#include "traffic/Simulate.h"
#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace junction;
using namespace junction::bench;

constexpr int WarmUp = 2000;

void BM_Simulate(benchmark::State& state)
{
    TScene scene = DefaultsAfter(WarmUp);
    for (auto _ : state) {
        scene.Clock.Now += TickMs;
        Simulate(scene.Start, scene.Boxes, scene.Clock);
        benchmark::DoNotOptimize(scene.Start);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Simulate)->Name("Measure/simulate");

void BM_SimulateAndRecord(benchmark::State& state)
{
    TScene scene = DefaultsAfter(WarmUp);
    measure::TTickMoveWatch watch;
    measure::TTrafficRecord record;
    record.ShowTime(scene.Start);
    record.AddDetector({measure::TRoad::Main, 150.0});
    record.AddDetector({measure::TRoad::Main, 450.0});
    record.AddDetector({measure::TRoad::Branch, 400.0});
    std::uint64_t tick = 0;
    std::uint64_t measureAllocations = 0;
    for (auto _ : state) {
        scene.Clock.Now += TickMs;
        std::uint64_t before = AllocationCount();
        watch.BeginTick(scene.Start);
        measureAllocations += AllocationCount() - before;
        const bool entryOpen = TrafficStep(scene.Start, scene.Boxes);
        before = AllocationCount();
        watch.AfterTrafficStep(scene.Start);
        measureAllocations += AllocationCount() - before;
        EntryStep(scene.Start, scene.Boxes, scene.Clock, entryOpen);
        before = AllocationCount();
        record.AddTick(++tick, watch.EndTick(scene.Start), scene.Start);
        measureAllocations += AllocationCount() - before;
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(static_cast<double>(measureAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulateAndRecord)->Name("Measure/simulate_and_record");

}  // namespace

BENCHMARK_MAIN();
