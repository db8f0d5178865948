// The window's tick on Qt's offscreen platform: Timer1Timer on a shown TForm1
// whose own timer is stopped, with a manual clock that advances 50 ms a tick
// (DrawRoad, Simulate, the cars into Buffer, both copies to Image1). The form
// runs the defaults for 2,000 ticks before anything is measured.
//
// WindowTick/painted also delivers the repaint that the tick asks for, into
// the offscreen platform's backing store, as the event loop does after each
// tick. Its parts are measured on their own as well, and the least work of a
// frame: one fill and one copy of 500 x 408 x 4 bytes by memset and memcpy,
// and the slot loops over a full table.
//
// WindowTick/recording:FORMAT records every frame into a file, as
// "Record…" does: the tick hands its frame to the encoder's thread (one copy)
// and, paced as the window's timer paces it, waits for nothing, so the time
// shown is the tick's own. The encoder is given the time between ticks
// untimed. WindowTick/recording:FORMAT/back_to_back gives it none: each tick
// waits for a free frame of the queue, so the time is the encoder's, per
// frame, on this machine.
//
// Before the timed loop, one untimed pass of the same form counts the
// allocations per tick without a settings read (allocs_per_tick) and with
// one (allocs_per_read), and the mean number of occupied slots (occupied).

#include "AllocationCounter.h"
#include "FramePainter.h"
#include "Limits.h"
#include "ShownForm.h"
#include "SpaceTimeWindow.h"
#include "TForm1.h"
#include "TickClock.h"
#include "TrafficScenes.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace junction;
using namespace junction::bench;

constexpr int WarmUpTicks = 2000;
constexpr int CensusTicks = 2000;

// The program's one window, shown, with its timer stopped and the defaults
// run for WarmUpTicks ticks, every paint delivered.
struct TBenchForm {
    TShownForm Shown;
    TRecordingForm& Form = Shown.Form;

    TBenchForm()
    {
        QCoreApplication::processEvents();
        for (int t = 0; t < WarmUpTicks; ++t)
            Tick(true);
    }

    void Tick(bool painted)
    {
        Shown.Ticks(1);
        if (painted)
            QCoreApplication::processEvents();
    }
};

// Made on first use and destroyed before the application.
std::unique_ptr<TBenchForm> ShownForm;
std::unique_ptr<TBenchForm> DiagramForm;

TBenchForm& Form()
{
    if (!ShownForm)
        ShownForm = std::make_unique<TBenchForm>();
    return *ShownForm;
}

// A second window of its own, with the live space-time diagram open beside
// it; the first paint of the diagram happens before anything is measured.
TBenchForm& FormWithDiagram()
{
    if (!DiagramForm) {
        DiagramForm = std::make_unique<TBenchForm>();
        DiagramForm->Form.OpenSpaceTimeDiagram();
        QCoreApplication::processEvents();
    }
    return *DiagramForm;
}

// Sets allocs_per_iteration to the allocations made since start.
void ReportAllocations(benchmark::State& state, std::uint64_t start)
{
    state.counters["allocs_per_iteration"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - start), benchmark::Counter::kAvgIterations);
}

// A form of its own that records into a temporary file of the given name,
// as "Record…" starts it.
class TRecordingForm final : public TForm1 {
public:
    explicit TRecordingForm(TTickClock& clock, QString path) : TForm1(clock), Path(std::move(path)) {}

protected:
    QString AskRecordingFileName(const QString&) override { return Path; }

private:
    QString Path;
};

void RunRecordingTicks(benchmark::State& state, const char* name, bool paced)
{
    QTemporaryDir dir;
    TManualClock clock{1000};
    TRecordingForm form(clock, dir.filePath(QString::fromLatin1(name)));
    form.Timer1->stop();
    form.show();
    QCoreApplication::processEvents();
    const auto tick = [&] {
        clock.Now += TickMs;
        form.Timer1Timer();
    };
    for (int t = 0; t < WarmUpTicks; ++t)
        tick();
    form.ImageMenu()->actions().at(1)->trigger();
    if (!form.Recording().Recording()) {
        state.SkipWithError("the recording did not start");
        return;
    }
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state) {
        if (!paced) {
            tick();
            continue;
        }
        // Timed by hand: only the tick, none of the wait after it.
        const auto start = std::chrono::steady_clock::now();
        tick();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        form.Recording().WaitUntilEncoded();
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
    form.ImageMenu()->actions().at(1)->trigger();
}

