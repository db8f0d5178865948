// The model alone: Simulate over the benchmark's own state, boxes and clock,
// and the least time a traffic step needs (the chain of its blends) for
// comparison.
//
// Simulate/full_table replays 512 ticks in which all 30 slots stay occupied;
// Simulate/defaults runs the form's defaults on from tick 2,000. Before the
// timed loop, one untimed pass over the same traffic counts the allocations
// per tick without a settings read (allocs_per_tick) and with one
// (allocs_per_read), the mean number of occupied slots (occupied) and of
// follow blends per tick (blends), and the longest dependency path of those
// blends per tick (dataflow_blends; see TDataflow in Limits.h) with the ticks
// whose replay could not be checked (dataflow_unchecked).
//
// Step/defaults/... run the same ticks with the traffic step named: the
// reference step, each build of the fast step, and the fast step writing a
// step record; Simulate is the fast step as TrafficStep chooses it.

#include "AllocationCounter.h"
#include "Limits.h"
#include "traffic/FastStep.h"
#include "traffic/Simulate.h"
#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace junction;
using namespace junction::bench;

constexpr int FullTableTicks = 512;
constexpr int DefaultsWarmUp = 2000;
constexpr int CensusTicks = 10'000;

// Runs the scene's traffic for one tick, replaying from its start when the
// stretch is over. Without a step, with Simulate; with one, with that step
// and EntryStep.
struct TReplay {
    explicit TReplay(const TScene& scene, fast::TStepFunction step = nullptr, TStepRecord* record = nullptr)
        : Scene(scene), State(scene.Start), Boxes(scene.Boxes), Clock(scene.Clock), Step(step), Record(record)
    {
    }

    void Tick()
    {
        if (Scene.Length != 0 && Done == Scene.Length) {
            State = Scene.Start;
            Done = 0;
        }
        Clock.Now += TickMs;
        if (Step)
            EntryStep(State, Boxes, Clock, Step(State, Boxes, Record));
        else
            Simulate(State, Boxes, Clock);
        ++Done;
    }

    const TScene& Scene;
    TTrafficState State;
    TBoxTexts Boxes;
    TManualClock Clock;
    fast::TStepFunction Step;
    TStepRecord* Record;
    int Done = 0;
};

void RunSimulate(benchmark::State& state, const TScene& scene, fast::TStepFunction step = nullptr,
                 bool recording = false)
{
    if (!step && state.thread_index() == 0) {
        state.counters["blends"] = BlendsPerTick(scene, CensusTicks);
        // The dataflow floor of the same ticks (see TDataflow), in blends.
        const TDataflow flow = DataflowPath(scene, CensusTicks);
        state.counters["dataflow_blends"] = flow.PathBlends;
        state.counters["dataflow_unchecked"] = flow.Unchecked;
    }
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
    TStepRecord record;
    TReplay replay(scene, step, recording ? &record : nullptr);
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

bool ReferenceStep(TTrafficState& traffic, TBoxes& boxes, TStepRecord* record)
{
    return ReferenceTrafficStep(traffic, boxes, record);
}
bool ChosenStep(TTrafficState& traffic, TBoxes& boxes, TStepRecord* record)
{
    return TrafficStep(traffic, boxes, record);
}

void BM_Step_Defaults(benchmark::State& state, fast::TStepFunction step, bool recording)
{
    static const TScene scene = DefaultsAfter(DefaultsWarmUp);
    if (!step) {
        state.SkipWithError("not built for this processor");
        return;
    }
    RunSimulate(state, scene, step, recording);
}
BENCHMARK_CAPTURE(BM_Step_Defaults, reference, ReferenceStep, false)->Name("Step/defaults/reference");
BENCHMARK_CAPTURE(BM_Step_Defaults, portable, fast::PortableStep, false)->Name("Step/defaults/portable");
BENCHMARK_CAPTURE(BM_Step_Defaults, avx2, fast::Avx2Step(), false)->Name("Step/defaults/avx2");
// The fast step, chosen as TrafficStep chooses it, without and with a record.
BENCHMARK_CAPTURE(BM_Step_Defaults, plain, ChosenStep, false)->Name("Step/defaults/plain");
BENCHMARK_CAPTURE(BM_Step_Defaults, recorded, ChosenStep, true)->Name("Step/defaults/recorded");

BENCHMARK(MeasureBlendChain)->Name("BlendChain");
BENCHMARK(MeasureDivisionThroughput)->Name("DivisionThroughput");
BENCHMARK(MeasureCycle)->Name("Cycle");

}  // namespace

BENCHMARK_MAIN();
