/*
 * Builds the window that steers a simulation run and keeps its widgets in step with it. The
 * constructor makes the widgets, lays them out, connects them and then fills them in, an order
 * that matters because the later steps use the pointers set by the earlier ones. User input goes
 * straight to the run object, and the labels and buttons are rewritten when the run's signals
 * arrive at UpdateControls or UpdateTick. Those rewrites change widgets that report their own
 * changes, so the Updating flag, shared with the connected lambdas, keeps a refresh from being
 * sent back as a command. A custom accessible object for the speed box is installed along the way.
 */
#include "app/control/ControlsWindow.h"
#include "app/form/SharedTexts.h"

#include "app/control/RunControl.h"
#include "app/control/RunSpeed.h"
#include "app/form/ScreenLocale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace junction {

namespace {

// What a screen reader reads of the speed box: Qt names a combo box that
// cannot be typed into by its current text, so that a reader said "1x" for
// the box; this names it by its accessible name ("Speed") and gives the
// speed chosen as its value.
class TSpeedBoxAccessible final : public QAccessibleWidget {
public:
    explicit TSpeedBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        // The cast holds because the constructor takes nothing but a QComboBox.
        const auto* box = static_cast<const QComboBox*>(widget());
        switch (t) {
        case QAccessible::Name: return box->accessibleName();
        case QAccessible::Value: return box->currentText();
        // The speed comes first here too: with "1x" chosen and no description set the text is
        // "1x", and with a description "abc" it is "1x. abc".
        case QAccessible::Description:
            return box->accessibleDescription().isEmpty()
                       ? box->currentText()
                       : box->currentText() + QStringLiteral(". ") + box->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }
};

// Qt calls an installed factory for the widgets of the whole program, so the tests narrow it to
// the one box named "Speed" inside a TControlsWindow. A null result lets Qt go on to its other
// factories and its own accessibles, which other combo boxes need.
QAccessibleInterface* SpeedBoxFactory(const QString& className, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && className == QLatin1String("QComboBox") && box->objectName() == QLatin1String("Speed")
        && qobject_cast<TControlsWindow*>(box->window()))
        return new TSpeedBoxAccessible(box);
    return nullptr;
}

