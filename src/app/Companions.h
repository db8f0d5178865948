#pragma once

#include "app/control/KeyTable.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QMenu;
class QTimer;
class QWidget;

namespace junction {

class TCompanionPlacement;
class TCompareWindow;
class TControlsWindow;
class TFocusOutline;
class TForm1;
class TFrameOutput;
class THelpWindow;
class TImageMenu;
class TInspection;
class TInterventionMenu;
class TPresentationWindow;
class TRunControl;
class TScenarios;
class TSettingsWindow;
class TShortcutFilter;
class TSpaceTimeFeed;
class TSpaceTimeLiveView;
class TSpaceTimeWindow;
struct TWindowOptions;

// The window's wiring: everything of the program's window beside the form.
// It owns the run (TRunControl, which takes the place of the form's own
// ticker), the closer look, the space-time diagram, the drawing area's menu,
// the frames saved and recorded, the scenario files, the keys and the focus
// ring, the drawing area's description for screen readers, where companion
// windows open, and the companion windows: Controls, help, the presentation
// view, Compare and the scenario's window. It follows the form's ticks as
// the form's watchers (TFormWatcher) and through the form's and the run's
// signals; the form knows none of it.
//
// main() makes the form, then the wiring over it; the wiring must go
// before the form does. The form's dialogs seam (TForm1::Dialogs) serves
// both.
class TCompanions final : public QObject {
    Q_OBJECT

public:
    // Reads the form's clock (TForm1::TickClock).
    explicit TCompanions(TForm1& form);
    ~TCompanions() override;

    TForm1& Form() const { return MainForm; }
    // The run: speed, steps, history, restarts. Configure it before the
    // form's first show.
    TRunControl& Run() const { return *RunControl; }
    void Configure(const TWindowOptions& options);

    // The selected car, the detectors and the plots, with their windows.
    TInspection& Inspection() const { return *Inspect; }
    // The frame saved as a picture, and the recording.
    TFrameOutput& Frames() const { return *Output; }
    // The scenario files and the scenario's window.
    TScenarios& Scenarios() const { return *ScenarioFiles; }
    // Where companion windows open, and are kept from run to run.
    TCompanionPlacement& Placement() const { return *Places; }

    // Image1's context menu, a popup window that belongs to Image1.
    QMenu* ImageMenu() const;
    // Pops the menu up at the top left of Image1, as the Menu key does.
    void PopUpImageMenuByKey();
    // The drawing area's entries that make a car brake or hold a speed.
    TInterventionMenu& InterventionEntries() const;

    // "Space-time diagram": shows the diagram's window, made on the first
    // call, restored when minimised and brought to the front.
    TSpaceTimeWindow& OpenSpaceTimeDiagram();
    // The diagram's window; null until OpenSpaceTimeDiagram first runs.
    TSpaceTimeWindow* SpaceTimeWindow() const;
    // The last minute of the traffic, fed from the form's show time on with
    // tick 0 and then every completed tick, whether or not the diagram's
    // window is open.
    TSpaceTimeLiveView& SpaceTime() const;

    // The Controls window, made on the first call, shown and raised.
    TControlsWindow& OpenControls();
    TControlsWindow* ControlsWindow() const { return Controls.get(); }
    // The Settings window of sliders beside the boxes, made on the first
    // call, shown and raised.
    TSettingsWindow& OpenSettings();
    TSettingsWindow* SettingsWindow() const { return Settings.get(); }
    // The short help of F1, made on the first call, shown and raised.
    THelpWindow& OpenHelp();
    // "About Junction traffic…": the program's name, what it does and its
    // version, in a message box.
    void ShowAbout();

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
    // question box of the form's Dialogs()); returns whether it restarted.
    bool RestartAsked();
    // Whether a restart may go ahead: asks when it would discard more than
    // a minute of the run.
    bool RestartWanted();
    // Brings the drawing area's accessible description up to the scene
    // shown (SceneText); runs twice a second.
    void DescribeScene();
    // Runs a command of the key table as its key does, pressed in window.
    void RunCommand(TCommand command, QWidget* window);

private:
    // The parts, made in this order by the constructor.
    void MakeRun();
    void MakeCloserLook();
    void MakeMenu();
    void MakeKeys();
    void MakeSceneDescription();
    // The Pause button's accessible name: "Pause", or that it is paused.
    void NamePauseButton();
    // The presentation view's figures, tick, pause and caption, from the
    // form's boxes and the run.
    void RefreshPresentation();
    // The frame of State was just copied to Image1, with its cars or not:
    // the presentation view shows it too while it is open.
    void FrameCopied(bool cars, std::uint32_t held);
    // Brings a companion window up, beside the road while the presentation
    // view fills the screen.
    void Present(QWidget& window);
    // The drawing area's menu for the keys: at the selected car, else at the
    // place chosen for a detector, in the presentation view while it is the
    // active window.
    void PopUpMenuForKeys();

    TForm1& MainForm;
    std::unique_ptr<TRunControl> RunControl;
    std::unique_ptr<TCompanionPlacement> Places;
    std::unique_ptr<TSpaceTimeFeed> SpaceTimeFeed;
    // Declared after the diagram, which it uses, so that it goes first.
    std::unique_ptr<TInspection> Inspect;
    std::unique_ptr<TFrameOutput> Output;
    std::unique_ptr<TScenarios> ScenarioFiles;
    std::unique_ptr<TImageMenu> Menu;
    std::unique_ptr<TShortcutFilter> Shortcuts;
    std::unique_ptr<TFocusOutline> FocusRing;  // belongs to Image1
    QTimer* SceneTimer = nullptr;              // a child of the wiring
    std::unique_ptr<TControlsWindow> Controls;
    std::unique_ptr<THelpWindow> Help;
    std::unique_ptr<TSettingsWindow> Settings;
    bool LastFrameCars = false;       // the frame last copied to Image1 shows the cars
    std::uint32_t LastFrameHeld = 0;  // and these held cars, bit slot - 1 each
    std::unique_ptr<TPresentationWindow> Presentation;
    std::unique_ptr<TCompareWindow> Compare;
};

}  // namespace junction
