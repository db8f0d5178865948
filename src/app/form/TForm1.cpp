#include "app/form/TForm1.h"

#include "app/AboutText.h"
#include "app/AccessibleTexts.h"
#include "app/CompanionPlacement.h"
#include "app/control/ControlsWindow.h"
#include "app/control/KeyTable.h"
#include "app/control/RunControl.h"
#include "app/control/ScenarioFile.h"
#include "app/control/ScenarioWindow.h"
#include "app/control/ShortcutFilter.h"
#include "app/form/ApplicationTitle.h"
#include "app/form/EditToolTips.h"
#include "app/form/ErrorBox.h"
#include "app/form/ErrorReporting.h"
#include "app/form/FocusOutline.h"
#include "app/form/ScreenFit.h"
#include "app/FrameFile.h"
#include "app/HelpWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/SceneText.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/teach/CompareWindow.h"
#include "app/teach/InterventionMenu.h"
#include "app/teach/PresentationWindow.h"
#include "experiment/ExperimentError.h"
#include "render/FramePainter.h"
#include "traffic/Conversions.h"
#include "traffic/Simulate.h"
#include "traffic/TrafficError.h"
#include "video/VideoError.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMenu>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStandardPaths>

#include <exception>

namespace junction {

TForm1* Form1 = nullptr;

namespace {

// Screen position of the window's client area.
constexpr QPoint WindowPosition{163, 98};

// One tick every 50 ms: the model's unit of time.
constexpr int TickInterval = 50;

// Milliseconds: how often the drawing area's description for screen readers
// is brought up to the scene.
constexpr int SceneDescriptionInterval = 500;

// The form's font is Liberation Sans Narrow at 8 points (11 pixels at 96 dpi),
// at which every caption fits the width it was laid out for. Where it is not
// installed, the nearest narrow sans serif families stand in.
void RegisterFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans Narrow"),
                               {QStringLiteral("Arial Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed")});
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(SystemTickClock(), parent) {}

TForm1::TForm1(TTickClock& clock, QWidget* parent) : QWidget(parent), Timer1(new QTimer(this)), Clock(clock)
{
    RegisterFontFallbacks();
    setupUi(this);
    setGeometry(QRect(WindowPosition, size()));
    // At the designed position unless the window would reach beyond the
    // screen (a small screen, or one scaled up).
    MoveOnScreen(*this);
    const std::array<QLineEdit*, BoxCount> edits{Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9};
    EditBoxes.emplace(edits);
    SetEditToolTips(*this);
    Reporting = std::make_unique<TErrorReporting>(*EditBoxes, edits);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The menu is a popup of Image1's, not a component of the form.
    Menu = new QMenu(Image1);
    Menu->setObjectName(QStringLiteral("ImageMenu"));
    SaveFrameAction = Menu->addAction(QStringLiteral("Save frame as PNG\u2026"), this, &TForm1::SaveFrameAs);
    SaveFrameAction->setToolTip(
        QStringLiteral("Saves the model's frame, without the selection ring and the detector marks"));
    Menu->setToolTipsVisible(true);
    RecordAction = Menu->addAction(QStringLiteral("Record\u2026"), this, &TForm1::ToggleRecording);
    QAction* spaceTime =
        Menu->addAction(QStringLiteral("Space-time diagram"), this, [this] { OpenSpaceTimeDiagram(); });
    QAction* about = Menu->addAction(QStringLiteral("About Junction traffic\u2026"), this, &TForm1::ShowAbout);
    // On screen the lines are told apart by their style as well as their colour.
    SpaceTimeView.SetLineStyles(true);
    Inspect = std::make_unique<TInspection>(*Image1, SpaceTimeView, *this);
    Inspect->AddMenuEntries(*Menu, about);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, &TForm1::PopUpImageMenu);