void InstallSpeedBoxAccessible()
{
    // A function's static is initialised once, so a second Controls window does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(SpeedBoxFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

namespace {

// Simulated time of a tick, 50 ms each: "m:ss.ss", hours in front when due.
QString SimulatedTime(std::uint64_t tick)
{
    // A tick of 50 ms is 5 hundredths of a second. Tick 1234 gives 6170 hundredths, so 61 whole
    // seconds and 70 over, shown as "1:01.70" where the decimal point is a dot.
    const std::uint64_t centis = tick * 5;
    const std::uint64_t seconds = centis / 100;
    const QString rest = QStringLiteral("%1%2%3")
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                             .arg(ScreenLocale().decimalPoint())
                             .arg(centis % 100, 2, 10, QLatin1Char('0'));
    // From an hour on, the minutes are taken modulo 60 and padded: tick 72000 is 3600 seconds and
    // reads "1:00:00.00".
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')).arg(rest);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(rest);
}

// The timeline slider works in ints; the ticks kept are at most some
// thousands, so it counts them from the oldest.
int SliderValue(const TRunControl& run, std::uint64_t tick)
{
    // The subtraction is unsigned, so tick must not lie before the oldest tick kept, or it would
    // wrap round. With ticks kept from 1200 on, tick 1500 becomes slider value 300.
    return static_cast<int>(tick - run.History().FirstTick());
}

}  // namespace

TControlsWindow::TControlsWindow(TRunControl& run, QWidget* parent) : QWidget(parent, Qt::Window), Run(run)
{
    setObjectName(QStringLiteral("ControlsWindow"));
    setWindowTitle(QCoreApplication::translate("TControlsWindow", "Junction traffic – Controls"));
    setAttribute(Qt::WA_QuitOnClose, false);
    MakeTransport();
    MakeTimeline();
    MakeRestart();
    MakeClockAndCopy();
    LayOut();
    ConnectControls();
    // ControlsChanged leads to UpdateControls, which ends in UpdateTick, so it refreshes
    // everything; the other three signals touch only what depends on the tick and the clock.
    connect(&Run, &TRunControl::TickShown, this, &TControlsWindow::UpdateTick);
    connect(&Run, &TRunControl::ViewChanged, this, &TControlsWindow::UpdateTick);
    connect(&Run, &TRunControl::Restarted, this, &TControlsWindow::UpdateTick);
    connect(&Run, &TRunControl::ControlsChanged, this, &TControlsWindow::UpdateControls);
    // Needed before the window is first shown: until now the run button has no caption, neither
    // clock is checked and the tick labels are empty.
    UpdateControls();
}

void TControlsWindow::MakeTransport()
{
    // Made without a caption, because "Run" or "Pause" depends on the run's state and is set in
    // UpdateControls.
    RunPause = new QPushButton(this);
    RunPause->setObjectName(QStringLiteral("RunPause"));
    RunPause->setToolTip(tr("Runs or pauses the animation, as \"Pause\" does (key P)"));
    Back = new QPushButton(tr("◀ Tick back"), this);
    Back->setObjectName(QStringLiteral("TickBack"));
    Back->setToolTip(tr("Shows the tick before, from the history (key ,)"));
    // Holding the button down keeps emitting clicked, so the run goes back tick after tick until
    // UpdateTick disables the button at the oldest one.
    Back->setAutoRepeat(true);
    Forward = new QPushButton(tr("Tick forward ▶"), this);
    Forward->setObjectName(QStringLiteral("TickForward"));
    Forward->setToolTip(tr("Runs one tick from the one shown (key .)"));
    Forward->setAutoRepeat(true);
    // Before the box exists: Qt keeps the first accessible made for it.
    InstallSpeedBoxAccessible();
    Speed = new QComboBox(this);
    Speed->setObjectName(QStringLiteral("Speed"));
    // The index of an entry is what goes to Run.SetSpeed and what comes back from Run.Speed(), so
    // the entries must keep the order of RunSpeeds.
    for (const TRunSpeed& speed : RunSpeeds)
        Speed->addItem(QString::fromUtf8(speed.Label));
    Speed->setToolTip(tr("Ticks per timer event (keys + and -)"));
    // Named by what it sets, not by the speed it shows (TSpeedBoxAccessible).
    Speed->setAccessibleName(tr("Speed"));
}

void TControlsWindow::MakeTimeline()
{
    TickText = new QLabel(this);
    TickText->setObjectName(QStringLiteral("Tick"));
    TickText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ClockText = new QLabel(this);
    ClockText->setObjectName(QStringLiteral("Clock"));

    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("Timeline"));
    Slider->setToolTip(tr("The ticks kept: the last ten minutes. Moving it shows a past tick; running "
                          "or stepping on from there starts a new branch."));
    KeptText = new QLabel(this);
    KeptText->setObjectName(QStringLiteral("Kept"));
}

void TControlsWindow::MakeRestart()
{
    RestartPlain = new QPushButton(SharedWords("Restart"), this);
    RestartPlain->setObjectName(QStringLiteral("Restart"));
    RestartPlain->setToolTip(tr("A fresh start of the traffic; the settings keep their texts (key R)"));
    RestartSeed = new QPushButton(tr("Restart with seed"), this);
    RestartSeed->setObjectName(QStringLiteral("RestartWithSeed"));
    RestartSeed->setToolTip(tr("A fresh start with the turning generator at the seed beside"));
    SeedEdit = new QLineEdit(QStringLiteral("0"), this);
    SeedEdit->setObjectName(QStringLiteral("Seed"));
    SeedEdit->setToolTip(tr("0 to 4294967295; 0 is the generator's usual start"));
    // The pattern limits the box to ten digits but not to the range: 9999999999 and an empty box
    // both pass. RestartWithSeed therefore checks the number itself.
    SeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), SeedEdit));
    SeedEdit->setMaximumWidth(110);
    SeedMessage = new QLabel(this);
    SeedMessage->setObjectName(QStringLiteral("SeedMessage"));
}

