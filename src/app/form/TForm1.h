#pragma once

#include "app/form/Dialogs.h"
#include "app/form/FormBoxes.h"
#include "render/RoadCache.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"
#include "ui_TForm1.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QShowEvent;

namespace junction {

class TErrorReporting;
class TFormTicker;
class TFormWatcher;
class TTicker;
struct TTickRecord;

// The main window: the components of its form description (TForm1.ui), the
// program's one simulation state, the off-screen frame Buffer and the timer
// that drives the animation, 20 ticks a second, with the error box of a
// failed tick. Made alone it runs as it always has: its own ticker
// (TFormTicker) runs one tick per timer event.
//
// Everything beside it (the run control with its speeds, steps and history,
// the companion windows, Image1's context menu, the recording, the
// scenarios, the keys) is the window's wiring (TCompanions, src/app), which
// puts its run in place of the form's own ticker and follows the form's
// ticks through its watchers (TFormWatcher, told on every tick) and the
// signals below. The form names none of them.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    // Reads the system's millisecond tick count for the flow estimate.
    explicit TForm1(QWidget* parent = nullptr);
    // Reads clock instead; clock must outlive the form.
    explicit TForm1(TTickClock& clock, QWidget* parent = nullptr);
    ~TForm1() override;

    // The tick timer: 50 ms, running from construction on; timeout runs
    // Timer1Timer. "Pause" stops and restarts it.
    QTimer* Timer1;

    // The simulation state; set up by FormShow and advanced by every tick.
    TTrafficState State;
    // The frame under construction, FieldW x FieldH in FrameFormat. Null until
    // FormShow creates it; never reallocated afterwards.
    QImage Buffer;

public slots:
    // The set-up on the window's first show: the road geometry from the size
    // of Image1, Buffer, the car table with the first car, and the time of
    // the last entry. Runs once, from showEvent.
    void FormShow();
    // "Pause": stops the timer when it runs and starts it when it is stopped.
    void Button1Click();
    // One timer event, handed to the ticker: one tick at the form's speed of
    // 20 ticks a second (a run of the wiring may run more at a higher
    // speed, the last drawn). Does nothing before FormShow has run or while
    // a message box of the window is open.
    void Timer1Timer();

public:
    // A tick shows itself in parts, around the model's step: BeginTick draws
    // the roads (DrawRoad) when the tick is drawn and tells the watchers of
    // the cars before the step; after it TickCompleted draws the cars into
    // Buffer and Buffer to Image1 when drawn (held: the slots whose cars an
    // intervention holds, bit slot - 1 each), counts the tick and tells the
    // watchers; or TickFailed ends the tick that failed with message: Image1
    // shows the roads (a tick that was not drawn draws them now), and the
    // failure is shown in an error box, a settings box's failure once for its
    // text (ErrorReports). Last, TickEnded tells the watchers that tick of
    // the run has ended.
    void BeginTick(bool drawn);
    void TickCompleted(bool drawn, std::uint32_t held = 0);
    void TickFailed(bool drawn, const std::string& message);
    void TickEnded(std::uint64_t tick);

    // Clears Buffer to white, draws the two roads and copies Buffer to Image1.
    void DrawRoad();
    // One simulation step over State; reads the settings boxes and writes
    // Edit1, Edit2 and Edit9. Throws ETrafficError on a setting that does not
    // convert.
    void Simulate();

    // The edit boxes as the model reads and writes them.
    TFormBoxes& Boxes() { return *EditBoxes; }
    // Which failed ticks bring up the error box, and the marks of the
    // settings boxes whose text does not convert.
    const TErrorReporting& ErrorReports() const { return *Reporting; }
    // The file dialogs and message boxes of the window and its companions.
    TDialogs& Dialogs() { return DialogSeam; }
    // The clock the form was made with: the system's milliseconds.
    TTickClock& TickClock() const { return Clock; }

    // What Timer1Timer drives: ticker from now on (it must outlive its use);
    // null gives the form its own ticker back.
    void SetTicker(TTicker* ticker);
    // Told of every tick the form runs (TFormWatcher), in the order added;
    // watcher must stay until removed.
    void AddWatcher(TFormWatcher& watcher);
    void RemoveWatcher(TFormWatcher& watcher);
    std::span<TFormWatcher* const> Watchers() const { return TickWatchers; }

    bool Shown() const { return FormShown; }
    bool MessageBoxOpen() const { return DialogSeam.BoxOpen(); }
    // Ticks completed since FormShow or the last restart.
    std::uint64_t CompletedTickCount() const { return CompletedTicks; }
    // Shows a kept tick, tick of its run: its state and its frame as it was
    // drawn (the roads alone after a failed step; held as for
    // TickCompleted); then TickRestored.
    void RestoreTick(const TTickRecord& record, std::uint64_t tick, std::uint32_t held);
    // The frame of State into Buffer and Image1, as a tick draws it: the
    // roads, then the cars unless cars is false (a failed step's frame);
    // held as for TickCompleted.
    void DrawState(bool cars = true, std::uint32_t held = 0);
    // The show-time set-up again, with the geometry taken at show time and
    // the generator at seed; the frame shows the new start.
    void RestartTraffic(std::uint32_t seed);

signals:
    // The signals of the form's ticks, each told at once (direct) from the
    // member named:
    //
    // State was set up afresh, as tick 0 of a run (FormShow, RestartTraffic).
    void TrafficStarted();
    // Buffer was just copied to Image1, with the cars of State or without
    // (held as for TickCompleted); also the roads that begin a drawn tick.
    void FrameCopied(bool cars, quint32 held);
    // Image1 shows the frame that it will show until the next tick, step or
    // restore: the end of a drawn tick, of a failed one, and DrawState.
    void FrameShown();
    // RestoreTick showed the kept tick tick.
    void TickRestored(quint64 tick);
    // Button1Click switched Timer1 on or off.
    void TimerSwitched();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReportError(const std::string& message);

    TTickClock& Clock;
    TDialogs DialogSeam;
    // The road of Buffer's geometry, drawn on every tick.
    TRoadCache Road;
    std::optional<TFormBoxes> EditBoxes;
    std::unique_ptr<TErrorReporting> Reporting;
    std::unique_ptr<TFormTicker> OwnTicker;
    TTicker* Ticker = nullptr;  // what Timer1Timer drives: OwnTicker or a run
    std::vector<TFormWatcher*> TickWatchers;
    bool FormShown = false;
    // Ticks completed since FormShow or the last restart.
    std::uint64_t CompletedTicks = 0;
};

// The program's one main window, set by main().
extern TForm1* Form1;

}  // namespace junction