    RunControl = new TRunControl(*this, Clock);
    Ticker = RunControl;
    // The closer look shows the tick the window shows: after ticks run,
    // a kept tick shown again, a restart.
    connect(RunControl, &TRunControl::TickShown, Inspect.get(),
            [this](quint64 tick) { Inspect->ShowTick(tick, State, false); });
    connect(RunControl, &TRunControl::ViewChanged, Inspect.get(),
            [this](quint64 tick) { Inspect->ShowTick(tick, State, true); });
    connect(RunControl, &TRunControl::Restarted, Inspect.get(), [this] { Inspect->ShowTime(State); });
    Inspect->SetInterventions(&RunControl->Interventions());
    connect(RunControl, &TRunControl::InterventionsChanged, Inspect.get(), [this] { Inspect->InterventionsChanged(); });
    connect(RunControl, &TRunControl::TickShown, this, &TForm1::RefreshPresentation);
    connect(RunControl, &TRunControl::ViewChanged, this, &TForm1::RefreshPresentation);
    connect(RunControl, &TRunControl::Restarted, this, &TForm1::RefreshPresentation);
    connect(RunControl, &TRunControl::ControlsChanged, this, &TForm1::RefreshPresentation);
    // A restart ends the scenario's run; OpenScenarioFile sets its
    // description again after the restart that starts it.
    connect(RunControl, &TRunControl::Restarted, this, [this] { ScenarioDescription.clear(); });
    Menu->addSeparator();
    // The keys of the key table are shown beside the entries; the shortcut
    // filter runs them.
    const auto shown = [](QAction* action, TCommand command) {
        action->setShortcut(ShownKey(command));
        action->setShortcutContext(Qt::WidgetShortcut);
    };
    shown(SaveFrameAction, TCommand::SaveFrame);
    shown(spaceTime, TCommand::SpaceTime);
    shown(Inspect->PlotsAction(), TCommand::Plots);
    shown(Inspect->PlaceDetectorAction(), TCommand::PlaceDetector);
    shown(Menu->addAction(QStringLiteral("Controls\u2026"), this, [this] { OpenControls(); }), TCommand::Controls);
    shown(Menu->addAction(QStringLiteral("Help"), this, [this] { OpenHelp(); }), TCommand::Help);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Open scenario\u2026"), this, &TForm1::OpenScenario);
    Menu->addAction(QStringLiteral("Save scenario\u2026"), this, &TForm1::SaveScenario);
    // For a class: the frame for a projector, and a car made to brake on
    // purpose, from the next tick on.
    Menu->addSeparator();
    shown(Menu->addAction(QStringLiteral("Presentation view"), this, [this] { TogglePresentation(); }),
          TCommand::Presentation);
    Menu->addAction(QStringLiteral("Compare\u2026"), this, [this] { OpenCompare(); });
    Interventions =
        new TInterventionMenu(*Menu, nullptr, *this, [this](std::int32_t car, double kmh, std::uint64_t ticks) {
            RunControl->Intervene(car, kmh, ticks);
        });
    Interventions->SetAsker([this](std::int32_t car) {
        // The animation waits while the dialog is open, so the car is
        // still where it was chosen.
        const QScopedValueRollback<bool> open(BoxOpen, true);
        return Interventions->AskHold(car);
    });
    Shortcuts = new TShortcutFilter(*this, this);
    // The drawing area takes the keyboard focus when clicked (and from a box
    // by Escape), and a ring around it shows that it has it.
    Image1->setFocusPolicy(Qt::ClickFocus);
    FocusRing = new TFocusOutline(*Image1);
    // The column left of the drawing area: Pause, the figures, the boxes.
    Companions = std::make_unique<TCompanionPlacement>(*this, QRect(0, 0, Image1->x(), height()));
    Inspect->WindowMade = [this](QWidget& window) { Companions->Place(window); };
    SetAccessibleTexts(*this);
    SceneTimer = new QTimer(this);
    SceneTimer->setObjectName(QStringLiteral("SceneDescriptionTimer"));
    SceneTimer->setInterval(SceneDescriptionInterval);
    connect(SceneTimer, &QTimer::timeout, this, &TForm1::DescribeScene);
    SceneTimer->start();
    Button1->setToolTip(
        QStringLiteral("Stops and resumes the animation (%1)").arg(KeysText(KeyBinding(TCommand::RunPause))));
    Image1->setToolTip(QStringLiteral("Click to give the keys to the picture; right-click, %1 opens its menu. "
                                      "1 px = 5/18 m; a car is 2.8 m long.")
                           .arg(KeysText(KeyBinding(TCommand::Menu))));

    Timer1->start();
}

