#include "TForm1.h"

#include "AboutText.h"
#include "ApplicationTitle.h"
#include "Conversions.h"
#include "FrameFile.h"
#include "FramePainter.h"
#include "Simulate.h"
#include "SpaceTimeWindow.h"
#include "TrafficError.h"
#include "VideoError.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMenu>
#include <QMessageBox>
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

TForm1::TForm1(QWidget* parent)
    : TForm1(SystemTickClock(), parent)
{
}

TForm1::TForm1(TTickClock& clock, QWidget* parent)
    : QWidget(parent)
    , Timer1(new QTimer(this))
    , Clock(clock)
{
    RegisterFontFallbacks();
    setupUi(this);
    setGeometry(QRect(WindowPosition, size()));
    EditBoxes.emplace(std::array<QLineEdit*, BoxCount>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8, Edit9});

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The menu is a popup of Image1's, not a component of the form.
    Menu = new QMenu(Image1);
    Menu->setObjectName(QStringLiteral("ImageMenu"));
    SaveFrameAction = Menu->addAction(QStringLiteral("Save frame as PNG\u2026"), this, &TForm1::SaveFrameAs);
    RecordAction = Menu->addAction(QStringLiteral("Record\u2026"), this, &TForm1::ToggleRecording);
    Menu->addAction(QStringLiteral("Space-time diagram"), this, [this] { OpenSpaceTimeDiagram(); });
    Menu->addAction(QStringLiteral("About Junction traffic\u2026"), this, &TForm1::ShowAbout);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, &TForm1::PopUpImageMenu);

    Timer1->start();
}

TForm1::~TForm1()
{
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
    State.LastEntryTime = Clock.GetTickCount();
    SpaceTimeView.AddTick(CompletedTicks, State);
    FormShown = true;
}

void TForm1::Button1Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void TForm1::Timer1Timer()
{
    // A tick before the first show finds no geometry and no Buffer. While a
    // message box is open the animation waits, so boxes never stack.
    if (!FormShown || BoxOpen)
        return;
    // Nothing may leave a slot through Qt's event loop; a failure ends the
    // tick here, after whatever steps it completed.
    try {
        DrawRoad();
        Simulate();
        DrawCarsInto(Buffer, State);
        Image1->CopyFrom(Buffer);
        RecordShownFrame();
        // Fixed memory, no allocation: the view paints the tick's segments
        // into its ring once the window has shown it, and only keeps the
        // cars' positions before that.
        ++CompletedTicks;
        SpaceTimeView.AddTick(CompletedTicks, State);
        if (DiagramWindow && DiagramWindow->isVisible())
            DiagramWindow->update();
    } catch (const ETrafficError& error) {
        // The frame shown is the roads that DrawRoad copied.
        RecordShownFrame();
        ReportError(error.Message());
    } catch (const std::exception& error) {
        RecordShownFrame();
        ReportError(error.what());
    }
}

void TForm1::DrawRoad()
{
    Road.DrawInto(Buffer, State);
    Image1->CopyFrom(Buffer);
}

void TForm1::Simulate()
{
    junction::Simulate(State, *EditBoxes, Clock);
}

void TForm1::ReportError(const std::string& message)
{
    const QScopedValueRollback<bool> open(BoxOpen, true);
    ShowErrorBox(QString::fromStdString(ErrorBoxText(message)), ApplicationTitle());
}

void TForm1::ShowErrorBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, this);
    box.exec();
}

void TForm1::PopUpImageMenu(const QPoint& pos)
{
    SaveFrameAction->setEnabled(!Image1->Picture().isNull());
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
    const QString path = AskFrameFileName(suggested);
    if (path.isEmpty())
        return;
    SaveFrame(frame, path);
}

bool TForm1::SaveFrame(const QImage& frame, const QString& path)
{
    QString reason;
    if (SavePng(frame, path, reason)) {
        LastFramePath = path;
        return true;
    }
    const QScopedValueRollback<bool> open(BoxOpen, true);
    ShowSaveFailure(QStringLiteral("Could not save the frame to %1: %2").arg(QDir::toNativeSeparators(path), reason),
                    ApplicationTitle());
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
    const QString path = AskRecordingFileName(suggested);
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
    ShowRecordingFailure(QStringLiteral("Could not record to %1: %2")
                             .arg(QDir::toNativeSeparators(LastRecordingPath), QString::fromStdString(failure)),
                         ApplicationTitle());
}

TSpaceTimeWindow& TForm1::OpenSpaceTimeDiagram()
{
    if (!DiagramWindow)
        DiagramWindow = std::make_unique<TSpaceTimeWindow>(SpaceTimeView, *EditBoxes);
    DiagramWindow->setWindowState(DiagramWindow->windowState() & ~Qt::WindowMinimized);
    DiagramWindow->show();
    DiagramWindow->raise();
    DiagramWindow->activateWindow();
    return *DiagramWindow;
}

void TForm1::ShowAbout()
{
    const QScopedValueRollback<bool> open(BoxOpen, true);
    ShowAboutBox(AboutText(), AboutCaption());
}

QString TForm1::AskFrameFileName(const QString& suggested)
{
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save frame as PNG"), suggested,
                                        QStringLiteral("PNG images (*.png)"));
}

QString TForm1::AskRecordingFileName(const QString& suggested)
{
    QFileDialog dialog(this, QStringLiteral("Record"), suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{QStringLiteral("GIF animations (*.gif)"), QStringLiteral("MP4 videos (*.mp4)"),
                              QStringLiteral("WebM videos (*.webm)")};
    dialog.setNameFilters(filters);
    const QString suffix = QFileInfo(suggested).suffix().toLower();
    for (const QString& filter : filters)
        if (filter.contains(QStringLiteral("*.") + suffix + QLatin1Char(')')))
            dialog.selectNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    // A name without a known extension takes the chosen file type's.
    if (!video::FormatOfPath(path.toStdString())) {
        const QString filter = dialog.selectedNameFilter();
        const auto from = filter.indexOf(QStringLiteral("*."));
        path += filter.mid(from + 1, filter.size() - from - 2);
    }
    return path;
}

void TForm1::ShowRecordingFailure(const QString& text, const QString& caption)
{
    QMessageBox::warning(this, caption, text);
}

void TForm1::ShowSaveFailure(const QString& text, const QString& caption)
{
    QMessageBox::warning(this, caption, text);
}

void TForm1::ShowAboutBox(const QString& text, const QString& caption)
{
    QMessageBox::about(this, caption, text);
}

}  // namespace junction
