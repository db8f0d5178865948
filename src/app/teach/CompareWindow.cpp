/*
 * Runs a twin of the window's run beside it and shows both from the tick at which they parted.
 * Follow brings the twin to the window's tick through RunTwinTo, which steps or seeks it and feeds
 * its space-time diagram, and then starts a short timer that refreshes the texts and the picture.
 * The figures are worked out from the two histories on demand, with no running totals, so a rewind
 * needs no correction of them. Once Over is set, by a failed seek or a restart of the main run,
 * Follow no longer moves the twin.
 */
#include "app/teach/CompareWindow.h"

#include "app/form/ScreenLocale.h"
#include "app/form/SharedTexts.h"

#include "app/control/RunControl.h"
#include "app/control/SimCommandText.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"
#include "app/teach/ComparePlot.h"
#include "measure/Detector.h"
#include "render/FramePainter.h"
#include "run/SettingNames.h"
#include "run/SimCommand.h"
#include "traffic/Settings.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace junction {

namespace {

// Twenty ticks make a second, so an hour is 72000 ticks; a count over n ticks times this, divided
// by n, is a rate per hour.
constexpr double TicksPerHour = 20.0 * 3600.0;
// The flow plotted: cars that left in the last 10 s, per hour.
constexpr std::uint64_t FlowTicks = 200;

// A widget that paints with a function of its owner's.
class TCanvas final : public QWidget {
public:
    TCanvas(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint)
        : QWidget(parent), PaintWith(std::move(paint))
    {
        // Room below for the boxes, the figures, a line a detector and the
        // buttons on a screen 900 pixels high.
        setMinimumSize(900, 640);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        PaintWith(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> PaintWith;
};

// Slots are numbered from 1, and a slot counts when its Kind is above KindFree, whether its car is
// turning or not.
std::int32_t OnRoad(const TTrafficState& state)
{
    std::int32_t cars = 0;
    for (int i = 1; i <= CarSlots; ++i)
        cars += state.Cars[static_cast<std::size_t>(i)].Kind > KindFree ? 1 : 0;
    return cars;
}

// Cars that have left the road since show time: every car entered (the first
// one at show time counts) but those on it.
std::int64_t CarsLeft(const TTrafficState& state) { return std::int64_t{state.CarCount} - OnRoad(state); }

// The mean over the cars on the road at one moment, each with the same weight. An empty road gives
// 0 and not a missing value, so a plot runs along the bottom there instead of breaking.
double MeanSpeedKmh(const TTrafficState& state)
{
    double sum = 0.0;
    int cars = 0;
    for (int i = 1; i <= CarSlots; ++i)
        if (state.Cars[static_cast<std::size_t>(i)].Kind > KindFree) {
            sum += state.Cars[static_cast<std::size_t>(i)].Speed * 20.0;
            ++cars;
        }
    return cars == 0 ? 0.0 : sum / cars;
}

// Only cars from position 0 up to, but not including, JunctionX can queue; a car with a negative
// Pos or one past the junction is left out however slow it is.
std::int32_t QueueOf(const TTrafficState& state)
{
    std::int32_t queue = 0;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[static_cast<std::size_t>(i)];
        queue += car.Kind > KindFree && car.Pos >= 0.0 && car.Pos < state.JunctionX && car.Speed * 20.0 < 5.0 ? 1 : 0;
    }
    return queue;
}

// A box's label as the form shows it.
QString LabelOf(TBox box)
{
    const std::string_view label = SettingName(box).Label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QString Program()
{
    // Prefers the junction-sim beside this program, by its full path, when it can be executed;
    // otherwise the bare name leaves the shell to find it.
    QString program = QStringLiteral("junction-sim");
    const QString sibling = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    return QFileInfo(sibling).isExecutable() ? sibling : program;
}

// The road's plots of both sides: a figure of the state after each tick
// that the side's history holds.
std::array<TComparePlot, 3> RoadPlots(std::array<const TRunHistory*, 2> histories)
{
    // Wraps a figure so that it is asked only for ticks the side's history holds; any other tick
    // gives nothing. The lambda copies the two pointers, not the histories, so the plots must not
    // outlive them.
    const auto ofState = [histories](auto figure) {
        return [histories, figure](std::size_t side, std::uint64_t t) -> std::optional<double> {
            const TRunHistory& history = *histories[side];
            if (!history.Holds(t))
                return std::nullopt;
            return figure(history, t);
        };
    };
    return {
        TComparePlot{QCoreApplication::translate("TCompareWindow", "flow (cars/h, last 10 s)"),
                     ofState([](const TRunHistory& h, std::uint64_t t) {
                         // Reaches 200 ticks back but not before the first tick kept, and the
                         // divisor is the length really covered. With a history from tick 0, 4
                         // cars gone by tick 120 make 4 * 72000 / 120 = 2400 per hour; 3 cars
                         // between ticks 800 and 1000 make 3 * 72000 / 200 = 1080.
                         const std::uint64_t back = std::max(h.FirstTick(), t >= FlowTicks ? t - FlowTicks : 0);
                         // At the first tick kept there is no earlier state to compare with, and
                         // the division below would be by zero.
                         if (t <= back)
                             return 0.0;
                         return static_cast<double>(CarsLeft(h.At(t).State) - CarsLeft(h.At(back).State)) * TicksPerHour
                                / static_cast<double>(t - back);
                     })},
        TComparePlot{SharedWords("mean speed (km/h)"),
                     ofState([](const TRunHistory& h, std::uint64_t t) { return MeanSpeedKmh(h.At(t).State); })},
        TComparePlot{
            QCoreApplication::translate("TCompareWindow", "queue (cars)"),
            ofState([](const TRunHistory& h, std::uint64_t t) { return static_cast<double>(QueueOf(h.At(t).State)); })},
    };
}

// A detector's plots of both sides (twin: the twin's log at its place, if
// any): its flow, and its mean speed with speeds.
std::vector<TComparePlot> DetectorPlots(const measure::TPlacedDetector& detector, const measure::TDetectorLog* twin,
                                        bool speeds)
{
    // Index 0 is this run and index 1 the twin, the same order as in CompareColours. The twin's
    // entry may be null, which leaves it without a line.
    const std::array<const measure::TDetectorLog*, 2> logs{&detector.Log, twin};
    const QString name = QStringLiteral("D%1 %2")
                             .arg(detector.Id)
                             .arg(QString::fromStdString(measure::DetectorName(detector.Log.Place())));
    const auto figure = [logs](auto value) {
        return [logs, value](std::size_t side, std::uint64_t t) -> std::optional<double> {
            if (logs[side] == nullptr || t < logs[side]->PlacedTick())
                return std::nullopt;
            return value(*logs[side], t);
        };
    };
    std::vector<TComparePlot> plots{
        {QCoreApplication::translate("TCompareWindow", "%1 flow (veh/h, 60 s)").arg(name),
         figure([](const measure::TDetectorLog& log, std::uint64_t t) { return log.FlowAt(t); })}};
    if (speeds)
        plots.push_back(
            {QCoreApplication::translate("TCompareWindow", "%1 speed (km/h, 60 s)").arg(name),
             figure([](const measure::TDetectorLog& log, std::uint64_t t) { return log.FiguresAt(t).MeanSpeedKmh; })});
    return plots;
}

}  // namespace

// Covers the ticks after from up to and including to. If the span is empty or one of its ends is
// not in the history, the figures come back as they were constructed.
TCompareFigures CompareFiguresOf(const TRunHistory& history, std::uint64_t from, std::uint64_t to)
{
    TCompareFigures figures;
    if (to <= from || !history.Holds(from) || !history.Holds(to))
        return figures;
    // The cars that left in between are the difference of two totals, so only the end states are
    // read. Over 400 ticks, 20 cars give 20 * 72000 / 400 = 3600 per hour.
    figures.CarsThrough = CarsLeft(history.At(to).State) - CarsLeft(history.At(from).State);
    figures.FlowPerHour = static_cast<double>(figures.CarsThrough) * TicksPerHour / static_cast<double>(to - from);
    double speeds = 0.0;
    // Starts at from + 1, so the sum has exactly to - from terms, the number it is divided by.
    // Each tick weighs the same however many cars it had, and the cost of the loop grows with the
    // time since the branch.
    for (std::uint64_t t = from + 1; t <= to; ++t)
        speeds += MeanSpeedKmh(history.At(t).State);
    figures.MeanSpeedKmh = speeds / static_cast<double>(to - from);
    figures.Queue = QueueOf(history.At(to).State);
    return figures;
}

TCompareWindow::TCompareWindow(TForm1& form, TRunControl& run, TSpaceTimeLiveView& spaceTime, TInspection& inspection,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), Form(form), Run(run), SpaceTime(spaceTime), Inspection(inspection),
      TwinRun(run.Twin()), Measured(inspection.Record()), Branch(run.CurrentTick())
{
    // Registered before the window makes the twin tick, so that none of those ticks goes
    // unobserved.
    TwinRun.AddObserver(Measured);
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(
        QCoreApplication::translate("TCompareWindow", "Compare: this run and its twin from tick %1").arg(Branch));
    setAttribute(Qt::WA_QuitOnClose, false);

    TwinView.SetLineStyles(spaceTime.LineStyles());
    // The twin's diagram starts with the minute kept up to the branch, as
    // the window's has it.
    AddKeptMinute(run.History(), Branch);

    // Top to bottom, in the order of the focus chain: the canvas, the twin's
    // boxes and figures, what differs, the buttons, the note.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeCanvas(), 1);
    layout->addLayout(MakeTwinRow());
    AddDifferences(*layout);
    layout->addLayout(MakeCopyButtons());
    layout->addWidget(MakeStatus());
    resize(1200, 1000);
    MakeRedrawTimer();
    connect(&inspection, &TInspection::DetectorsChanged, this, &TCompareWindow::DetectorsChanged);
    // Comes last, since it writes into the labels made above.
    ShowFigures();
}

void TCompareWindow::AddKeptMinute(const TRunHistory& history, std::uint64_t tick)
{
    // The subtraction is unsigned, so tick must not lie before the first tick kept. With a span of
    // 1200 ticks, a history from 0 and tick 5000, the loop starts at 3800.
    std::uint64_t first = history.FirstTick();
    if (tick - first > TwinView.SpanTicks())
        first = tick - TwinView.SpanTicks();
    // Tick 0 is taken without asking whether it failed. The held slots are asked of the twin's
    // interventions even when the history passed in is the main run's, as it is in the
    // constructor.
    for (std::uint64_t t = first; t <= tick; ++t)
        if (t == 0 || !history.At(t).Failed)
            TwinView.AddTick(history.At(t).CompletedTicks, history.At(t).State,
                             TwinRun.Interventions().HeldSlots(history.At(t).State, t));
}

QWidget* TCompareWindow::MakeCanvas()
{
    auto* canvas = new TCanvas(this, [this](QPainter& painter, const QRect& area) { PaintCanvas(painter, area); });
    canvas->setAccessibleName(tr("Both runs: the frames, the space-time diagrams and the plots of this run and "
                                 "its twin"));
    CanvasWidget = canvas;
    return canvas;
}

// Labels stand in row 0 and what they name in row 1. The boxes start at column 1 and the displays
// at column 7, so at most six boxes fit before the two would share cells.
QGridLayout* TCompareWindow::MakeTwinRow()
{
    // The twin's boxes, as the form's are laid out in a row, and its figures.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Twin:"), this), 0, 0);
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        // Boxes and SettingBoxes run in parallel: entry i of both is the same setting, which
        // TypeIntoTwin relies on too.
        const TBox box = SettingBoxes[i];
        const QString label = SharedSettingLabel(box);
        grid->addWidget(new QLabel(label, this), 0, static_cast<int>(i) + 1);
        Boxes[i] = new QLineEdit(QString::fromStdString(TwinRun.Boxes()[box]), this);
        Boxes[i]->setObjectName(QStringLiteral("Twin%1").arg(LabelOf(box)));
        Boxes[i]->setAccessibleName(tr("Twin's %1").arg(label));
        grid->addWidget(Boxes[i], 1, static_cast<int>(i) + 1);
        // textEdited comes only from the user's typing, not from setText, so text put in by the
        // program does not pass through here.
        connect(Boxes[i], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { TwinRun.Type(box, text.toStdString()); });
    }
    // The order is tied to ShowFigures, which fills the displays by index: the red car's speed
    // from Edit2, the car number from Edit1 and the cars per hour from Edit9.
    const std::array<TSharedText, 3> displays{TSharedText::RedCarSpeed, TSharedText::CarNumber,
                                              TSharedText::CarPerHour};
    for (std::size_t i = 0; i < TwinDisplays.size(); ++i) {
        grid->addWidget(new QLabel(SharedText(displays[i]), this), 0, static_cast<int>(i) + 7);
        TwinDisplays[i] = new QLabel(this);
        TwinDisplays[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(TwinDisplays[i], 1, static_cast<int>(i) + 7);
    }
    return grid;
}

void TCompareWindow::AddDifferences(QVBoxLayout& layout)
{
    Differences = new QLabel(this);
    Differences->setObjectName(QStringLiteral("Differences"));
    Differences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout.addWidget(Differences);
    DetectorDifferences = new QLabel(this);
    DetectorDifferences->setObjectName(QStringLiteral("DetectorDifferences"));
    DetectorDifferences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout.addWidget(DetectorDifferences);
}

QHBoxLayout* TCompareWindow::MakeCopyButtons()
{
    auto* buttons = new QHBoxLayout;
    auto* copyOriginal = new QPushButton(tr("Copy as junction-sim command (this run)"), this);
    auto* copyTwin = new QPushButton(tr("Copy as junction-sim command (twin)"), this);
    // The command is put together at the click, so it describes the run as it stands then and not
    // as it was when the window opened.
    connect(copyOriginal, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(OriginalCommand()); });
    connect(copyTwin, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TwinCommand()); });
    buttons->addWidget(copyOriginal);
    buttons->addWidget(copyTwin);
    buttons->addStretch();
    return buttons;
}

