/*
 * Builds the parts around the main form and connects them: the run, the closer look, the
 * space-time feed, the menu, the keys and the helper windows. Ticks reach the inspection and the
 * diagram as form watchers, while signals from the form and the run refresh the presentation view,
 * the comparison and the Pause button's name. Key presses arrive in RunCommand, which hands them
 * to the part concerned. Helper windows are made when first asked for, registered with Places
 * once, and brought up through Present. The parts hold references to one another and to the form,
 * so the order in which they are made and destroyed matters.
 */
#include "app/Companions.h"

#include "app/AboutText.h"
#include "app/AccessibleTexts.h"
#include "app/CompanionPlacement.h"
#include "app/control/ControlsWindow.h"
#include "app/control/RunControl.h"
#include "app/control/SettingsWindow.h"
#include "app/control/ShortcutFilter.h"
#include "app/form/ApplicationTitle.h"
#include "app/form/FocusOutline.h"
#include "app/form/ScreenLocale.h"
#include "app/form/TForm1.h"
#include "app/FrameOutput.h"
#include "app/HelpWindow.h"
#include "app/ImageMenu.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/SceneText.h"
#include "app/inspect/SpaceTimeFeed.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/Scenarios.h"
#include "app/form/SharedTexts.h"
#include "app/teach/CompareWindow.h"
#include "app/teach/PresentationWindow.h"
#include "measure/CarFigures.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace junction {

namespace {

// Milliseconds: how often the drawing area's description for screen readers
// is brought up to the scene.
constexpr int SceneDescriptionInterval = 500;

}  // namespace

// A window already visible gets no Show event from show(), so it is put beside the road here; a
// hidden one is moved by the placement's event filter when it appears.
void TCompanions::Present(QWidget& window)
{
    // Restored when minimised, shown, raised and given the keyboard; beside
    // the road while the presentation view shows it.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (window.isVisible())
        Places->PlaceBesideRoad(window);
    window.show();
    window.raise();
    window.activateWindow();
}

// The order is needed: the closer look uses the run and the placement made by MakeRun, and the
// keys and the scene description use the run and the closer look.
TCompanions::TCompanions(TForm1& form) : MainForm(form)
{
    MakeRun();
    MakeCloserLook();
    MakeMenu();
    MakeKeys();
    MakeSceneDescription();
}

// Places is told to save first, because windows destroyed below can no longer be asked for their
// geometry. The road function and the shortcut filter both refer to the presentation view, so they
// let go of it before it is reset. The watchers are taken off the form while they still exist;
// otherwise the form would go on calling destroyed objects.
TCompanions::~TCompanions()
{
    // Where the companion windows are, for the next run; then they go,
    // before the run they show.
    Places->Keep();
    Places->KeepRoadFree({});
    if (Shortcuts)
        Shortcuts->SetDrawingAreaWindow(nullptr);
    Settings.reset();
    ScenarioFiles.reset();
    Presentation.reset();
    Compare.reset();
    Controls.reset();
    Help.reset();
    MainForm.RemoveWatcher(*Inspect);
    MainForm.RemoveWatcher(*SpaceTimeFeed);
}

void TCompanions::MakeRun()
{
    RunControl = std::make_unique<TRunControl>(MainForm, MainForm.TickClock());
    // The column left of the drawing area: Pause, the figures, the boxes.
    Places = std::make_unique<TCompanionPlacement>(MainForm, QRect(0, 0, MainForm.Image1->x(), MainForm.height()));
}

