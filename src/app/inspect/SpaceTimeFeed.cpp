#include "app/inspect/SpaceTimeFeed.h"

#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/inspect/SpaceTimeWindow.h"

namespace junction {

TSpaceTimeFeed::TSpaceTimeFeed(TForm1& form, const TRunControl& run) : Form(form), Run(run)
{
    LiveView.SetLineStyles(true);
    connect(&Form, &TForm1::TrafficStarted, this, &TSpaceTimeFeed::Start);
    connect(&Form, &TForm1::TickRestored, this, &TSpaceTimeFeed::Rebuild);
}

TSpaceTimeFeed::~TSpaceTimeFeed() = default;

TSpaceTimeWindow& TSpaceTimeFeed::Window()
{
    if (!DiagramWindow) {
        DiagramWindow = std::make_unique<TSpaceTimeWindow>(LiveView, Form.Boxes());
        if (WindowMade)
            WindowMade(*DiagramWindow);
    }
    return *DiagramWindow;
}

void TSpaceTimeFeed::Start()
{
    LiveView.Clear();
    LiveView.AddTick(Form.CompletedTickCount(), Form.State);
    Repaint();
}

void TSpaceTimeFeed::StepCompleted(const TTrafficState& state, std::uint64_t completed, std::uint32_t held)
{
    // Fixed memory, no allocation: the view paints the tick's segments into
    // its ring once the window has shown it, and only keeps the cars'
    // positions before that.
    LiveView.AddTick(completed, state, held);
    Repaint();
}

void TSpaceTimeFeed::Rebuild(quint64 tick)
{
    // The diagram of the last span up to the tick, from the records kept;
    // failed ticks moved no car and are left out, as they were.
    const TRunHistory& history = Run.History();
    LiveView.Clear();
    std::uint64_t from = history.FirstTick();
    if (tick - from > LiveView.SpanTicks())
        from = tick - LiveView.SpanTicks();
    for (std::uint64_t t = from; t <= tick; ++t) {
        const TTickRecord& past = history.At(t);
        if (t == 0 || !past.Failed)
            LiveView.AddTick(past.CompletedTicks, past.State, Run.HeldSlotsAt(past.State, t));
    }
    Repaint();
}

void TSpaceTimeFeed::Repaint()
{
    if (DiagramWindow && DiagramWindow->isVisible())
        DiagramWindow->update();
}

}  // namespace junction
