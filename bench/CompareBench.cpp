// The window's tick with the Compare window open, against the same tick
// without it, on Qt's offscreen platform: a shown TForm1 whose own timer is
// stopped, ticked by Timer1Timer with a manual clock, every repaint
// delivered (processEvents) as the event loop does after each tick. With the
// Compare window open the twin runs its tick too and the Compare window
// repaints (both frames, both space-time diagrams, the three plots).
//
// Compare/ticks:1 is the speed of 1x (one tick and one repaint an event);
// Compare/ticks:10 is 10x (ten ticks an event, one repaint). The time shown
// is that of one timer event; the Compare window's own redraws, on its timer
// of 100 ms, fall into it as they fall due.

#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/teach/CompareWindow.h"
#include "ShownForm.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace junction;

constexpr int WarmUpTicks = 1200;

void Compare(benchmark::State& state)
{
    const bool open = state.range(0) != 0;
    const int speed = state.range(1) == 1 ? 2 : 5;  // RunSpeeds: 1x, 10x
    const int ticksPerEvent = static_cast<int>(state.range(1));
    TShownForm shown;
    shown.Form.Companions.Run().SetSpeed(2);
    QCoreApplication::processEvents();
    shown.Ticks(WarmUpTicks);
    shown.Form.Companions.Run().SetSpeed(speed);
    if (open) {
        TCompareWindow& compare = shown.Form.Companions.OpenCompare();
        compare.TypeIntoTwin(TBox::Edit5, QStringLiteral("30"));
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown.Ticks(1);
        QCoreApplication::processEvents();
    }
    state.counters["ticks_per_event"] = ticksPerEvent;
}
// One redraw of the Compare window, painted at once: both frames, both
// diagrams, the plots and the figures; it redraws at most ten times a second.
void CompareRedraw(benchmark::State& state)
{
    TShownForm shown;
    QCoreApplication::processEvents();
    shown.Ticks(WarmUpTicks);
    TCompareWindow& compare = shown.Form.Companions.OpenCompare();
    compare.TypeIntoTwin(TBox::Edit5, QStringLiteral("30"));
    shown.Ticks(WarmUpTicks);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown.Ticks(1);
        compare.repaint();
    }
}
BENCHMARK(CompareRedraw)->Unit(benchmark::kMicrosecond)->Iterations(300);

BENCHMARK(Compare)
    ->ArgNames({"compare", "ticks"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