void TCompanions::MakeCloserLook()
{
    // The feed needs the run, and the inspection in turn is given the feed's view, so these are
    // made in this order. The WindowMade callbacks register windows that the two parts make on
    // their own.
    SpaceTimeFeed = std::make_unique<TSpaceTimeFeed>(MainForm, *RunControl);
    SpaceTimeFeed->WindowMade = [this](TSpaceTimeWindow& window) { Places->Place(window); };
    Inspect = std::make_unique<TInspection>(*MainForm.Image1, SpaceTimeFeed->View(), MainForm);
    Inspect->WindowMade = [this](QWidget& window) { Places->Place(window); };
    // The diagram and the closer look watch every tick; the closer look
    // shows the tick the window shows: after ticks run, a kept tick shown
    // again, a start.
    MainForm.AddWatcher(*SpaceTimeFeed);
    MainForm.AddWatcher(*Inspect);
    // The lambdas capture plain pointers, and inspect is also the context object of the
    // connections, so Qt drops them when the inspection is destroyed.
    TInspection* inspect = Inspect.get();
    TForm1* form = &MainForm;
    connect(&MainForm, &TForm1::TrafficStarted, inspect, [inspect, form] { inspect->ShowTime(form->State); });
    connect(RunControl.get(), &TRunControl::TickShown, inspect,
            [inspect, form](quint64 tick) { inspect->ShowTick(tick, form->State, false); });
    connect(RunControl.get(), &TRunControl::ViewChanged, inspect,
            [inspect, form](quint64 tick) { inspect->ShowTick(tick, form->State, true); });
    Inspect->SetInterventions(&RunControl->Interventions());
    connect(RunControl.get(), &TRunControl::InterventionsChanged, inspect,
            [inspect] { inspect->InterventionsChanged(); });
    // The presentation view follows the frame and the run.
    connect(&MainForm, &TForm1::FrameCopied, this, &TCompanions::FrameCopied);
    // These may fire before a presentation view exists; RefreshPresentation then returns without
    // doing anything.
    connect(RunControl.get(), &TRunControl::TickShown, this, &TCompanions::RefreshPresentation);
    connect(RunControl.get(), &TRunControl::ViewChanged, this, &TCompanions::RefreshPresentation);
    connect(RunControl.get(), &TRunControl::Restarted, this, &TCompanions::RefreshPresentation);
    connect(RunControl.get(), &TRunControl::ControlsChanged, this, &TCompanions::RefreshPresentation);
    Output = std::make_unique<TFrameOutput>(MainForm);
    // Holds references to the run, the inspection and the placement, which is why it is made after
    // them and reset in the destructor while they still exist.
    ScenarioFiles = std::make_unique<TScenarios>(MainForm, *RunControl, *Inspect, *Places);
    connect(ScenarioFiles.get(), &TScenarios::Started, this, &TCompanions::RefreshPresentation);
}

void TCompanions::MakeMenu() { Menu = std::make_unique<TImageMenu>(*this); }

void TCompanions::MakeKeys()
{
    // The filter turns keys into commands and RunCommand carries them out, with the window in
    // which the key was pressed.
    Shortcuts = std::make_unique<TShortcutFilter>(
        MainForm, *MainForm.Image1, [this](TCommand command, QWidget* window) { RunCommand(command, window); });
    // The drawing area takes the keyboard focus when clicked (and from a box
    // by Escape), and a ring around it shows that it has it.
    FocusRing = std::make_unique<TFocusOutline>(*MainForm.Image1);
    SetAccessibleTexts(MainForm);
    // The key's name comes from the key table, so the tooltip follows a changed binding.
    MainForm.Button1->setToolTip(
        tr("Stops and resumes the animation (%1)").arg(KeysText(KeyBinding(TCommand::RunPause))));
    // The Pause button's name says whether the run waits.
    connect(RunControl.get(), &TRunControl::ControlsChanged, this, &TCompanions::NamePauseButton);
    // The signal reports later changes; the name for the state at the start has to be set here.
    NamePauseButton();
    MainForm.Image1->setToolTip(tr("Click to give the keys to the picture; right-click, %1 opens its menu. "
                                   "1 px = 5/18 m; a car is 2.8 m long.")
                                    .arg(KeysText(KeyBinding(TCommand::Menu))));
}

void TCompanions::NamePauseButton()
{
    const QString name = RunControl->Running() ? MainForm.Button1->text()
                                               : tr("%1 (paused: press to run)").arg(MainForm.Button1->text());
    // Setting an accessible name notifies screen readers even if the text is the same, so an
    // unchanged name is left alone.
    if (MainForm.Button1->accessibleName() != name)
        MainForm.Button1->setAccessibleName(name);
}

void TCompanions::MakeSceneDescription()
{
    // Owned by this object as its QObject parent, so it is not deleted by hand.
    SceneTimer = new QTimer(this);
    SceneTimer->setObjectName(QStringLiteral("SceneDescriptionTimer"));
    SceneTimer->setInterval(SceneDescriptionInterval);
    connect(SceneTimer, &QTimer::timeout, this, &TCompanions::DescribeScene);
    SceneTimer->start();
}

