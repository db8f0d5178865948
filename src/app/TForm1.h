#pragma once

#include "FormBoxes.h"
#include "SteadyTickClock.h"
#include "TickClock.h"
#include "TrafficState.h"
#include "ui_TForm1.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class QShowEvent;

namespace junction {

// The main window: the components of its form description (TForm1.ui), the
// program's one simulation state, the off-screen frame Buffer and the timer
// that drives the animation, 20 ticks a second.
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
    // One tick: DrawRoad, Simulate, the cars into Buffer, Buffer to Image1.
    // A failure ends the tick where it arose and is shown in an error box.
    // Does nothing before FormShow has run or while an error box is open.
    void Timer1Timer();

public:
    // Clears Buffer to white, draws the two roads and copies Buffer to Image1.
    void DrawRoad();
    // One simulation step over State; reads the settings boxes and writes
    // Edit1, Edit2 and Edit9. Throws ETrafficError on a setting that does not
    // convert.
    void Simulate();

    // The edit boxes as the model reads and writes them.
    TFormBoxes& Boxes() { return *EditBoxes; }

protected:
    void showEvent(QShowEvent* event) override;

    // Shows a failure and returns once the user has closed the box: a modal
    // message box with the error icon and an OK button.
    virtual void ShowErrorBox(const QString& text, const QString& caption);

private:
    void ReportError(const char* message);

    TSteadyTickClock SystemClock;
    TTickClock& Clock;
    std::optional<TFormBoxes> EditBoxes;
    bool FormShown = false;
    bool ErrorBoxOpen = false;
};

// The program's one main window, set by main().
extern TForm1* Form1;

}  // namespace junction