TForm1::~TForm1()
{
    // Where the companion windows are, for the next run; then they go,
    // before the run they show.
    Companions->Keep();
    Scenario.reset();
    Presentation.reset();
    Compare.reset();
    Controls.reset();
    Help.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first show of either kind, by show() or by the window system
    // (a window that starts minimised), sets the simulation up; later shows,
    // after hiding or minimising, leave it as it is.
    if (!FormShown)
        FormShow();
}

void TForm1::FormShow()
{
    SetUpGeometry(State, Image1->width(), Image1->height());
    Buffer = QImage(State.FieldW, State.FieldH, FrameFormat);
    SetUpCarTable(State);
    // Double-buffered painting needs no switch: Qt paints every widget of the
    // window through the window's backing store.
    State.LastEntryTime = RunControl->Clock().GetTickCount();
    SpaceTimeView.AddTick(CompletedTicks, State);
    Inspect->ShowTime(State);
    FormShown = true;
    RunControl->Started();
}

void TForm1::Button1Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    RunControl->RunningSwitched();
}

void TForm1::Timer1Timer()
{
    // A tick before the first show finds no geometry and no Buffer. While a
    // message box is open the animation waits, so boxes never stack.
    if (!FormShown || BoxOpen)
        return;
    Ticker->TimerEvent();
}

void TForm1::BeginTick(bool drawn)
{
    if (drawn)
        DrawRoad();
    Inspect->BeginTick(State);
}

void TForm1::TickCompleted(bool drawn)
{
    if (drawn) {
        DrawCarsInto(Buffer, State);
        Image1->CopyFrom(Buffer, State, true);
        FrameShown(true, RunControl->HeldSlots(State));
        RecordShownFrame();
    }
    // Fixed memory, no allocation: the view paints the tick's segments
    // into its ring once the window has shown it, and only keeps the
    // cars' positions before that.
    ++CompletedTicks;
    SpaceTimeView.AddTick(CompletedTicks, State, RunControl->HeldSlots(State));
    if (DiagramWindow && DiagramWindow->isVisible())
        DiagramWindow->update();
}

void TForm1::TickFailed(bool drawn, const std::string& message)
{
    if (!drawn)
        DrawRoad();
    // The frame shown is the roads that DrawRoad copied.
    RecordShownFrame();
    ReportError(message);
}

void TForm1::DrawRoad()
{
    Road.DrawInto(Buffer, State);
    Image1->CopyFrom(Buffer, State, false);
    FrameShown(false, 0);
}

void TForm1::Simulate() { RunControl->Simulate(); }

void TForm1::ReportError(const std::string& message)
{
    // A settings box's failure is shown once for its text; the box stays
    // marked until its text converts.
    if (!Reporting->TickFailed(message))
        return;
    const QScopedValueRollback<bool> open(BoxOpen, true);
    DialogSeam.Show(this, {TBoxTopic::TickError, QString::fromStdString(ErrorBoxText(message)), ApplicationTitle()});
}

void TForm1::PopUpImageMenuByKey() { PopUpImageMenu(QPoint(8, 8)); }

void TForm1::PopUpImageMenu(const QPoint& pos)
{
    SaveFrameAction->setEnabled(!Image1->Picture().isNull());
    Inspect->PrepareMenu(pos);
    Interventions->PrepareMenu(State, pos);
    RecordAction->setEnabled(FormShown);
    Menu->popup(Image1->mapToGlobal(pos));
}

void TForm1::SaveFrameAs()
{
    // The frame of the moment the entry was chosen: the ticks go on behind
    // the dialog.
    const QImage frame = Image1->Picture().copy();
    QString suggested = LastFramePath;
    if (suggested.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        suggested = QDir(folder).filePath(QStringLiteral("junction-frame.png"));
    }
    const QString path = DialogSeam.AskFileName(
        this, {TFileQuestion::SaveFrame, QStringLiteral("Save frame"), suggested, FrameFileFilters()});
    if (path.isEmpty())
        return;
    SaveFrame(frame, path);
}

bool TForm1::SaveFrame(const QImage& frame, const QString& path)
{
    QString reason;
    if (SaveFrameFile(frame, path, reason)) {
        LastFramePath = path;
        return true;
    }
    const QScopedValueRollback<bool> open(BoxOpen, true);
    DialogSeam.Show(this,
                    {TBoxTopic::FrameSaveFailure,
                     QStringLiteral("Could not save the frame to %1: %2").arg(QDir::toNativeSeparators(path), reason),
                     ApplicationTitle()});
    return false;
}