void TCompanions::Configure(const TWindowOptions& options)
{
    // The button is named again after the options are applied, so its name matches the run's state
    // whether or not a signal was sent.
    RunControl->Configure(options);
    NamePauseButton();
}

QMenu* TCompanions::ImageMenu() const { return Menu->Menu(); }

void TCompanions::PopUpImageMenuByKey() { PopUpMenuForKeys(); }

// The point is in the drawing area's own coordinates. In the presentation view it is scaled to the
// enlarged frame to find where the menu opens, while the menu itself still gets the unscaled point
// and the selected car.
void TCompanions::PopUpMenuForKeys()
{
    const QPoint point = Inspect->KeyPoint();
    const std::int32_t car = Inspect->SelectedCarOnRoad();
    if (Presentation && Presentation->isVisible() && Presentation->isActiveWindow()) {
        const TPresentationWindow::TLayout layout = Presentation->CurrentLayout();
        // With a frame 1600 wide and a field of 800 the scale is 2, so point (100, 50) opens the
        // menu 200 right of and 100 below the frame's top left. The lower bound of 1 avoids
        // dividing by zero while the field has no width.
        const double scale = static_cast<double>(layout.Frame.width()) / std::max(1, MainForm.State.FieldW);
        const QPoint at = layout.Frame.topLeft() + QPointF(point.x() * scale, point.y() * scale).toPoint();
        Menu->PopUpAt(point, Presentation->mapToGlobal(at), car);
        return;
    }
    Menu->PopUpAt(point, MainForm.Image1->mapToGlobal(point), car);
}

TInterventionMenu& TCompanions::InterventionEntries() const { return Menu->Interventions(); }

TSpaceTimeWindow& TCompanions::OpenSpaceTimeDiagram()
{
    // A window made by this call is placed through WindowMade before Present shows it.
    TSpaceTimeWindow& window = SpaceTimeFeed->Window();
    Inspect->WatchSpaceTimeWindow(window);
    Present(window);
    return window;
}

TSpaceTimeWindow* TCompanions::SpaceTimeWindow() const { return SpaceTimeFeed->MadeWindow(); }

TSpaceTimeLiveView& TCompanions::SpaceTime() const { return SpaceTimeFeed->View(); }

TControlsWindow& TCompanions::OpenControls()
{
    // Made and placed once; later calls bring up the same window where the user left it.
    if (!Controls) {
        Controls = std::make_unique<TControlsWindow>(*RunControl);
        // Lets the window ask the same question before a restart as the Restart key does.
        Controls->ConfirmRestart = [this] { return RestartWanted(); };
        Places->Place(*Controls);
    }
    Present(*Controls);
    return *Controls;
}

TSettingsWindow& TCompanions::OpenSettings()
{
    if (!Settings) {
        // The window is given the form's own edit boxes, not copies of their texts.
        Settings = std::make_unique<TSettingsWindow>(
            std::array<QLineEdit*, 5>{MainForm.Edit3, MainForm.Edit4, MainForm.Edit5, MainForm.Edit7, MainForm.Edit8},
            MainForm.locale());
        Places->Place(*Settings);
    }
    Present(*Settings);
    return *Settings;
}

THelpWindow& TCompanions::OpenHelp()
{
    if (!Help) {
        Help = std::make_unique<THelpWindow>();
        Places->Place(*Help);
    }
    Present(*Help);
    return *Help;
}

void TCompanions::ShowAbout() { MainForm.Dialogs().Show(&MainForm, {TBoxTopic::About, AboutText(), AboutCaption()}); }

// Asks nothing for a short run and returns true. The limit is 60 * 20 = 1200 ticks, at 20 ticks a
// second: 1200 ticks kept restart without a question, 1201 ask.
bool TCompanions::RestartWanted()
{
    // Ticks: a restart that would discard more than a minute of the run asks.
    constexpr std::uint64_t AskAbove = 60 * 20;
    const std::uint64_t kept = RunControl->History().LastTick();
    if (kept <= AskAbove)
        return true;
    // Ticks to minutes for the message: 3000 ticks / 1200 = 2.5, written with one decimal in the
    // form's locale.
    const double minutes = static_cast<double>(kept) / (60.0 * 20.0);
    return MainForm.Dialogs().Show(&MainForm, {TBoxTopic::ConfirmRestart,
                                               tr("Restart the traffic from the beginning? The %1 minutes of "
                                                  "this run kept so far will be discarded.")
                                                   .arg(MainForm.locale().toString(minutes, 'f', 1)),
                                               ApplicationTitle()});
}