void TControlsWindow::MakeClockAndCopy()
{
    // Radio buttons with the same parent exclude each other by default, so these two need no
    // button group as long as the window has no other radio buttons as direct children.
    SystemClock = new QRadioButton(tr("System clock"), this);
    SystemClock->setObjectName(QStringLiteral("SystemClock"));
    SystemClock->setToolTip(tr("The flow estimate reads the system's milliseconds"));
    SteadyClock = new QRadioButton(tr("Steady clock, 50 ms a tick"), this);
    SteadyClock->setObjectName(QStringLiteral("SteadyClock"));
    SteadyClock->setToolTip(
        tr("The flow estimate reads 50 ms more every tick, as junction-sim does. A speed above 1×, "
           "a step or a rewind moves the run onto it; a restart goes back to the clock chosen here."));

    Copy = new QPushButton(SharedWords("Copy as junction-sim command"), this);
    Copy->setObjectName(QStringLiteral("CopyCommand"));
    CopyNote = new QLabel(this);
    CopyNote->setObjectName(QStringLiteral("CopyNote"));
    CopyNote->setWordWrap(true);
    // Room for the longest note, so that the window need not grow when the
    // note changes.
    CopyNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CopyNote->setMinimumHeight(3 * CopyNote->fontMetrics().lineSpacing());
}

void TControlsWindow::LayOut()
{
    // Constructed with the window as its parent, the layout becomes the window's own; the row
    // layouts have no parent until addLayout hands them over.
    auto* layout = new QVBoxLayout(this);
    auto* transport = new QHBoxLayout;
    transport->addWidget(RunPause);
    transport->addWidget(Back);
    transport->addWidget(Forward);
    transport->addSpacing(12);
    auto* speedLabel = new QLabel(tr("Speed:"), this);
    speedLabel->setBuddy(Speed);
    transport->addWidget(speedLabel);
    transport->addWidget(Speed);
    transport->addStretch();
    layout->addLayout(transport);
    auto* where = new QHBoxLayout;
    where->addWidget(TickText);
    where->addStretch();
    where->addWidget(ClockText);
    layout->addLayout(where);
    layout->addWidget(Slider);
    layout->addWidget(KeptText);
    auto* restart = new QHBoxLayout;
    restart->addWidget(RestartPlain);
    restart->addWidget(RestartSeed);
    restart->addWidget(new QLabel(tr("Seed:"), this));
    restart->addWidget(SeedEdit);
    restart->addWidget(SeedMessage);
    restart->addStretch();
    layout->addLayout(restart);
    auto* clock = new QHBoxLayout;
    clock->addWidget(new QLabel(tr("Start on:"), this));
    clock->addWidget(SystemClock);
    clock->addWidget(SteadyClock);
    clock->addStretch();
    layout->addLayout(clock);
    layout->addWidget(Copy);
    layout->addWidget(CopyNote);
}

void TControlsWindow::ConnectControls()
{
    connect(RunPause, &QPushButton::clicked, &Run, &TRunControl::ToggleRunning);
    connect(Back, &QPushButton::clicked, &Run, &TRunControl::StepBack);
    connect(Forward, &QPushButton::clicked, &Run, &TRunControl::StepForward);
    // currentIndexChanged is emitted for a change made by code as well as for one made by the
    // user; the flag lets only the latter reach the run.
    connect(Speed, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!Updating)
            Run.SetSpeed(index);
    });
    // The reverse of SliderValue: with the oldest tick at 1200, value 300 seeks tick 1500. Without
    // the flag, each refresh that moves the slider would seek as well.
    connect(Slider, &QSlider::valueChanged, this, [this](int value) {
        if (!Updating)
            Run.Seek(Run.History().FirstTick() + static_cast<std::uint64_t>(value));
    });
    // ConfirmRestart is read at the click, so it may be set or replaced after the window has been
    // built.
    connect(RestartPlain, &QPushButton::clicked, this, [this] {
        if (!ConfirmRestart || ConfirmRestart())
            Run.Restart();
    });
    connect(RestartSeed, &QPushButton::clicked, this, &TControlsWindow::RestartWithSeed);
    connect(SeedEdit, &QLineEdit::returnPressed, this, &TControlsWindow::RestartWithSeed);
    // One choice toggles both buttons, one off and one on. Testing "on" makes only the newly
    // checked button call the run.
    connect(SystemClock, &QRadioButton::toggled, this, [this](bool on) {
        if (!Updating && on)
            Run.SetSteadyChosen(false);
    });
    connect(SteadyClock, &QRadioButton::toggled, this, [this](bool on) {
        if (!Updating && on)
            Run.SetSteadyChosen(true);
    });
    connect(Copy, &QPushButton::clicked, this, &TControlsWindow::CopyCommand);
}