void BM_WindowTickRecordingGif(benchmark::State& state)
{
    RunRecordingTicks(state, "bench.gif", true);
}
BENCHMARK(BM_WindowTickRecordingGif)->Name("WindowTick/recording:gif")->UseManualTime();

void BM_WindowTickRecordingMp4(benchmark::State& state)
{
    RunRecordingTicks(state, "bench.mp4", true);
}
BENCHMARK(BM_WindowTickRecordingMp4)->Name("WindowTick/recording:mp4")->UseManualTime();

void BM_WindowTickRecordingGifBackToBack(benchmark::State& state)
{
    RunRecordingTicks(state, "bench.gif", false);
}
BENCHMARK(BM_WindowTickRecordingGifBackToBack)->Name("WindowTick/recording:gif/back_to_back");

void BM_WindowTickRecordingMp4BackToBack(benchmark::State& state)
{
    RunRecordingTicks(state, "bench.mp4", false);
}
BENCHMARK(BM_WindowTickRecordingMp4BackToBack)->Name("WindowTick/recording:mp4/back_to_back");

void RunTicks(benchmark::State& state, TBenchForm& form, bool painted)
{
    TTickCounters counters;
    for (int t = 0; t < CensusTicks; ++t) {
        counters.Before(form.Form.State);
        form.Tick(painted);
        counters.After(form.Form.State);
    }
    counters.Report(state);
    for (auto _ : state)
        form.Tick(painted);
    state.SetItemsProcessed(state.iterations());
}

void BM_WindowTick(benchmark::State& state)
{
    RunTicks(state, Form(), false);
}
BENCHMARK(BM_WindowTick)->Name("WindowTick");

void BM_WindowTickPainted(benchmark::State& state)
{
    RunTicks(state, Form(), true);
}
BENCHMARK(BM_WindowTickPainted)->Name("WindowTick/painted");

// The same with the space-time diagram open: the tick feeds it one tick's
// segments; its repaint (painted) draws the diagram window as well.
void BM_WindowTickDiagram(benchmark::State& state)
{
    RunTicks(state, FormWithDiagram(), false);
}
BENCHMARK(BM_WindowTickDiagram)->Name("WindowTick/diagram_open");

void BM_WindowTickDiagramPainted(benchmark::State& state)
{
    RunTicks(state, FormWithDiagram(), true);
}
BENCHMARK(BM_WindowTickDiagramPainted)->Name("WindowTick/diagram_open/painted");

// The parts of a tick, each on the form's current state.
void BM_WindowDrawRoad(benchmark::State& state)
{
    TBenchForm& form = Form();
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state)
        form.Form.DrawRoad();
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_WindowDrawRoad)->Name("WindowTick/part:DrawRoad");

void BM_WindowSimulate(benchmark::State& state)
{
    TBenchForm& form = Form();
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state) {
        form.Shown.Clock.Now += TickMs;
        form.Form.Simulate();
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_WindowSimulate)->Name("WindowTick/part:Simulate");

void BM_WindowCars(benchmark::State& state)
{
    TBenchForm& form = Form();
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state)
        DrawCarsInto(form.Form.Buffer, form.Form.State);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_WindowCars)->Name("WindowTick/part:cars");

void BM_WindowCopy(benchmark::State& state)
{
    TBenchForm& form = Form();
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state)
        form.Form.Image1->CopyFrom(form.Form.Buffer);
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_WindowCopy)->Name("WindowTick/part:copy");

// The least work of a frame's pixels.
void BM_FillAndCopy(benchmark::State& state)
{
    std::vector<unsigned char> frame(FrameBytes);
    std::vector<unsigned char> picture(FrameBytes);
    for (auto _ : state) {
        FillAndCopy(frame.data(), picture.data(), FrameBytes);
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * FrameBytes));
}
BENCHMARK(BM_FillAndCopy)->Name("FillAndCopy/500x408");

BENCHMARK(MeasureSlotLoopsOnFullTable)->Name("SlotLoops/full_table");

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // No display is needed: the window is drawn into memory.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    DiagramForm.reset();
    ShownForm.reset();
    benchmark::Shutdown();
    return 0;
}
