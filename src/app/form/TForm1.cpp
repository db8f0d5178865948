#include "app/form/TForm1.h"

#include "app/form/ApplicationTitle.h"
#include "app/form/EditToolTips.h"
#include "app/form/ErrorBox.h"
#include "app/form/ErrorReporting.h"
#include "app/form/FormTicker.h"
#include "app/form/FormWatcher.h"
#include "app/form/ScreenFit.h"
#include "render/FramePainter.h"
#include "run/RunHistory.h"
#include "run/SteadyTickClock.h"
#include "traffic/Conversions.h"
#include "traffic/Simulate.h"

#include <QFont>
#include <QShowEvent>

#include <algorithm>
#include <array>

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
    // The drawing area takes the keyboard focus when clicked, never by Tab:
    // the tab order stays the form's.
    Image1->setFocusPolicy(Qt::ClickFocus);
    OwnTicker = std::make_unique<TFormTicker>(*this, Clock);
    Ticker = OwnTicker.get();

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::SetTicker(TTicker* ticker) { Ticker = ticker != nullptr ? ticker : OwnTicker.get(); }

void TForm1::AddWatcher(TFormWatcher& watcher) { TickWatchers.push_back(&watcher); }

void TForm1::RemoveWatcher(TFormWatcher& watcher) { std::erase(TickWatchers, &watcher); }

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
    State.LastEntryTime = Ticker->Clock().GetTickCount();
    emit TrafficStarted();
    FormShown = true;
    Ticker->Started();
}

void TForm1::Button1Click()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    emit TimerSwitched();
}

void TForm1::Timer1Timer()
{
    // A tick before the first show finds no geometry and no Buffer. While a
    // message box is open the animation waits, so boxes never stack.
    if (!FormShown || MessageBoxOpen())
        return;
    Ticker->TimerEvent();
}

void TForm1::BeginTick(bool drawn)
{
    if (drawn)
        DrawRoad();
    for (TFormWatcher* watcher : TickWatchers)
        watcher->BeforeTick(State);
}

void TForm1::TickCompleted(bool drawn, std::uint32_t held)
{
    if (drawn) {
        DrawCarsInto(Buffer, State);
        Image1->CopyFrom(Buffer, State, true);
        emit FrameCopied(true, held);
        emit FrameShown();
    }
    ++CompletedTicks;
    for (TFormWatcher* watcher : TickWatchers)
        watcher->StepCompleted(State, CompletedTicks, held);
}

void TForm1::TickFailed(bool drawn, const std::string& message)
{
    if (!drawn)
        DrawRoad();
    // The frame shown is the roads that DrawRoad copied.
    emit FrameShown();
    ReportError(message);
}

void TForm1::TickEnded(std::uint64_t tick)
{
    for (TFormWatcher* watcher : TickWatchers)
        watcher->TickEnded(tick, State);
}

void TForm1::DrawRoad()
{
    Road.DrawInto(Buffer, State);
    Image1->CopyFrom(Buffer, State, false);
    emit FrameCopied(false, 0);
}

void TForm1::Simulate() { Ticker->Simulate(); }

void TForm1::ReportError(const std::string& message)
{
    // A settings box's failure is shown once for its text; the box stays
    // marked until its text converts.
    if (!Reporting->TickFailed(message))
        return;
    DialogSeam.Show(this, {TBoxTopic::TickError, QString::fromStdString(ErrorBoxText(message)), ApplicationTitle()});
}

void TForm1::RestoreTick(const TTickRecord& record, std::uint64_t tick, std::uint32_t held)
{
    State = record.State;
    CompletedTicks = record.CompletedTicks;
    DrawState(!record.Failed, held);
    emit TickRestored(tick);
}

void TForm1::DrawState(bool cars, std::uint32_t held)
{
    DrawRoadInto(Buffer, State);
    if (cars)
        DrawCarsInto(Buffer, State);
    Image1->CopyFrom(Buffer, State, cars);
    emit FrameCopied(cars, cars ? held : 0);
    // A step back, a rewind or a restart shows a frame: it is recorded too.
    emit FrameShown();
}

void TForm1::RestartTraffic(std::uint32_t seed)
{
    TTrafficState fresh{};
    SetUpTraffic(fresh, State.FieldW, State.FieldH, Ticker->Clock());
    fresh.TurnSeed = seed;
    State = fresh;
    CompletedTicks = 0;
    DrawState(true);
    emit TrafficStarted();
}

}  // namespace junction
