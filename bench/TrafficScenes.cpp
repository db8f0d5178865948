/*
 * Prepares the traffic that benchmarks start from and turns allocation counts into per-tick
 * figures. A scene's name becomes a TScene through BenchScene and ShowTime; DefaultsAfter and
 * FullTable then run Simulate on it, moving the clock by TickMs before each call. TTickCounters
 * needs its calls in pairs around a tick: Before takes a snapshot, After books the difference
 * under one kind, and Report divides the sums.
 */
#include "TrafficScenes.h"

#include "AllocationCounter.h"
#include "Scenes.h"
#include "traffic/Simulate.h"

#include <stdexcept>
#include <string>

namespace junction::bench {

int OccupiedSlots(const TTrafficState& state)
{
    int occupied = 0;
    for (int i = 1; i <= CarSlots; ++i)
        occupied += state.Cars[i].Kind > KindFree ? 1 : 0;
    return occupied;
}

namespace {

// The model's part of a scene of the shared set (tests/scenes), which the
// benchmarks run at the window's tick, from the scene's texts alone.
scenes::TModelScene BenchScene(const char* name)
{
    scenes::TModelScene model = scenes::ModelScene(scenes::Scene(name));
    // The loops below step by the fixed TickMs and apply no Sets, so a scene that needs either
    // would silently run as different traffic.
    if (model.TickMs != TickMs || !model.Sets.empty())
        throw std::runtime_error(std::string(name) + ": the benchmarks run a scene's start at 50 ms a tick");
    return model;
}

// Show time of the scene: its state, texts and clock.
TScene ShowTime(const scenes::TModelScene& model)
{
    TScene scene;
    scene.Boxes = model.Boxes;
    scene.Clock.Now = model.ClockStart;
    SetUpTraffic(scene.Start, model.Width, model.Height, scene.Clock);
    // Set after SetUpTraffic so that the scene's seed is the one that stands.
    scene.Start.TurnSeed = model.Seed;
    return scene;
}

}  // namespace

TScene DefaultsAfter(int ticks)
{
    TScene scene = ShowTime(BenchScene("defaults"));
    for (int t = 0; t < ticks; ++t) {
        scene.Clock.Now += TickMs;
        Simulate(scene.Start, scene.Boxes, scene.Clock);
    }
    return scene;
}

TScene FullTable(int length)
{
    // Found by running the traffic on: the first such stretch begins near
    // tick 13,100 and lasts 940 ticks.
    constexpr int SearchLimit = 100'000;
    const TScene shown = ShowTime(BenchScene("full-table"));
    TScene scene;
    scene.Boxes = shown.Boxes;
    scene.Length = length;
    TTrafficState state = shown.Start;
    TManualClock clock(shown.Clock.Now);
    int fullTicks = 0;
    for (int t = 0; t < SearchLimit; ++t) {
        clock.Now += TickMs;
        Simulate(state, scene.Boxes, clock);
        if (OccupiedSlots(state) != CarSlots) {
            fullTicks = 0;
            continue;
        }
        // Only the first full tick of a stretch is kept as the start; a later stretch overwrites
        // it. With length 3, the fourth full tick in a row returns.
        if (fullTicks == 0) {
            scene.Start = state;
            scene.Clock.Now = clock.Now;
        }
        // The start is full, and so are the length ticks after it.
        if (++fullTicks == length + 1)
            return scene;
    }
    throw std::runtime_error("no stretch of traffic keeps the car table full");
}

void TTickCounters::Before(const TTrafficState& state)
{
    ReadTickBefore = state.ReadTick;
    CarCountBefore = state.CarCount;
    AllocationsBefore = AllocationCount();
}

void TTickCounters::After(const TTrafficState& state)
{
    const std::uint64_t allocations = AllocationCount() - AllocationsBefore;
    // ReadTick going from 4 to 5 is a read; standing at 5 for another tick is not.
    const bool read = state.ReadTick != ReadTickBefore && state.ReadTick % 5 == 0;
    const bool entry = state.CarCount != CarCountBefore;
    // A read wins over an entry, so a tick with both counts only under Read.
    TKind& kind = read ? Read : entry ? Entry : Plain;
    ++kind.Ticks;
    kind.Allocations += allocations;
    ++Ticks;
    Occupied += static_cast<std::uint64_t>(OccupiedSlots(state));
}

void TTickCounters::Report(benchmark::State& benchmarkState) const
{
    // A kind that never occurred reports 0 instead of dividing by zero.
    const auto perTick = [](std::uint64_t total, std::uint64_t ticks) {
        return ticks == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(ticks);
    };
    // Summed before dividing, to weight by ticks: 90 plain ticks without allocations and 10
    // entries with 20 give 0.2.
    benchmarkState.counters["allocs_per_tick"] =
        perTick(Plain.Allocations + Entry.Allocations, Plain.Ticks + Entry.Ticks);
    benchmarkState.counters["allocs_per_plain_tick"] = perTick(Plain.Allocations, Plain.Ticks);
    benchmarkState.counters["allocs_per_entry"] = perTick(Entry.Allocations, Entry.Ticks);
    benchmarkState.counters["allocs_per_read"] = perTick(Read.Allocations, Read.Ticks);
    benchmarkState.counters["occupied"] = perTick(Occupied, Ticks);
}

}  // namespace junction::bench
