// Speed of junction-sim's tick loop with the form's defaults, in ticks per
// second (items_per_second): with no output, as a run without --trace, and
// with the trace and the displays written through their writers to /dev/null.
// allocs_per_tick counts heap allocations per tick, so that the runner's own
// share can be told from the model's.

#include "DisplaysWriter.h"
#include "ErrorLog.h"
#include "Options.h"
#include "OutputBuffer.h"
#include "OutputFile.h"
#include "Runner.h"
#include "Simulate.h"
#include "Summary.h"
#include "TraceWriter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> Allocations{0};
}  // namespace

// The replacements below pair malloc with free; GCC cannot see that through
// inlining and would warn at every delete of this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Reports the allocations made since start, per iteration.
void CountAllocations(benchmark::State& state, std::uint64_t start)
{
    state.counters["allocs_per_tick"] = benchmark::Counter(
        static_cast<double>(Allocations.load() - start), benchmark::Counter::kAvgIterations);
}

using namespace junction;
using namespace junction::sim;

// The model alone, for comparison: Simulate with a fixed clock and the boxes.
void BM_SimulateOnly(benchmark::State& state)
{
    TTrafficState traffic{};
    TBoxTexts boxes;
    TManualClock clock(0);
    SetUpTraffic(traffic, 500, 408, clock);
    const std::uint64_t allocations = Allocations.load();
    for (auto _ : state) {
        clock.Now += 50;
        Simulate(traffic, boxes, clock);
        benchmark::DoNotOptimize(traffic);
    }
    CountAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulateOnly);

// The runner as a run without output files has it: summary and error log.
void BM_RunnerNoOutput(benchmark::State& state)
{
    const TRunOptions options;
    TRunner runner(options);
    TSummaryCounter counter(options.TickMs);
    TErrorLog errorLog(stderr);
    runner.AddObserver(counter);
    runner.AddObserver(errorLog);
    runner.ShowTime();
    const std::uint64_t allocations = Allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.Tick());
    CountAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(counter.Summary(runner.Boxes()));
}
BENCHMARK(BM_RunnerNoOutput);

// As above, with the trace (and, for the second, the displays) written to
// /dev/null by the program's own file and writer.
void BM_RunnerWithFiles(benchmark::State& state)
{
    const bool withDisplays = state.range(0) != 0;
    const TRunOptions options;
    TRunner runner(options);
    TSummaryCounter counter(options.TickMs);
    TErrorLog errorLog(stderr);
    TOutputFile traceFile("/dev/null", stdout);
    TOutputBuffer traceBuffer(traceFile.Sink());
    TTraceWriter trace(traceBuffer);
    TOutputFile displaysFile("/dev/null", stdout);
    TOutputBuffer displaysBuffer(displaysFile.Sink());
    TDisplaysWriter displays(displaysBuffer);
    runner.AddObserver(counter);
    runner.AddObserver(trace);
    if (withDisplays)
        runner.AddObserver(displays);
    runner.AddObserver(errorLog);
    runner.ShowTime();
    const std::uint64_t allocations = Allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.Tick());
    CountAllocations(state, allocations);
    traceBuffer.Flush();
    displaysBuffer.Flush();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunnerWithFiles)->ArgName("displays")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