QLabel* TCompareWindow::MakeStatus()
{
    Status = new QLabel(this);
    Status->setWordWrap(true);
    Status->setText(
        tr("Both runs go on from the same state with the same turning generator, and whatever runs, steps or rewinds "
           "the main window moves both. A shared seed means the same sequence of random draws, not the same cars: "
           "once a changed setting changes which cars enter when, the two runs draw the same random numbers for "
           "different cars, so they differ by more than the setting alone."));
    return Status;
}

// Gathers ticks into one redraw: the timer fires once, and Follow starts it only when it is idle,
// so ticks that come meanwhile neither restart nor delay it. However fast the run goes, it causes
// at most about ten redraws a second.
void TCompareWindow::MakeRedrawTimer()
{
    Redraw = new QTimer(this);
    Redraw->setSingleShot(true);
    Redraw->setInterval(100);
    connect(Redraw, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        ShowFigures();
        update();
    });
}

void TCompareWindow::DetectorsChanged()
{
    // Done even while the window is hidden, so that the twin's detectors keep up with the main
    // run's; only the drawing is skipped.
    Measured.FollowDetectors(Inspection.Record());
    if (isVisible()) {
        ShowFigures();
        update();
    }
}

std::vector<TDetectorComparison> TCompareWindow::DetectorFigures() const
{
    return Measured.CompareSince(Inspection.Record(), Branch, Run.CurrentTick(), TwinRun.CurrentTick());
}

