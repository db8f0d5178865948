// Speed of junction-sim's tick loop with the form's defaults, in ticks per
// second (items_per_second): with no output, as a run without --trace, and
// with the trace and the displays written through their writers to /dev/null.
// Before the timed loop, after 2,000 ticks, one untimed pass of the same
// runner counts the heap allocations per tick (see TTickCounters) and the
// mean number of occupied slots (occupied); the same ticks of the model alone
// give the follow blends per tick (blends).

#include "AllocationCounter.h"
#include "CsvWriters.h"
#include "Limits.h"
#include "Options.h"
#include "OutputBuffer.h"
#include "OutputFile.h"
#include "Runner.h"
#include "StreamWriters.h"
#include "Summary.h"
#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace junction;
using namespace junction::sim;
using junction::bench::TTickCounters;

constexpr int WarmUpTicks = 2000;
constexpr int CensusTicks = 10'000;

// WarmUpTicks ticks, so that what is allocated once (a file's buffer) is
// not counted as a tick's; the census pass over the next CensusTicks ticks;
// then the timed loop, which goes on from there.
void RunTicks(benchmark::State& state, TRunner& runner)
{
    for (int t = 0; t < WarmUpTicks; ++t)
        runner.Tick();
    TTickCounters counters;
    for (int t = 0; t < CensusTicks; ++t) {
        counters.Before(runner.State());
        runner.Tick();
        counters.After(runner.State());
    }
    counters.Report(state);
    static const double blends = junction::bench::BlendsPerTick(junction::bench::DefaultsAfter(WarmUpTicks), CensusTicks);
    state.counters["blends"] = blends;
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.Tick());
    state.SetItemsProcessed(state.iterations());
}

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
    RunTicks(state, runner);
    benchmark::DoNotOptimize(counter.Summary(runner.Boxes()));
}
BENCHMARK(BM_RunnerNoOutput)->Name("Runner/no_output");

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
    RunTicks(state, runner);
    traceBuffer.Flush();
    displaysBuffer.Flush();
}
BENCHMARK(BM_RunnerWithFiles)->Name("Runner/trace")->ArgName("displays")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
