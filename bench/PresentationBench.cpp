// The window's tick with the presentation view open, against the same tick
// without it, on Qt's offscreen platform with a screen of 1920 x 1080 (its
// own, unless QT_QPA_PLATFORM names another): a shown TForm1 whose timer is
// stopped, ticked by Timer1Timer with a manual clock, every repaint
// delivered (processEvents) as the event loop does after each tick. The
// view repaints where the tick changed it: the places of the cars, the
// tick's line, a figure whose text changed.
//
// PresentationWhole is one repaint of the whole view, for scale: what a
// tick would cost if it painted everything again.

#include "app/form/TForm1.h"
#include "app/teach/PresentationWindow.h"
#include "ShownForm.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

using namespace junction;

constexpr int WarmUpTicks = 1200;

void Presentation(benchmark::State& state)
{
    const bool open = state.range(0) != 0;
    TShownForm shown;
    QCoreApplication::processEvents();
    shown.Ticks(WarmUpTicks);
    if (open)
        shown.Form.Companions.OpenPresentation();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown.Ticks(1);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(Presentation)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void PresentationWhole(benchmark::State& state)
{
    TShownForm shown;
    QCoreApplication::processEvents();
    shown.Ticks(WarmUpTicks);
    TPresentationWindow& view = shown.Form.Companions.OpenPresentation();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown.Ticks(1);
        view.repaint();
    }
}
BENCHMARK(PresentationWhole)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" JUNCTION_BENCH_DIR "/screen-1920x1080.json"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
