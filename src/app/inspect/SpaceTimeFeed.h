#pragma once

#include "app/form/FormWatcher.h"
#include "render/SpaceTimeLiveView.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace junction {

class TForm1;
class TRunControl;
class TSpaceTimeWindow;

// The live space-time diagram of the window's run: the last minute of the
// traffic, fed from the form's show time on whether or not its window is
// open. Tick 0 at show time and at every restart, then every completed tick
// (a failed tick is left out, as the cars did not move in it); a kept tick
// shown again rebuilds it from the run's history up to that tick. Its window
// is made on first use and repainted after every change while it is
// visible. On screen the lines are told apart by their style as well as
// their colour. It watches the form (TForm1::AddWatcher) for the completed
// ticks.
class TSpaceTimeFeed final : public QObject, public TFormWatcher {
    Q_OBJECT

public:
    // form and run must outlive the feed.
    TSpaceTimeFeed(TForm1& form, const TRunControl& run);
    ~TSpaceTimeFeed() override;

    TSpaceTimeLiveView& View() { return LiveView; }
    const TSpaceTimeLiveView& View() const { return LiveView; }
    // The diagram's window, made on the first call (and handed to
    // WindowMade before it is first shown); it is not shown here.
    TSpaceTimeWindow& Window();
    // Null until Window first runs.
    TSpaceTimeWindow* MadeWindow() const { return DiagramWindow.get(); }

    // Called with the window once made: to size and place it.
    std::function<void(TSpaceTimeWindow&)> WindowMade;

    // Adds the tick to the diagram.
    void StepCompleted(const TTrafficState& state, std::uint64_t completed, std::uint32_t held) override;

private:
    void Start();
    void Rebuild(quint64 tick);
    void Repaint();

    TForm1& Form;
    const TRunControl& Run;
    TSpaceTimeLiveView LiveView;
    // Declared after the view, which it paints, so that it goes first.
    std::unique_ptr<TSpaceTimeWindow> DiagramWindow;
};

}  // namespace junction