// setText does not emit textEdited, so the box's own connection stays quiet and the twin has to be
// told here; without the last line the box and the run would disagree.
void TCompareWindow::TypeIntoTwin(TBox box, const QString& text)
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        if (SettingBoxes[i] == box)
            Boxes[i]->setText(text);
    TwinRun.Type(box, text.toStdString());
}

QString TCompareWindow::OriginalCommand() const { return Run.SimCommand(); }

QString TCompareWindow::TwinCommand() const
{
    const std::vector<std::string> words = TwinRun.SimCommandArguments();
    return QString::fromStdString(ShellCommand(Program().toStdString(), words));
}

TCompareFigures TCompareWindow::OriginalFigures() const
{
    // With the run wound back to the branch or before it, the span is empty and nothing is
    // counted.
    return CompareFiguresOf(Run.History(), Branch, Run.CurrentTick());
}

TCompareFigures TCompareWindow::TwinFigures() const
{
    return CompareFiguresOf(TwinRun.History(), Branch, TwinRun.CurrentTick());
}

// Brings the twin to tick. Behind the twin, it seeks back and rebuilds the diagram; at the twin's
// own tick, it rebuilds only if later ticks are still kept; ahead, it ticks until it arrives. With
// the twin at 500, tick 503 runs three ticks, while tick 480 seeks and shows the minute up to 480.
void TCompareWindow::RunTwinTo(std::uint64_t tick)
{
    if (tick < TwinRun.CurrentTick() || TwinRun.History().LastTick() > TwinRun.CurrentTick()) {
        // Back, or on from a tick shown again: the twin goes where the
        // window's run is, and its diagram shows the minute up to it.
        if (tick < TwinRun.CurrentTick() && !TwinRun.Seek(tick)) {
            // Without the seek the two runs cannot be brought to the same tick, so the comparison
            // ends here.
            Over = true;
            return;
        }
        if (tick <= TwinRun.CurrentTick()) {
            TwinView.Clear();
            AddKeptMinute(TwinRun.History(), tick);
        }
    }
    // Relies on each call of Tick moving CurrentTick on, a failed one included, or the loop would
    // not end.
    while (TwinRun.CurrentTick() < tick) {
        TwinRun.Tick();
        const std::uint64_t t = TwinRun.CurrentTick();
        if (!TwinRun.Failed())
            TwinView.AddTick(TwinRun.History().At(t).CompletedTicks, TwinRun.State(),
                             TwinRun.Interventions().HeldSlots(TwinRun.State(), t));
    }
}