void TForm1::ToggleRecording()
{
    if (Recorder.Recording()) {
        try {
            Recorder.Stop();
            RecordingEnded({});
        } catch (const video::EVideoError& error) {
            RecordingEnded(error.Reason());
        }
        return;
    }
    if (!FormShown)
        return;
    QString suggested = LastRecordingPath;
    if (suggested.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        suggested = QDir(folder).filePath(QStringLiteral("junction-recording.gif"));
    }
    const QString path =
        DialogSeam.AskFileName(this, {TFileQuestion::Record,
                                      QStringLiteral("Record"),
                                      suggested,
                                      {QStringLiteral("GIF animations (*.gif)"), QStringLiteral("MP4 videos (*.mp4)"),
                                       QStringLiteral("WebM videos (*.webm)")}});
    if (path.isEmpty())
        return;
    LastRecordingPath = path;
    try {
        Recorder.Start(path, Buffer.size());
    } catch (const video::EVideoError& error) {
        RecordingEnded(error.Reason());
        return;
    }
    RecordAction->setText(QStringLiteral("Stop recording"));
    Image1->SetRecordingMark(true);
}

void TForm1::RecordShownFrame()
{
    if (!Recorder.Recording())
        return;
    try {
        Recorder.FrameShown(Buffer);
    } catch (const video::EVideoError& error) {
        RecordingEnded(error.Reason());
    }
}

void TForm1::RecordingEnded(const std::string& failure)
{
    RecordAction->setText(QStringLiteral("Record\u2026"));
    Image1->SetRecordingMark(false);
    if (failure.empty())
        return;
    const QScopedValueRollback<bool> open(BoxOpen, true);
    DialogSeam.Show(this, {TBoxTopic::RecordingFailure,
                           QStringLiteral("Could not record to %1: %2")
                               .arg(QDir::toNativeSeparators(LastRecordingPath), QString::fromStdString(failure)),
                           ApplicationTitle()});
}

TSpaceTimeWindow& TForm1::OpenSpaceTimeDiagram()
{
    if (!DiagramWindow) {
        DiagramWindow = std::make_unique<TSpaceTimeWindow>(SpaceTimeView, *EditBoxes);
        Companions->Place(*DiagramWindow);
    }
    Inspect->WatchSpaceTimeWindow(*DiagramWindow);
    DiagramWindow->setWindowState(DiagramWindow->windowState() & ~Qt::WindowMinimized);
    DiagramWindow->show();
    DiagramWindow->raise();
    DiagramWindow->activateWindow();
    return *DiagramWindow;
}

bool TForm1::RestartWanted()
{
    // Ticks: a restart that would discard more than a minute of the run asks.
    constexpr std::uint64_t AskAbove = 60 * 20;
    const std::uint64_t kept = RunControl->History().LastTick();
    if (kept <= AskAbove)
        return true;
    const QScopedValueRollback<bool> open(BoxOpen, true);
    const double minutes = static_cast<double>(kept) / (60.0 * 20.0);
    return DialogSeam.Show(this, {TBoxTopic::ConfirmRestart,
                                  QStringLiteral("Restart the traffic from the beginning? The %1 minutes of this run "
                                                 "kept so far will be discarded.")
                                      .arg(locale().toString(minutes, 'f', 1)),
                                  ApplicationTitle()});
}

bool TForm1::RestartAsked()
{
    if (!RestartWanted())
        return false;
    RunControl->Restart();
    return true;
}

void TForm1::DescribeScene()
{
    if (!FormShown)
        return;
    const QString text = SceneText(State, Inspect->Record(), Inspect->SelectedSlot(), Inspect->SelectedNumber());
    if (Image1->accessibleDescription() != text)
        Image1->setAccessibleDescription(text);
}

void TForm1::Configure(const TWindowOptions& options) { RunControl->Configure(options); }

TControlsWindow& TForm1::OpenControls()
{
    if (!Controls) {
        Controls = std::make_unique<TControlsWindow>(*RunControl);
        Controls->ConfirmRestart = [this] { return RestartWanted(); };
        Companions->Place(*Controls);
    }
    Controls->setWindowState(Controls->windowState() & ~Qt::WindowMinimized);
    Controls->show();
    Controls->raise();
    Controls->activateWindow();
    return *Controls;
}

