// The window's tick on Qt's offscreen platform: Timer1Timer on a shown TForm1
// whose own timer is stopped, with a manual clock that advances 50 ms a tick
// (DrawRoad, Simulate, the cars into Buffer, both copies to Image1). The form
// runs the defaults for 2,000 ticks before anything is measured.
//
// WindowTick/painted also delivers the repaint that the tick asks for, into
// the offscreen platform's backing store, as the event loop does after each
// tick. Its parts are measured on their own as well, and the least work of a
// frame: one fill and one copy of 500 x 408 x 4 bytes by memset and memcpy,
// and the chain of a tick's blends (BlendChain, see Limits.h).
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
// one (allocs_per_read), and the mean number of occupied slots (occupied);
// the same ticks of the model alone give the follow blends per tick (blends).

#include "AllocationCounter.h"
#include "app/Companions.h"
#include "app/control/RunControl.h"
#include "app/control/RunSpeed.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "Limits.h"
#include "render/FramePainter.h"
#include "run/RunHistory.h"
#include "ShownForm.h"
#include "traffic/TickClock.h"
#include "TrafficScenes.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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
std::unique_ptr<TBenchForm> PlotsForm;
std::unique_ptr<TBenchForm> PanelsForm;

std::unique_ptr<TBenchForm> FastForm;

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
        DiagramForm->Form.Companions.OpenSpaceTimeDiagram();
        QCoreApplication::processEvents();
    }
    return *DiagramForm;
}

// Three detectors (main:150, main:450, branch:400) and the car in slot 1
// selected, on a form of its own.
void Inspect(TBenchForm& form)
{
    TInspection& inspection = form.Form.Companions.Inspection();
    inspection.PlaceDetector({measure::TRoad::Main, 150.0});
    inspection.PlaceDetector({measure::TRoad::Main, 450.0});
    inspection.PlaceDetector({measure::TRoad::Branch, 400.0});
    inspection.SelectSlot(1);
}

// The plots window open (and the car panel and the detectors' window, which
// placing and selecting open), drawn once before anything is measured.
TBenchForm& FormWithPlots()
{
    if (!PlotsForm) {
        PlotsForm = std::make_unique<TBenchForm>();
        Inspect(*PlotsForm);
        PlotsForm->Form.Companions.Inspection().OpenPlots();
        QCoreApplication::processEvents();
    }
    return *PlotsForm;
}

// The car panel and the detectors' window open, the plots window not.
TBenchForm& FormWithPanels()
{
    if (!PanelsForm) {
        PanelsForm = std::make_unique<TBenchForm>();
        Inspect(*PanelsForm);
        QCoreApplication::processEvents();
    }
    return *PanelsForm;
}

// Sets allocs_per_iteration to the allocations made since start.
void ReportAllocations(benchmark::State& state, std::uint64_t start)
{
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - start), benchmark::Counter::kAvgIterations);
}

// A form of its own that records into a temporary file of the given name,
// as "Record…" starts it.
class TVideoForm final : public TForm1 {
public:
    explicit TVideoForm(TTickClock& clock, QString path) : TForm1(clock), Companions(*this), Path(std::move(path))
    {
        Dialogs().FileAnswer = [this](const TFileRequest&) { return Path; };
    }

    TCompanions Companions;

private:
    QString Path;
};

void RunRecordingTicks(benchmark::State& state, const char* name, bool paced)
{
    QTemporaryDir dir;
    TManualClock clock{1000};
    TVideoForm form(clock, dir.filePath(QString::fromLatin1(name)));
    form.Timer1->stop();
    form.show();
    QCoreApplication::processEvents();
    const auto tick = [&] {
        clock.Now += TickMs;
        form.Timer1Timer();
    };
    for (int t = 0; t < WarmUpTicks; ++t)
        tick();
    form.Companions.ImageMenu()->actions().at(1)->trigger();
    if (!form.Companions.Frames().Recording().Recording()) {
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
        form.Companions.Frames().Recording().WaitUntilEncoded();
    }
    ReportAllocations(state, allocations);
    state.SetItemsProcessed(state.iterations());
    form.Companions.ImageMenu()->actions().at(1)->trigger();
}

void BM_WindowTickRecordingGif(benchmark::State& state) { RunRecordingTicks(state, "bench.gif", true); }
BENCHMARK(BM_WindowTickRecordingGif)->Name("WindowTick/recording:gif")->UseManualTime();

void BM_WindowTickRecordingMp4(benchmark::State& state) { RunRecordingTicks(state, "bench.mp4", true); }
BENCHMARK(BM_WindowTickRecordingMp4)->Name("WindowTick/recording:mp4")->UseManualTime();

void BM_WindowTickRecordingGifBackToBack(benchmark::State& state) { RunRecordingTicks(state, "bench.gif", false); }
BENCHMARK(BM_WindowTickRecordingGifBackToBack)->Name("WindowTick/recording:gif/back_to_back");

void BM_WindowTickRecordingMp4BackToBack(benchmark::State& state) { RunRecordingTicks(state, "bench.mp4", false); }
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
    static const double blends = BlendsPerTick(DefaultsAfter(WarmUpTicks), CensusTicks);
    state.counters["blends"] = blends;
    for (auto _ : state)
        form.Tick(painted);
    state.SetItemsProcessed(state.iterations());
}

void BM_WindowTick(benchmark::State& state) { RunTicks(state, Form(), false); }
BENCHMARK(BM_WindowTick)->Name("WindowTick");

void BM_WindowTickPainted(benchmark::State& state) { RunTicks(state, Form(), true); }
BENCHMARK(BM_WindowTickPainted)->Name("WindowTick/painted");