// The twin is moved even while the window is hidden, so that it has no ticks to catch up on later;
// only the redraw depends on the window being visible.
void TCompareWindow::Follow()
{
    if (Over)
        return;
    RunTwinTo(Run.CurrentTick());
    if (isVisible() && !Redraw->isActive())
        Redraw->start();
}

void TCompareWindow::RunRestarted()
{
    // The branch tick belongs to the run that is gone, so the twin must not be taken to the new
    // run's ticks.
    Over = true;
    Status->setText(tr("The main window's run restarted: this comparison has ended. Choose "
                       "\"Compare…\" again to branch the new run."));
}

// Says in words what the canvas shows, for screen readers. The cars are counted in the two states
// as they stand, while the flow is the mean since the branch and not the 10 s flow of the plots.
QString TCompareWindow::CanvasSummary() const
{
    const TCompareFigures a = OriginalFigures();
    const TCompareFigures b = TwinFigures();
    const auto cars = [](const TTrafficState& state) {
        int count = 0;
        for (int slot = 1; slot <= CarSlots; ++slot)
            count += state.Cars[static_cast<std::size_t>(slot)].Kind > KindFree;
        return count;
    };
    return tr("Tick %1. This run: %2 cars on the road, flow %3 per hour, queue %4. Twin: %5 cars on the road, "
              "flow %6 per hour, queue %7.")
        .arg(Run.CurrentTick())
        .arg(cars(Form.State))
        .arg(ScreenLocale().toString(a.FlowPerHour, 'f', 0))
        .arg(a.Queue)
        .arg(cars(TwinRun.State()))
        .arg(ScreenLocale().toString(b.FlowPerHour, 'f', 0))
        .arg(b.Queue);
}

