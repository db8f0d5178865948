#pragma once

#include "app/Dialogs.h"
#include "app/form/FormBoxes.h"
#include "app/FrameRecorder.h"
#include "render/RoadCache.h"
#include "render/SpaceTimeLiveView.h"
#include "run/SteadyTickClock.h"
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
#include <string>

class QAction;
class QMenu;
class QShowEvent;

namespace junction {

class TCompanionPlacement;
class TControlsWindow;
class TFocusOutline;
class TErrorReporting;
class THelpWindow;
class TCompareWindow;
class TInspection;
class TInterventionMenu;
class TPresentationWindow;
class TRunControl;
class TRunHistory;
class TScenarioWindow;
class TShortcutFilter;
class TSpaceTimeWindow;
class TTicker;
struct TWindowOptions;

// The main window: the components of its form description (TForm1.ui), the
// program's one simulation state, the off-screen frame Buffer and the timer
// that drives the animation, 20 ticks a second.
//
// A right click on Image1 pops up its context menu: "Save frame as PNG…",
// "Record…" (or "Stop recording"), "Space-time diagram" and "About Junction
// traffic…". The menu and the diagram's window are windows of their own; the
// form's components stay as its form description has them.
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
    // One timer event, handed to the ticker (the run): one tick at the
    // form's speed of 20 ticks a second; at a higher speed of the Controls
    // window more, the last drawn. Does nothing before FormShow has run or
    // while a message box of the window is open.
    void Timer1Timer();

    // "Save frame as PNG…": asks for a file name and saves the frame that
    // Image1 showed when the entry was chosen. The animation runs on while
    // the file dialog is open.
    void SaveFrameAs();
    // "Record…": asks for a file name (.gif, .mp4 or .webm) and records
    // every frame Image1 shows from then on, one per tick, until "Stop
    // recording", which the entry reads meanwhile; Image1 shows a red mark
    // over the frame, not recorded, while it lasts. "Stop recording" ends
    // the file. A recording that cannot start or fails is reported in a
    // warning box, "Could not record to FILE: REASON", and leaves no file.
    void ToggleRecording();
    // "About Junction traffic…": the program's name, what it does and its
    // version, in a message box.
    void ShowAbout();
    // "Open scenario…": asks for a scenario file, first in the folder of the
    // scenarios that come with the program, and starts its run (see
    // OpenScenarioFile).
    void OpenScenario();
    // "Save scenario…": asks for a file name and saves the run up to the
    // current tick as a scenario (see SaveScenarioFile).
    void SaveScenario();

public:
    // A tick of the run shows itself in three parts, around the model's step
    // (see TRunControl): BeginTick draws the roads (DrawRoad) when the tick
    // is drawn and lets the closer look see the cars before the step; after
    // it TickCompleted draws the cars into Buffer and Buffer to Image1 when
    // drawn, then hands the completed tick to the space-time diagram (and
    // repaints its window while that is visible); or TickFailed ends the
    // tick that failed with message: Image1 shows the roads (a tick that was
    // not drawn draws them now), and the failure is shown in an error box,
    // a settings box's failure once for its text (ErrorReports). The diagram
    // leaves out a tick that failed, as the cars did not move in it.
    void BeginTick(bool drawn);
    void TickCompleted(bool drawn);
    void TickFailed(bool drawn, const std::string& message);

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

    // Saves frame to path as a PNG (see SavePng). A file that cannot be
    // written is reported in a warning box, "Could not save the frame to
    // FILE: REASON", and changes nothing else. Returns whether it was saved.
    bool SaveFrame(const QImage& frame, const QString& path);

    // "Space-time diagram": shows the diagram's window, made on the first
    // call, restored when minimised and brought to the front. The window
    // belongs to the form.
    TSpaceTimeWindow& OpenSpaceTimeDiagram();
    // The diagram's window; null until OpenSpaceTimeDiagram first runs.
    TSpaceTimeWindow* SpaceTimeWindow() const { return DiagramWindow.get(); }
    // The last minute of the traffic, fed from FormShow on with tick 0 (the
    // state at show time) and then every completed tick, whether or not the
    // diagram's window is open.
    const TSpaceTimeLiveView& SpaceTime() const { return SpaceTimeView; }
    TSpaceTimeLiveView& SpaceTime() { return SpaceTimeView; }

    // The recording of the frames shown; closing the window finishes it.
    const TFrameRecorder& Recording() const { return Recorder; }

    // Image1's context menu, a popup window that belongs to Image1.
    QMenu* ImageMenu() const { return Menu; }
    // Pops the menu up at the top left of Image1, as the Menu key does.
    void PopUpImageMenuByKey();

    // Reads a scenario file and starts its run: its five texts typed into
    // the boxes, a restart with its seed, and its timeline of typed changes
    // replayed as the run reaches their ticks (see TRunControl::StartScenario).
    // A file that cannot be read or is not a scenario is shown in one warning
    // box naming the file, the key and what is wrong, and changes nothing.
    // Returns whether the run was started.
    bool OpenScenarioFile(const QString& path);
    // Writes the run up to the current tick as a scenario (RunScenario): its
    // start texts, its seed and the timeline of the changes its settings
    // reads saw. A file that cannot be written is shown in one warning box.
    // Returns whether it was saved.
    bool SaveScenarioFile(const QString& path);

    // The run: speed, steps, history, restarts. Configure it before the
    // first show.
    TRunControl& Run() { return *RunControl; }
    void Configure(const TWindowOptions& options);
    // The Controls window, made on the first call, shown and raised.
    TControlsWindow& OpenControls();
    TControlsWindow* ControlsWindow() const { return Controls.get(); }
    // The short help of F1, made on the first call, shown and raised.
    THelpWindow& OpenHelp();