// The same with the space-time diagram open: the tick feeds it one tick's
// segments; its repaint (painted) draws the diagram window as well.
void BM_WindowTickDiagram(benchmark::State& state) { RunTicks(state, FormWithDiagram(), false); }
BENCHMARK(BM_WindowTickDiagram)->Name("WindowTick/diagram_open");

void BM_WindowTickDiagramPainted(benchmark::State& state) { RunTicks(state, FormWithDiagram(), true); }
BENCHMARK(BM_WindowTickDiagramPainted)->Name("WindowTick/diagram_open/painted");

// With a selected car and three detectors: their panels open, and the plots
// window as well, which redraws its charts on a timer of its own twice a
// second (Plots/redraw, which the ticks do not pay for).
void BM_WindowTickPanels(benchmark::State& state) { RunTicks(state, FormWithPanels(), false); }
BENCHMARK(BM_WindowTickPanels)->Name("WindowTick/panels_open");

void BM_WindowTickPlots(benchmark::State& state) { RunTicks(state, FormWithPlots(), false); }
BENCHMARK(BM_WindowTickPlots)->Name("WindowTick/plots_open");

void BM_WindowTickPlotsPainted(benchmark::State& state) { RunTicks(state, FormWithPlots(), true); }
BENCHMARK(BM_WindowTickPlotsPainted)->Name("WindowTick/plots_open/painted");

// A tick and one redraw of the plots window's charts, with 5 minutes of the
// run to plot, as the window's timer makes one twice a second.
void BM_PlotsRedraw(benchmark::State& state)
{
    TBenchForm& form = FormWithPlots();
    TPlotsView* plots = form.Form.Companions.Inspection().Plots();
    for (auto _ : state) {
        form.Tick(false);
        plots->Redraw();
    }
}
BENCHMARK(BM_PlotsRedraw)->Name("Plots/redraw")->Unit(benchmark::kMillisecond);

// "As fast as it goes": one iteration is one event of the form's timer,
// which runs ticks for most of its 50 ms interval and draws the last, then
// the repaint it asks for, as the event loop delivers it. The timer fires
// every 50 ms (or, should an event take longer, when it ends), so the
// window's rate is ticks_per_second: the ticks of an event times the events
// of a second. Between events the event loop answers input; event_ms_max is
// the longest event, the longest wait that input can meet.
void BM_FastForward(benchmark::State& state)
{
    // A form of its own: the run goes onto the steady clock, which the
    // other benchmarks' manual clock would not move.
    if (!FastForm)
        FastForm = std::make_unique<TBenchForm>();
    TBenchForm& form = *FastForm;
    TRunControl& run = form.Form.Companions.Run();
    run.SetSpeed(FastestSpeed);
    std::uint64_t ticks = 0;
    std::uint64_t events = 0;
    double longest = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        const std::uint64_t before = run.CurrentTick();
        const auto start = std::chrono::steady_clock::now();
        form.Form.Timer1Timer();
        QCoreApplication::processEvents();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
        total += took.count();
        ++events;
        ticks += run.CurrentTick() - before;
    }
    const double interval = RunSpeeds[FastestSpeed].IntervalMs;
    const double eventMs = events > 0 ? std::max(interval, total / static_cast<double>(events)) : interval;
    run.SetSpeed(NormalSpeed);
    state.counters["ticks_per_event"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["ticks_per_second"] =
        events > 0 ? static_cast<double>(ticks) / static_cast<double>(events) * 1000.0 / eventMs : 0.0;
    state.counters["event_ms_max"] = longest;
    state.SetItemsProcessed(static_cast<std::int64_t>(ticks));
}
BENCHMARK(BM_FastForward)->Name("FastForward")->UseRealTime()->Unit(benchmark::kMillisecond);

// One record of the history ring, filled in place as a tick records it:
// the state and the three display texts, once the ring is full (every chunk
// allocated); allocs_per_iteration must be 0. growth_allocs_per_tick counts
// the allocations of the ten minutes before, while the ring grows a chunk at
// a time, and first_tick_bytes what a ring of one tick holds.
void BM_HistoryRecord(benchmark::State& state)
{
    TBenchForm& form = Form();
    TRunHistory history;
    std::uint64_t tick = 0;
    state.counters["first_tick_bytes"] = 0.0;
    const std::uint64_t growing = AllocationCount();
    while (tick < history.Capacity()) {
        history.Append(tick).State = form.Form.State;
        if (tick == 0)
            state.counters["first_tick_bytes"] = static_cast<double>(history.MemoryBytes());
        ++tick;
    }
    state.counters["growth_allocs_per_tick"] =
        static_cast<double>(AllocationCount() - growing) / static_cast<double>(history.Capacity());
    const std::uint64_t allocations = AllocationCount();
    for (auto _ : state) {
        TTickRecord& record = history.Append(tick++);
        record.State = form.Form.State;
        record.Displays[0].Assign("123");
        record.Displays[1].Assign("100 km/h");
        record.Displays[2].Assign("1234");
        benchmark::DoNotOptimize(record);
    }
    ReportAllocations(state, allocations);
    state.counters["ring_bytes"] = static_cast<double>(history.MemoryBytes());
}
BENCHMARK(BM_HistoryRecord)->Name("History/record");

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

BENCHMARK(MeasureBlendChain)->Name("BlendChain");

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
    PanelsForm.reset();
    PlotsForm.reset();

    FastForm.reset();
    DiagramForm.reset();
    ShownForm.reset();
    benchmark::Shutdown();
    return 0;
}