// Reads both runs afresh at each call, so it serves after a step, a rewind or a change of
// detectors alike. It returns early when no detector is placed, so whatever must be shown in
// either case belongs above that point.
void TCompareWindow::ShowFigures()
{
    if (CanvasWidget != nullptr) {
        const QString summary = CanvasSummary();
        if (CanvasWidget->accessibleDescription() != summary)
            CanvasWidget->setAccessibleDescription(summary);
    }
    TwinDisplays[0]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit2]));
    TwinDisplays[1]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit1]));
    TwinDisplays[2]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit9]));
    const TCompareFigures a = OriginalFigures();
    const TCompareFigures b = TwinFigures();
    // Ticks are unsigned: with the run wound back to 940 and a branch at 1000 the difference would
    // wrap round to a huge number, so it is taken as 0.
    const double seconds = static_cast<double>(Run.CurrentTick() > Branch ? Run.CurrentTick() - Branch : 0) / 20.0;
    // In each pair this run comes first and the twin second. The plus sign is added by hand, since
    // only a negative number brings its own sign: 12 cars against 15 read "12 | 15 (twin +3)".
    Differences->setText(tr("Since the branch (%1 s):  cars through %2 | %3 (twin %4%5)   flow %6 | %7 per hour   "
                            "mean speed %8 | %9 km/h   queue %10 | %11")
                             .arg(seconds, 0, 'f', 1)
                             .arg(a.CarsThrough)
                             .arg(b.CarsThrough)
                             .arg(b.CarsThrough >= a.CarsThrough ? QStringLiteral("+") : QString())
                             .arg(b.CarsThrough - a.CarsThrough)
                             .arg(a.FlowPerHour, 0, 'f', 0)
                             .arg(b.FlowPerHour, 0, 'f', 0)
                             .arg(a.MeanSpeedKmh, 0, 'f', 1)
                             .arg(b.MeanSpeedKmh, 0, 'f', 1)
                             .arg(a.Queue)
                             .arg(b.Queue));
    const std::vector<TDetectorComparison> detectors = DetectorFigures();
    if (detectors.empty()) {
        DetectorDifferences->setText(
            tr("Detectors: none placed. Right-click the road in the main window to place one; the twin measures there "
               "too."));
        return;
    }
    QStringList lines;
    for (const TDetectorComparison& detector : detectors) {
        // A missing flow is shown as a dash, so that it is not taken for a flow of 0.
        const auto flow = [](const TDetectorSpan& span) {
            return span.FlowPerHour ? QString::number(*span.FlowPerHour, 'f', 0) : QStringLiteral("\u2013");
        };
        // Made signed before subtracting, so that 3 cars at the twin against 5 here give -2 and do
        // not wrap.
        const std::int64_t more =
            static_cast<std::int64_t>(detector.Twin.Passed) - static_cast<std::int64_t>(detector.Original.Passed);
        lines << tr("D%1 %2%3:  cars passed %4 | %5 (twin %6%7)   flow %8 | %9 per hour")
                     .arg(detector.Id)
                     .arg(QString::fromStdString(measure::DetectorName(detector.Place)))
                     .arg(detector.Original.From > Branch ? tr(" (since tick %1)").arg(detector.Original.From)
                                                          : QString())
                     .arg(detector.Original.Passed)
                     .arg(detector.Twin.Passed)
                     .arg(more >= 0 ? QStringLiteral("+") : QString())
                     .arg(more)
                     .arg(flow(detector.Original))
                     .arg(flow(detector.Twin));
    }
    DetectorDifferences->setText(lines.join(QLatin1Char('\n')));
}