// The question comes first and a refusal leaves the run untouched; Restart itself does not ask
// here.
bool TCompanions::RestartAsked()
{
    if (!RestartWanted())
        return false;
    RunControl->Restart();
    return true;
}

void TCompanions::DescribeScene()
{
    if (!MainForm.Shown())
        return;
    // Held cars are passed on only if the last frame showed the cars; otherwise 0 stands for none
    // held.
    const QString text = SceneText(MainForm.State, Inspect->Record(), Inspect->SelectedSlot(),
                                   Inspect->SelectedNumber(), LastFrameCars ? LastFrameHeld : 0);
    // The timer comes here twice a second, so the text is compared first to keep screen readers
    // from being notified of a description that has not changed.
    if (MainForm.Image1->accessibleDescription() != text)
        MainForm.Image1->setAccessibleDescription(text);
}

TPresentationWindow& TCompanions::OpenPresentation()
{
    // The view is made and connected once and reused afterwards. It is not registered with Places,
    // so it is neither moved to a corner nor has its place saved.
    if (!Presentation) {
        Presentation = std::make_unique<TPresentationWindow>();
        Presentation->installEventFilter(Shortcuts.get());
        // It shows the drawing area: the drawing area's keys, clicks and
        // menu work in it, and companion windows open beside its road.
        Shortcuts->SetDrawingAreaWindow(Presentation.get());
        TPresentationWindow* view = Presentation.get();
        // The function captures a plain pointer to the view; the destructor clears it before the
        // view is destroyed, because Places lives longer.
        Places->KeepRoadFree([view] { return view->RoadOnScreen(); });
        // A click arrives as a point in the drawing area's coordinates, is turned into the slot of
        // the car there, and selects it in the inspection.
        connect(view, &TPresentationWindow::FrameClicked, Inspect.get(), [this](QPoint point) {
            Inspect->SelectSlot(measure::CarAtPoint(MainForm.State, point.x(), point.y()));
        });
        connect(view, &TPresentationWindow::MenuRequested, this,
                [this](QPoint point, QPoint global) { Menu->PopUpAt(point, global); });
        connect(view, &TPresentationWindow::Left, this, [this] { Places->RoadFreed(); });
    }
    // Full screen on the screen that shows the form.
    if (QScreen* screen = MainForm.screen())
        Presentation->setScreen(screen);
    // FrameCopied forwards frames only while the view is visible, so the last frame is handed over
    // here; without it the view would open on an old picture or none.
    if (MainForm.Shown())
        Presentation->ShowFrame(MainForm.State, LastFrameCars, LastFrameHeld);
    RefreshPresentation();
    Presentation->showFullScreen();
    Presentation->raise();
    Presentation->activateWindow();
    // The companions already open move beside the road, over the screen's
    // corners.
    Places->PlaceShownBesideRoad();
    return *Presentation;
}

void TCompanions::TogglePresentation()
{
    // Closing hides the view but leaves the object in place, so the next call can show it again.
    if (Presentation && Presentation->isVisible())
        Presentation->close();
    else
        OpenPresentation();
}

TCompareWindow& TCompanions::OpenCompare()
{
    // The new window is built before the assignment destroys the previous one. The old window's
    // signal connections end with it, and its entry in the placement turns null.
    Compare = std::make_unique<TCompareWindow>(MainForm, *RunControl, SpaceTimeFeed->View(), *Inspect);
    Compare->installEventFilter(Shortcuts.get());
    Places->Place(*Compare);
    connect(RunControl.get(), &TRunControl::TickShown, Compare.get(), &TCompareWindow::Follow);
    connect(RunControl.get(), &TRunControl::ViewChanged, Compare.get(), &TCompareWindow::Follow);
    connect(RunControl.get(), &TRunControl::Restarted, Compare.get(), &TCompareWindow::RunRestarted);
    Present(*Compare);
    return *Compare;
}