void TControlsWindow::UpdateControls()
{
    // Mutes the speed box until this function returns. The radio buttons are not blocked and rely
    // on Updating instead.
    const QSignalBlocker blockSpeed(Speed);
    Updating = true;
    RunPause->setText(Run.Running() ? tr("Pause") : tr("Run"));
    Speed->setCurrentIndex(Run.Speed());
    // A checked radio button ignores setChecked(false) while it is exclusive with another;
    // checking the other one clears it. So the call that passes true decides, and both are made to
    // cover either case.
    SystemClock->setChecked(!Run.SteadyChosen());
    SteadyClock->setChecked(Run.SteadyChosen());
    // Cleared before UpdateTick, which sets and clears the same flag itself; being a plain bool,
    // it does not nest.
    Updating = false;
    UpdateTick();
}

void TControlsWindow::UpdateTick()
{
    const std::uint64_t tick = Run.CurrentTick();
    const TRunHistory& history = Run.History();
    TickText->setText(tr("Tick %1 · %2").arg(tick).arg(SimulatedTime(tick)));
    // The order of the tests matters, as SteadySince is used only once the clock is steady, but
    // not from the start. If it turned steady at tick 500, showing tick 300 gives the "ran on the
    // system clock" text and showing tick 800 gives "since tick 500".
    if (!Run.Clock().Steady())
        ClockText->setText(tr("on the system clock"));
    else if (Run.SteadyFromStart())
        ClockText->setText(tr("on the steady clock from the start"));
    else if (Run.Clock().SteadySince() > tick)
        // A past tick shown: it ran on the system clock, the ticks run from
        // it on will run on the steady one.
        ClockText->setText(
            tr("ran on the system clock; the steady clock from tick %1 on").arg(Run.Clock().SteadySince()));
    else
        ClockText->setText(tr("on the steady clock since tick %1").arg(Run.Clock().SteadySince()));

    // The range goes first because a slider clamps its value to the range: with an old maximum of
    // 599, a value of 600 would stay at 599. Setting the range can itself move the value and emit
    // valueChanged, so the flag covers both calls.
    Updating = true;
    Slider->setRange(0, SliderValue(Run, history.LastTick()));
    Slider->setValue(SliderValue(Run, tick));
    Updating = false;
    KeptText->setText(tr("Kept: ticks %1 to %2%3")
                          .arg(history.FirstTick())
                          .arg(history.LastTick())
                          .arg(tick < history.LastTick() ? tr(" (a past tick is shown)") : QString()));
    // At the oldest tick kept there is nothing before it to show. With ticks from 1200 on, the
    // button works from tick 1201.
    Back->setEnabled(tick > history.FirstTick());
    const QString caveat = Run.SimCommandCaveat();
    CopyNote->setText(caveat.isEmpty() ? tr("Replays the run up to this tick, car per hour included.") : caveat);
}

// The command is asked for at the click, so it belongs to the run as it is then. It is copied even
// while CopyNote shows a caveat.
void TControlsWindow::CopyCommand() { QGuiApplication::clipboard()->setText(Run.SimCommand()); }

void TControlsWindow::RestartWithSeed()
{
    bool ok = false;
    // Read as 64 bits so that any ten digits parse and can be compared with the limit. An empty
    // box leaves ok false and gets the message too.
    const qulonglong seed = SeedEdit->text().toULongLong(&ok);
    if (!ok || seed > 4294967295ull) {
        SeedMessage->setText(tr("a number from 0 to 4294967295"));
        return;
    }
    // Cleared before the question, so that an earlier complaint does not stay beside a valid seed
    // when the user declines.
    SeedMessage->clear();
    if (ConfirmRestart && !ConfirmRestart())
        return;
    // The range check above guarantees that the cast to 32 bits loses nothing.
    Run.RestartWithSeed(static_cast<std::uint32_t>(seed));
}

}  // namespace junction