void TCompareWindow::PaintCanvas(QPainter& painter, const QRect& area)
{
    // The two space-time diagrams first, each at least a third of the
    // window's height, so that a wave shows on a projector; above them, in
    // one row, the frames side by side at the left and the plots of the road
    // (and of the detectors, where there are any) in the rest of it.
    const bool detectors = !Inspection.Record().Detectors().empty();
    // A third of the whole window's height, not the canvas's, rounded up: 1000 gives 1002 / 3 =
    // 334.
    const int diagramH = std::max((window()->height() + 2) / 3, 100);
    const int rowH = std::max(60, area.height() - 2 * diagramH - 10);
    const int half = (area.width() - 30) / 2;
    // The frames keep the proportion 500 to 408 and take the smaller of two limits: half the
    // width, or the row's height less 22 for the name. With a canvas of 900 by 800 in a window
    // 1000 high, rowH is 800 - 668 - 10 = 122 and half is 435, so frameH is min(354, 100) = 100
    // and frameW is 122.
    const int frameH = std::max(20, std::min(half * 408 / 500, rowH - 22));
    const int frameW = frameH * 500 / 408;
    const int frameStep = frameW + 10;
    const std::array<const TTrafficState*, 2> states{&Form.State, &TwinRun.State()};
    const std::array<QImage*, 2> frames{&OriginalFrame, &TwinFrame};
    const std::array<QString, 2> names{tr("This run"), tr("Twin, from tick %1").arg(Branch)};
    for (std::size_t i = 0; i < 2; ++i) {
        const TTrafficState& state = *states[i];
        if (state.FieldW <= 0)
            continue;
        QImage& frame = *frames[i];
        // The images are kept from one paint to the next and made anew only when the field's size
        // changes.
        if (frame.size() != QSize(state.FieldW, state.FieldH))
            frame = QImage(state.FieldW, state.FieldH, FrameFormat);
        DrawRoadInto(frame, state);
        DrawCarsInto(frame, state);
        const QRect target(area.left() + 10 + static_cast<int>(i) * frameStep, area.top() + 22, frameW, frameH);
        painter.setPen(CompareColours[i]);
        painter.drawText(QRect(target.left(), area.top(), target.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                         names[i]);
        painter.drawImage(target, frame);
        // The outline is moved out by one pixel at the left and top, so that it surrounds the
        // image without covering it.
        painter.drawRect(target.adjusted(-1, -1, 0, 0));
    }
    const int top = area.top() + rowH + 10;
    const QRect upper(area.left(), top, area.width(), diagramH);
    const QRect lower(area.left(), top + diagramH, area.width(), diagramH);
    DiagramAreas = {upper, lower};
    SpaceTime.Paint(painter, upper, tr("This run"));
    TwinView.Paint(painter, lower, tr("Twin, from tick %1").arg(Branch));
    const int right = area.left() + 2 * frameStep;
    const QRect plots(right, area.top() + 6, area.right() - right, rowH - 6);
    if (!detectors) {
        // The empty rectangle makes PaintDetectorPlots return at once.
        PaintPlots(painter, plots, {});
        return;
    }
    // The road's three plots in the row's first half, the detectors' in its
    // second.
    const int split = plots.width() / 2;
    PaintPlots(painter, QRect(plots.left(), plots.top(), split, plots.height()),
               QRect(plots.left() + split, plots.top(), plots.width() - split, plots.height()));
}

void TCompareWindow::PaintPlots(QPainter& painter, const QRect& roadArea, const QRect& detectorArea)
{
    // The road's flow, mean speed and queue of both runs, overlaid, from a
    // little before the branch to the tick shown, side by side in roadArea;
    // each detector's flow and mean speed of both in detectorArea.
    const std::uint64_t now = Run.CurrentTick();
    // The lead is at most 400 ticks and no more than there are before the branch, or the unsigned
    // subtraction would wrap: Branch 300 gives From 0 and Branch 1000 gives 600, unless either
    // history begins later.
    const std::uint64_t lead = std::min<std::uint64_t>(Branch, FlowTicks * 2);
    TCompareSpan span;
    span.From = std::max(Branch - lead, std::max(Run.History().FirstTick(), TwinRun.History().FirstTick()));
    span.Now = now;
    span.Branch = Branch;
    span.Last = {now, std::min(now, TwinRun.CurrentTick())};
    // Leaves at least two ticks in the span, as PaintComparePlot divides by Now - From.
    if (now <= span.From + 1)
        return;
    const auto road = RoadPlots({&Run.History(), &TwinRun.History()});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Three plots with 10 pixels before, between and after them use up 40: a width of 640 gives
    // 200 each, starting at 10, 220 and 430.
    const int width = (roadArea.width() - 40) / 3;
    for (std::size_t p = 0; p < road.size(); ++p)
        PaintComparePlot(
            painter,
            QRect(roadArea.left() + 10 + static_cast<int>(p) * (width + 10), roadArea.top(), width, roadArea.height()),
            road[p], span, palette());
    PaintDetectorPlots(painter, detectorArea, span);
    painter.restore();
}

void TCompareWindow::PaintDetectorPlots(QPainter& painter, const QRect& area, const TCompareSpan& span)
{
    // Each detector's flow and speed over the last 60 s, as the Detectors
    // window shows them; its flow alone when two plots a detector would be
    // too narrow to read.
    const auto& detectors = Inspection.Record().Detectors();
    // Also keeps count, a divisor below, from being 0.
    if (detectors.empty() || area.isEmpty())
        return;
    const int count = static_cast<int>(detectors.size());
    // Speeds are plotted only if two cells a detector leave each at least 180 wide. At a width of
    // 590, one detector has 580 / 2 - 10 = 280 and gets both plots; two would have 580 / 4 - 10 =
    // 135, so each gets its flow alone, 280 wide.
    const bool speeds = (area.width() - 10) / (2 * count) - 10 >= 180;
    const int cells = speeds ? 2 * count : count;
    const int cellW = (area.width() - 10) / cells - 10;
    int cell = 0;
    for (const auto& detector : detectors) {
        // Matched by Id and not by place in the list. If the twin has no such detector, the null
        // log leaves only this run's line.
        const measure::TPlacedDetector* twin = Measured.DetectorFor(detector->Id);
        for (const TComparePlot& plot : DetectorPlots(*detector, twin ? &twin->Log : nullptr, speeds)) {
            PaintComparePlot(painter, QRect(area.left() + 10 + cell * (cellW + 10), area.top(), cellW, area.height()),
                             plot, span, palette());
            ++cell;
        }
    }
}

// Adds nothing to the default: the picture is painted by the canvas, a child widget with a paint
// event of its own.
void TCompareWindow::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace junction
