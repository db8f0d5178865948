// Speed of junction-sim's tick loop with the form's defaults, in ticks per
// second (items_per_second): with no output, as a run without --trace, and
// with the trace and the displays written through their writers to /dev/null.
// Before the timed loop, after 2,000 ticks, one untimed pass of the same
// runner counts the heap allocations per tick (see TTickCounters) and the
// mean number of occupied slots (occupied); the same ticks of the model alone
// give the follow blends per tick (blends).
//
// Sweeps: a sweep of 32 runs on 1, 2, 4 and 8 jobs through the code of
// junction-sim --sweep (wall-clock time; cores is the machine's hardware
// threads), the same on 4 jobs with two detectors measured in every run,
// and the memory that one run of a sweep holds at its peak, for
// runs of 2,000 and 200,000 ticks: the heap above what was in use before it
// (glibc's mallinfo2, all threads' arenas) and with it the run's objects.

#include "AllocationCounter.h"
#include "experiment/Seeds.h"
#include "Limits.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/outputs/OutputFile.h"
#include "sim/outputs/StreamWriters.h"
#include "experiment/RunSummary.h"
#include "experiment/SweepRuns.h"
#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using namespace junction;
using namespace junction::sim;
using junction::bench::TTickCounters;

constexpr int WarmUpTicks = 2000;
constexpr int CensusTicks = 10'000;

// WarmUpTicks ticks, so that what is allocated once (a file's buffer) is
// not counted as a tick's; the census pass over the next CensusTicks ticks;
// then the timed loop, which goes on from there.
void RunTicks(benchmark::State& state, TModelRun& runner)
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
    static const double blends =
        junction::bench::BlendsPerTick(junction::bench::DefaultsAfter(WarmUpTicks), CensusTicks);
    state.counters["blends"] = blends;
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.Tick());
    state.SetItemsProcessed(state.iterations());
}

// The runner as a run without output files has it: summary and error log.
void BM_RunnerNoOutput(benchmark::State& state)
{
    const experiment::TRunOptions options;
    TModelRun runner(experiment::RunSetup(options));
    experiment::TSummaryCounter counter(options.TickMs);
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
    const experiment::TRunOptions options;
    TModelRun runner(experiment::RunSetup(options));
    experiment::TSummaryCounter counter(options.TickMs);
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
    trace.Complete();
    traceBuffer.Flush();
    displaysBuffer.Flush();
}
BENCHMARK(BM_RunnerWithFiles)->Name("Runner/trace")->ArgName("displays")->Arg(0)->Arg(1);

// The sweep of the benchmark table: turn 0, 10, 20 and 30 with the seeds
// 0..7, 10,000 ticks a run.
experiment::TRunOptions SweepOptions(std::uint64_t ticks)
{
    experiment::TRunOptions options;
    options.Ticks = ticks;
    options.Sweeps = {ParseSweep("turn=0:30:10")};
    options.Seeds = experiment::SeedRange("8");
    return options;
}

void BM_Sweep(benchmark::State& state)
{
    const auto jobs = static_cast<unsigned>(state.range(0));
    const experiment::TRunOptions options = SweepOptions(10'000);
    const experiment::TGrid grid = experiment::OptionsGrid(options);
    for (auto _ : state)
        benchmark::DoNotOptimize(experiment::RunGrid(options, grid, {0, grid.RunCount()}, jobs));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.RunCount()));
    state.counters["runs"] = static_cast<double>(grid.RunCount());
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_Sweep)
    ->Name("Sweep/32_runs")
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same sweep measuring two detectors in every run, against the plain
// sweep on as many jobs: the detectors' cost.
void BM_SweepDetectors(benchmark::State& state)
{
    const auto jobs = static_cast<unsigned>(state.range(0));
    experiment::TRunOptions options = SweepOptions(10'000);
    options.DetectorNames = {"main:400", "branch:300"};
    options.Detectors = {{measure::TRoad::Main, 400.0}, {measure::TRoad::Branch, 300.0}};
    const experiment::TGrid grid = experiment::OptionsGrid(options);
    for (auto _ : state)
        benchmark::DoNotOptimize(experiment::RunGrid(options, grid, {0, grid.RunCount()}, jobs));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.RunCount()));
}
BENCHMARK(BM_SweepDetectors)
    ->Name("Sweep/32_runs_2_detectors")
    ->ArgName("jobs")
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

#if defined(__GLIBC__)
// Bytes of heap in use now, in every arena.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// One run of the sweep, as RunRow makes it, with the heap sampled every
// 1,000 ticks: the peak above what was in use before the run.
void BM_RunHeap(benchmark::State& state)
{
    const auto ticks = static_cast<std::uint64_t>(state.range(0));
    const experiment::TRunOptions options = SweepOptions(ticks);
    const experiment::TGrid grid = experiment::OptionsGrid(options);
    double peak = 0.0;
    for (auto _ : state) {
        const double before = HeapInUse();
        const experiment::TRunOptions run = experiment::RunOptions(options, grid.Run(13));
        TModelRun runner(experiment::RunSetup(run));
        experiment::TSummaryCounter counter(run.TickMs);
        runner.AddObserver(counter);
        runner.ShowTime();
        for (std::uint64_t t = 1; t <= ticks; ++t) {
            runner.Tick();
            if (t % 1000 == 0)
                peak = std::max(peak, HeapInUse() - before);
        }
        runner.Finish();
        benchmark::DoNotOptimize(counter.Summary(runner.Boxes()));
    }
    state.counters["peak_heap_bytes"] = peak;
    // What a job holds besides the heap: its runner and counter.
    state.counters["run_bytes"] =
        static_cast<double>(sizeof(TModelRun) + sizeof(experiment::TSummaryCounter) + sizeof(experiment::TRunOptions))
        + peak;
}
BENCHMARK(BM_RunHeap)
    ->Name("Sweep/run_heap")
    ->ArgName("ticks")
    ->Arg(2'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