THelpWindow& TForm1::OpenHelp()
{
    if (!Help) {
        Help = std::make_unique<THelpWindow>();
        Companions->Place(*Help);
    }
    Help->setWindowState(Help->windowState() & ~Qt::WindowMinimized);
    Help->show();
    Help->raise();
    Help->activateWindow();
    return *Help;
}

void TForm1::RestoreTick(const TRunHistory& history, std::uint64_t tick)
{
    const TTickRecord& record = history.At(tick);
    State = record.State;
    CompletedTicks = record.CompletedTicks;
    DrawState(!record.Failed, record.Failed ? 0 : RunControl->HeldSlotsAt(State, tick));
    // The diagram of the last span up to the tick, from the records kept;
    // failed ticks moved no car and are left out, as they were.
    SpaceTimeView.Clear();
    std::uint64_t from = history.FirstTick();
    if (tick - from > SpaceTimeView.SpanTicks())
        from = tick - SpaceTimeView.SpanTicks();
    for (std::uint64_t t = from; t <= tick; ++t) {
        const TTickRecord& past = history.At(t);
        if (t == 0 || !past.Failed)
            SpaceTimeView.AddTick(past.CompletedTicks, past.State, RunControl->HeldSlotsAt(past.State, t));
    }
    if (DiagramWindow && DiagramWindow->isVisible())
        DiagramWindow->update();
}

void TForm1::DrawState(bool cars, std::uint32_t held)
{
    DrawRoadInto(Buffer, State);
    if (cars)
        DrawCarsInto(Buffer, State);
    Image1->CopyFrom(Buffer, State, cars);
    FrameShown(cars, cars ? held : 0);
    // A step back, a rewind or a restart shows a frame: it is recorded too.
    RecordShownFrame();
}

void TForm1::RestartTraffic(std::uint32_t seed)
{
    TTrafficState fresh{};
    SetUpTraffic(fresh, State.FieldW, State.FieldH, RunControl->Clock());
    fresh.TurnSeed = seed;
    State = fresh;
    CompletedTicks = 0;
    SpaceTimeView.Clear();
    SpaceTimeView.AddTick(CompletedTicks, State);
    DrawState(true);
    if (DiagramWindow && DiagramWindow->isVisible())
        DiagramWindow->update();
}

TPresentationWindow& TForm1::OpenPresentation()
{
    if (!Presentation) {
        Presentation = std::make_unique<TPresentationWindow>();
        Presentation->installEventFilter(Shortcuts);
    }
    // Full screen on the screen that shows the form.
    if (QScreen* screen = this->screen())
        Presentation->setScreen(screen);
    if (FormShown)
        Presentation->ShowFrame(State, LastFrameCars, LastFrameHeld);
    RefreshPresentation();
    Presentation->showFullScreen();
    Presentation->raise();
    Presentation->activateWindow();
    return *Presentation;
}

TCompareWindow& TForm1::OpenCompare()
{
    Compare = std::make_unique<TCompareWindow>(*this);
    Compare->installEventFilter(Shortcuts);
    connect(RunControl, &TRunControl::TickShown, Compare.get(), &TCompareWindow::Follow);
    connect(RunControl, &TRunControl::ViewChanged, Compare.get(), &TCompareWindow::Follow);
    connect(RunControl, &TRunControl::Restarted, Compare.get(), &TCompareWindow::RunRestarted);
    Compare->show();
    Compare->raise();
    Compare->activateWindow();
    return *Compare;
}

void TForm1::TogglePresentation()
{
    if (Presentation && Presentation->isVisible())
        Presentation->close();
    else
        OpenPresentation();
}

void TForm1::FrameShown(bool cars, std::uint32_t held)
{
    LastFrameCars = cars;
    LastFrameHeld = held;
    if (Presentation && Presentation->isVisible())
        Presentation->ShowFrame(State, cars, held);
}

