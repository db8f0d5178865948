// The space-time diagram's cost per tick with the form's defaults: what
// AddTick adds to a tick for the live view (its ring painted) and for the
// runner's picture of a whole run; and what a repaint of the live view costs.
// The traffic is the defaults' first 2,400 ticks, then replayed; each replay
// breaks every line, as a gap in the ticks does.

#include "AllocationCounter.h"
#include "render/SpaceTimeLiveView.h"
#include "render/SpaceTimeRunPicture.h"
#include "traffic/Simulate.h"
#include "TrafficScenes.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace junction;
using namespace junction::bench;

// The live window's size in these figures.
const QRect LiveArea(0, 0, 1200, 450);

const std::vector<TTrafficState>& Traffic()
{
    static const std::vector<TTrafficState> states = [] {
        std::vector<TTrafficState> run;
        TScene scene = DefaultsAfter(0);
        TTrafficState state = scene.Start;
        run.push_back(state);
        for (int tick = 1; tick < 2400; ++tick) {
            scene.Clock.Now += TickMs;
            Simulate(state, scene.Boxes, scene.Clock);
            run.push_back(state);
        }
        return run;
    }();
    return states;
}

// Feeds add(tick, state) the traffic tick by tick, and reports ticks per
// second and heap allocations per tick.
template <typename Add>
void FeedTicks(benchmark::State& state, Add&& add)
{
    const auto& traffic = Traffic();
    std::uint64_t tick = 0;
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        add(tick, traffic[tick % traffic.size()]);
        ++tick;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_LiveViewAddTick(benchmark::State& state)
{
    TSpaceTimeLiveView view;
    QImage window(LiveArea.size(), QImage::Format_RGB32);
    {
        QPainter painter(&window);
        view.Paint(painter, LiveArea, "live");  // makes the ring
    }
    FeedTicks(state, [&](std::uint64_t tick, const TTrafficState& traffic) { view.AddTick(tick, traffic); });
}
BENCHMARK(BM_LiveViewAddTick)->Name("LiveView/AddTick");

void BM_LiveViewPaint(benchmark::State& state)
{
    TSpaceTimeLiveView view;
    const auto& traffic = Traffic();
    for (std::uint64_t tick = 0; tick < traffic.size(); ++tick)
        view.AddTick(tick, traffic[tick]);
    QImage window(LiveArea.size(), QImage::Format_RGB32);
    QPainter painter(&window);
    view.Paint(painter, LiveArea, "live");  // makes the ring
    for (auto _ : state)
        view.Paint(painter, LiveArea, "live");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiveViewPaint)->Name("LiveView/Paint/1200x450")->Unit(benchmark::kMicrosecond);

void BM_RunPictureAddTick(benchmark::State& state)
{
    TSpaceTimeRunPicture picture(QSize(1600, 600), 0, 1'000'000);
    FeedTicks(state, [&](std::uint64_t tick, const TTrafficState& traffic) { picture.AddTick(tick, traffic); });
}
BENCHMARK(BM_RunPictureAddTick)->Name("RunPicture/AddTick/1600x600");

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Text is measured and drawn into memory: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