    bool Shown() const { return FormShown; }
    bool MessageBoxOpen() const { return BoxOpen; }
    std::uint64_t CompletedTickCount() const { return CompletedTicks; }
    // Shows a kept tick: its state, its frame as it was drawn (the roads
    // alone after a failed step) and the diagram of the ticks kept up to it.
    void RestoreTick(const TRunHistory& history, std::uint64_t tick);
    // The frame of State into Buffer and Image1, as a tick draws it: the
    // roads, then the cars unless cars is false (a failed step's frame);
    // held: the slots whose cars an intervention holds, bit slot - 1 each.
    void DrawState(bool cars = true, std::uint32_t held = 0);
    // The show-time set-up again, with the geometry taken at show time and
    // the generator at seed; the frame and the diagram show the new start.
    void RestartTraffic(std::uint32_t seed);

    // The selected car, the detectors and the plots, with their windows.
    TInspection& Inspection() const { return *Inspect; }
    // The drawing area's entries that make a car brake or hold a speed.
    TInterventionMenu& InterventionEntries() const { return *Interventions; }

    // The presentation view (F11): made on the first call, shown full
    // screen on the form's screen and raised; it follows the frame, the
    // figures and the tick the form shows until it is closed (Escape).
    TPresentationWindow& OpenPresentation();
    // Opens the presentation view, or closes it where it is shown.
    void TogglePresentation();
    TPresentationWindow* PresentationWindow() const { return Presentation.get(); }
    // "Compare...": the run shown branched into a twin at the current tick,
    // in a window of its own (TCompareWindow); a comparison open before is
    // replaced by the new one. The twin follows the run tick for tick.
    TCompareWindow& OpenCompare();
    TCompareWindow* CompareWindow() const { return Compare.get(); }
    // A restart as the key and the Controls window's button ask for it: one
    // that would discard more than a minute of the run asks first (a
    // question box of Dialogs()); returns whether it restarted.
    bool RestartAsked();
    // Whether a restart may go ahead: asks when it would discard more than
    // a minute of the run.
    bool RestartWanted();
    // Brings the drawing area's accessible description up to the scene
    // shown (SceneText); runs twice a second.
    void DescribeScene();
    // Where companion windows open, and are kept from run to run.
    TCompanionPlacement& Placement() { return *Companions; }

    // The window of the scenario opened last; null before one is opened.
    TScenarioWindow* ScenarioWindow() const { return Scenario.get(); }
    // The description of the scenario that runs, kept when it is saved;
    // empty when no scenario runs.
    const QString& RunningScenarioDescription() const { return ScenarioDescription; }

    // The file dialogs and message boxes of the window and its companions.
    TDialogs& Dialogs() { return DialogSeam; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReportError(const std::string& message);
    void PopUpImageMenu(const QPoint& pos);
    // Hands the frame just shown to the recording, if one runs.
    void RecordShownFrame();
    void RecordingEnded(const std::string& failure);
    // The frame of State was just copied to Image1, with its cars or not:
    // the presentation view shows it too while it is open, held cars
    // (bit slot - 1 each) marked.
    void FrameShown(bool cars, std::uint32_t held);
    // The presentation view's figures, tick, pause and caption, from the
    // form's boxes and its run.
    void RefreshPresentation();

    TTickClock& Clock;
    TDialogs DialogSeam;
    // The road of Buffer's geometry, drawn on every tick.
    TRoadCache Road;
    std::optional<TFormBoxes> EditBoxes;
    std::unique_ptr<TErrorReporting> Reporting;
    bool FormShown = false;
    // A message box of the window is open: the ticks wait, so boxes never
    // stack.
    bool BoxOpen = false;

    QMenu* Menu = nullptr;
    QAction* SaveFrameAction = nullptr;
    QString LastFramePath;  // where the last frame was saved; empty before
    QAction* RecordAction = nullptr;
    QString LastRecordingPath;  // where the last recording went; empty before
    TFrameRecorder Recorder;
    QString LastScenarioPath;  // the scenario last opened or saved; empty before
    // Ticks completed since FormShow: the diagram's time.
    std::uint64_t CompletedTicks = 0;
    TSpaceTimeLiveView SpaceTimeView;
    // Declared after the view, which it paints, so that it goes first.
    std::unique_ptr<TSpaceTimeWindow> DiagramWindow;
    // Declared after the view and the diagram's window, which it uses.
    std::unique_ptr<TInspection> Inspect;
    TRunControl* RunControl = nullptr;           // a child of the form
    TInterventionMenu* Interventions = nullptr;  // a child of the menu
    TTicker* Ticker = nullptr;                   // what Timer1Timer drives: the run
    TShortcutFilter* Shortcuts = nullptr;
    TFocusOutline* FocusRing = nullptr;  // belongs to Image1
    QTimer* SceneTimer = nullptr;        // a child of the form
    std::unique_ptr<TCompanionPlacement> Companions;
    std::unique_ptr<TControlsWindow> Controls;
    std::unique_ptr<THelpWindow> Help;
    bool LastFrameCars = false;       // the frame last copied to Image1 shows the cars
    std::uint32_t LastFrameHeld = 0;  // and these held cars, bit slot - 1 each
    std::unique_ptr<TPresentationWindow> Presentation;
    std::unique_ptr<TCompareWindow> Compare;
    std::unique_ptr<TScenarioWindow> Scenario;
    // The description of the scenario that runs; empty when none does.
    QString ScenarioDescription;
};

// The program's one main window, set by main().
extern TForm1* Form1;

}  // namespace junction