void TCompanions::FrameCopied(bool cars, std::uint32_t held)
{
    // Remembered even while the view is closed: DescribeScene and OpenPresentation read these two
    // values later.
    LastFrameCars = cars;
    LastFrameHeld = held;
    if (Presentation && Presentation->isVisible())
        Presentation->ShowFrame(MainForm.State, cars, held);
}

// Runs while the view is hidden too, so its texts are current when it opens. In the caption's
// template %3, the speed unit, is used twice; the first arg call fills places 1 to 11, and the
// second puts Edit8 into the remaining %12.
void TCompanions::RefreshPresentation()
{
    if (!Presentation)
        return;
    const TFormBoxes& boxes = MainForm.Boxes();
    const auto text = [&](TBox box) { return QString::fromStdString(boxes.Text(box)); };
    Presentation->ShowFigures(text(TBox::Edit2), text(TBox::Edit1), text(TBox::Edit9));
    Presentation->ShowTick(RunControl->CurrentTick(), !RunControl->Running());
    // The settings as typed, each after its label (turn's without its
    // range) and before its unit.
    Presentation->SetCaption(ScenarioFiles->RunningDescription(),
                             QStringLiteral("%1 %2 %3 \u00b7 %4 %5 %3 \u00b7 %6 %7 % \u00b7 %8 %9 %10 \u00b7 %11 %12")
                                 .arg(SharedText(TSharedText::MinSpeed), text(TBox::Edit3),
                                      SharedText(TSharedText::Kmh), SharedText(TSharedText::MaxSpeed),
                                      text(TBox::Edit4), SharedText(TSharedText::Turn).section(' ', 0, 0),
                                      text(TBox::Edit5), SharedText(TSharedText::MinInterval), text(TBox::Edit7),
                                      SharedText(TSharedText::Pixels), SharedText(TSharedText::MinGroup))
                                 .arg(text(TBox::Edit8)));
}

// The window matters only to Close; the other commands act on the same parts wherever the key was
// pressed. The switch has no default, so a compiler can point out a command that was added without
// a case.
void TCompanions::RunCommand(TCommand command, QWidget* window)
{
    TRunControl& run = *RunControl;
    switch (command) {
    case TCommand::StepForward: run.StepForward(); return;
    case TCommand::StepBack: run.StepBack(); return;
    // Goes through the button's own handler, so the key and a click on the button do the same.
    case TCommand::RunPause: MainForm.Button1Click(); return;
    case TCommand::Faster: run.Faster(); return;
    case TCommand::Slower: run.Slower(); return;
    // Asks before discarding a long run, unlike a direct call of the run's Restart.
    case TCommand::Restart: RestartAsked(); return;
    case TCommand::Controls: OpenControls(); return;
    case TCommand::SpaceTime: OpenSpaceTimeDiagram(); return;
    case TCommand::Plots: Inspect->OpenPlots(); return;
    case TCommand::NextCar: Inspect->SelectAlong(1); return;
    case TCommand::PreviousCar: Inspect->SelectAlong(-1); return;
    case TCommand::PlaceDetector: Inspect->PlaceDetectorByKey(); return;
    // Moves the place chosen by keyboard by 5, and PlaceBack by the same amount the other way, so
    // one press of each cancels the other unless a limit is reached.
    case TCommand::PlaceForward: Inspect->MoveKeyPlace(5); return;
    case TCommand::PlaceBack: Inspect->MoveKeyPlace(-5); return;
    case TCommand::PlaceOtherRoad: Inspect->SwitchKeyPlaceRoad(); return;
    case TCommand::Settings: OpenSettings(); return;
    case TCommand::SaveFrame: Output->SaveFrameAs(); return;
    case TCommand::Help: OpenHelp(); return;
    case TCommand::Presentation: TogglePresentation(); return;
    case TCommand::Quit: MainForm.close(); return;
    case TCommand::Menu: PopUpImageMenuByKey(); return;
    case TCommand::FocusDrawingArea: MainForm.Image1->setFocus(Qt::ShortcutFocusReason); return;
    // Does nothing without a window or for the main window, which is closed by Quit instead.
    case TCommand::Close:
        if (window && window != &MainForm) {
            window->close();
            // The keyboard goes back to the main window's drawing area.
            MainForm.activateWindow();
            MainForm.Image1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
}

}  // namespace junction