void TForm1::RefreshPresentation()
{
    if (!Presentation)
        return;
    const TFormBoxes& boxes = *EditBoxes;
    const auto text = [&](TBox box) { return QString::fromStdString(boxes.Text(box)); };
    Presentation->ShowFigures(text(TBox::Edit2), text(TBox::Edit1), text(TBox::Edit9));
    Presentation->ShowTick(RunControl->CurrentTick(), !RunControl->Running());
    Presentation->SetCaption(
        ScenarioDescription,
        QStringLiteral("Min Speed %1 km/h \u00b7 Max Speed %2 km/h \u00b7 turn %3 % "
                       "\u00b7 min interval %4 px \u00b7 min group %5")
            .arg(text(TBox::Edit3), text(TBox::Edit4), text(TBox::Edit5), text(TBox::Edit7), text(TBox::Edit8)));
}

void TForm1::OpenScenario()
{
    QString start = LastScenarioPath.isEmpty() ? ShippedScenarioFolder() : QFileInfo(LastScenarioPath).absolutePath();
    if (start.isEmpty())
        start = QDir::homePath();
    const QString path = DialogSeam.AskFileName(
        this,
        {TFileQuestion::OpenScenario, QStringLiteral("Open scenario"), start, {QStringLiteral("Scenarios (*.json)")}});
    if (!path.isEmpty())
        OpenScenarioFile(path);
}

void TForm1::SaveScenario()
{
    QString suggested = LastScenarioPath;
    if (suggested.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        suggested = QDir(folder).filePath(QStringLiteral("junction-scenario.json"));
    }
    const QString path = DialogSeam.AskFileName(this, {TFileQuestion::SaveScenario,
                                                       QStringLiteral("Save scenario"),
                                                       suggested,
                                                       {QStringLiteral("Scenarios (*.json)")}});
    if (!path.isEmpty())
        SaveScenarioFile(path);
}

bool TForm1::OpenScenarioFile(const QString& path)
{
    TScenarioStart start;
    try {
        start = ScenarioStart(experiment::ReadScenarioFile(path), Boxes().DecimalSeparator(), path.toStdString());
    } catch (const experiment::EExperimentError& error) {
        const QScopedValueRollback<bool> open(BoxOpen, true);
        DialogSeam.Show(this, {TBoxTopic::ScenarioFailure, QString::fromStdString(error.what()), ApplicationTitle()});
        return false;
    }
    if (!RunControl->StartScenario(start.Texts, start.Seed, std::move(start.Timeline)))
        return false;
    RunControl->PlanInterventions(start.Interventions);
    LastScenarioPath = path;
    // Shown while the scenario runs, kept when it is saved; a restart that
    // is not the scenario's forgets it.
    ScenarioDescription = QString::fromStdString(start.Description);
    for (const std::string& name : start.Detectors)
        if (const auto place = measure::ParseDetectorPlace(name))
            Inspect->PlaceDetector(*place);
    QStringList ignored;
    for (const std::string& line : start.Ignored)
        ignored << QString::fromStdString(line);
    if (!Scenario) {
        Scenario = std::make_unique<TScenarioWindow>();
        Companions->Place(*Scenario);
    }
    Scenario->Show(QFileInfo(path).fileName(), ScenarioDescription, ignored);
    Scenario->setWindowState(Scenario->windowState() & ~Qt::WindowMinimized);
    Scenario->show();
    RefreshPresentation();
    return true;
}

bool TForm1::SaveScenarioFile(const QString& path)
{
    QSaveFile file(path);
    experiment::TScenario scenario = RunScenario(RunControl->CurrentRun());
    scenario.Description = ScenarioDescription.toStdString();
    for (const auto& detector : Inspect->Record().Detectors())
        scenario.Detectors.push_back(measure::DetectorName(detector->Log.Place()));
    const QByteArray json = experiment::ScenarioJson(scenario);
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit()) {
        LastScenarioPath = path;
        return true;
    }
    const QScopedValueRollback<bool> open(BoxOpen, true);
    DialogSeam.Show(this, {TBoxTopic::ScenarioFailure,
                           QStringLiteral("Could not save the scenario to %1: %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()),
                           ApplicationTitle()});
    return false;
}

void TForm1::ShowAbout()
{
    const QScopedValueRollback<bool> open(BoxOpen, true);
    DialogSeam.Show(this, {TBoxTopic::About, AboutText(), AboutCaption()});
}

}  // namespace junction
