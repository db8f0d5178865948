#include "app/teach/CompareWindow.h"

#include "app/control/RunControl.h"
#include "app/control/SimCommandText.h"
#include "app/form/TForm1.h"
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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace junction {

namespace {

constexpr double TicksPerHour = 20.0 * 3600.0;
// The flow plotted: cars that left in the last 10 s, per hour.
constexpr std::uint64_t FlowTicks = 200;

const QColor OriginalColour{30, 90, 200};
const QColor TwinColour{230, 120, 0};

// A widget that paints with a function of its owner's.
class TCanvas final : public QWidget {
public:
    TCanvas(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint)
        : QWidget(parent), PaintWith(std::move(paint))
    {
        setMinimumSize(900, 700);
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

std::int32_t QueueOf(const TTrafficState& state)
{
    std::int32_t queue = 0;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[static_cast<std::size_t>(i)];
        queue += car.Kind > KindFree && car.Pos >= 0.0 && car.Pos < state.JunctionX && car.Speed * 20.0 < 5.0 ? 1 : 0;
    }
    return queue;
}

QString Program()
{
    QString program = QStringLiteral("junction-sim");
    const QString sibling = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    return QFileInfo(sibling).isExecutable() ? sibling : program;
}

}  // namespace

TCompareFigures CompareFiguresOf(const TRunHistory& history, std::uint64_t from, std::uint64_t to)
{
    TCompareFigures figures;
    if (to <= from || !history.Holds(from) || !history.Holds(to))
        return figures;
    figures.CarsThrough = CarsLeft(history.At(to).State) - CarsLeft(history.At(from).State);
    figures.FlowPerHour = static_cast<double>(figures.CarsThrough) * TicksPerHour / static_cast<double>(to - from);
    double speeds = 0.0;
    for (std::uint64_t t = from + 1; t <= to; ++t)
        speeds += MeanSpeedKmh(history.At(t).State);
    figures.MeanSpeedKmh = speeds / static_cast<double>(to - from);
    figures.Queue = QueueOf(history.At(to).State);
    return figures;
}

TCompareWindow::TCompareWindow(TForm1& form, TRunControl& run, TSpaceTimeLiveView& spaceTime, QWidget* parent)
    : QWidget(parent, Qt::Window), Form(form), Run(run), SpaceTime(spaceTime), TwinRun(run.Twin()),
      Branch(run.CurrentTick())
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QStringLiteral("Compare: this run and its twin from tick %1").arg(Branch));
    setAttribute(Qt::WA_QuitOnClose, false);

    TwinView.SetLineStyles(spaceTime.LineStyles());
    // The twin's diagram starts with the minute kept up to the branch, as
    // the window's has it.
    const TRunHistory& history = run.History();
    std::uint64_t first = history.FirstTick();
    if (Branch - first > TwinView.SpanTicks())
        first = Branch - TwinView.SpanTicks();
    for (std::uint64_t t = first; t <= Branch; ++t)
        if (t == 0 || !history.At(t).Failed)
            TwinView.AddTick(history.At(t).CompletedTicks, history.At(t).State,
                             TwinRun.Interventions().HeldSlots(history.At(t).State, t));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TCanvas(this,
                                  [this](QPainter& painter, const QRect& area) {
                                      // Frames across the top, the diagrams one above the other, the plots.
                                      const int half = (area.width() - 30) / 2;
                                      const int frameH = std::min(half * 408 / 500, area.height() / 3);
                                      const int frameW = frameH * 500 / 408;
                                      const std::array<const TTrafficState*, 2> states{&Form.State, &TwinRun.State()};
                                      const std::array<QImage*, 2> frames{&OriginalFrame, &TwinFrame};
                                      const std::array<QString, 2> names{
                                          QStringLiteral("This run"), QStringLiteral("Twin, from tick %1").arg(Branch)};
                                      const std::array<QColor, 2> colours{OriginalColour, TwinColour};
                                      for (std::size_t i = 0; i < 2; ++i) {
                                          const TTrafficState& state = *states[i];
                                          if (state.FieldW <= 0)
                                              continue;
                                          QImage& frame = *frames[i];
                                          if (frame.size() != QSize(state.FieldW, state.FieldH))
                                              frame = QImage(state.FieldW, state.FieldH, FrameFormat);
                                          DrawRoadInto(frame, state);
                                          DrawCarsInto(frame, state);
                                          const QRect target(area.left() + 10 + static_cast<int>(i) * (half + 10),
                                                             area.top() + 22, frameW, frameH);
                                          painter.setPen(colours[i]);
                                          painter.drawText(QRect(target.left(), area.top(), target.width(), 20),
                                                           Qt::AlignLeft | Qt::AlignVCenter, names[i]);
                                          painter.drawImage(target, frame);
                                          painter.drawRect(target.adjusted(-1, -1, 0, 0));
                                      }
                                      const int top = area.top() + 30 + frameH;
                                      const int plotsH = std::max(120, area.height() / 6);
                                      const int diagramH = std::max(100, (area.bottom() - top - plotsH - 10) / 2);
                                      const QRect upper(area.left(), top, area.width(), diagramH);
                                      const QRect lower(area.left(), top + diagramH, area.width(), diagramH);
                                      SpaceTime.Paint(painter, upper, QStringLiteral("This run"));
                                      TwinView.Paint(painter, lower, QStringLiteral("Twin, from tick %1").arg(Branch));
                                      PaintPlots(painter, QRect(area.left(), lower.bottom() + 10, area.width(),
                                                                area.bottom() - lower.bottom() - 10));
                                  }),
                      1);

    // The twin's boxes, as the form's are laid out in a row, and its figures.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Twin:"), this), 0, 0);
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        const TBox box = SettingBoxes[i];
        grid->addWidget(new QLabel(QString::fromUtf8(SettingName(box).Label.data(),
                                                     static_cast<qsizetype>(SettingName(box).Label.size())),
                                   this),
                        0, static_cast<int>(i) + 1);
        Boxes[i] = new QLineEdit(QString::fromStdString(TwinRun.Boxes()[box]), this);
        Boxes[i]->setObjectName(QStringLiteral("Twin%1").arg(
            QString::fromUtf8(SettingName(box).Label.data(), static_cast<qsizetype>(SettingName(box).Label.size()))));
        Boxes[i]->setAccessibleName(QStringLiteral("Twin's %1")
                                        .arg(QString::fromUtf8(SettingName(box).Label.data(),
                                                               static_cast<qsizetype>(SettingName(box).Label.size()))));
        grid->addWidget(Boxes[i], 1, static_cast<int>(i) + 1);
        connect(Boxes[i], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { TwinRun.Type(box, text.toStdString()); });
    }
    const std::array<const char*, 3> displays{"red car speed", "car number", "car per hour"};
    for (std::size_t i = 0; i < TwinDisplays.size(); ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(displays[i]), this), 0, static_cast<int>(i) + 7);
        TwinDisplays[i] = new QLabel(this);
        TwinDisplays[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(TwinDisplays[i], 1, static_cast<int>(i) + 7);
    }
    layout->addLayout(grid);

    Differences = new QLabel(this);
    Differences->setObjectName(QStringLiteral("Differences"));
    Differences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Differences);

    auto* buttons = new QHBoxLayout;
    auto* copyOriginal = new QPushButton(QStringLiteral("Copy as junction-sim command (this run)"), this);
    auto* copyTwin = new QPushButton(QStringLiteral("Copy as junction-sim command (twin)"), this);
    connect(copyOriginal, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(OriginalCommand()); });
    connect(copyTwin, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TwinCommand()); });
    buttons->addWidget(copyOriginal);
    buttons->addWidget(copyTwin);
    buttons->addStretch();
    layout->addLayout(buttons);

    Status = new QLabel(this);
    Status->setWordWrap(true);
    Status->setText(QStringLiteral(
        "Both runs go on from the same state with the same turning generator, and whatever runs, steps or rewinds "
        "the main window moves both. A shared seed means the same sequence of random draws, not the same cars: "
        "once a changed setting changes which cars enter when, the two runs draw the same random numbers for "
        "different cars, so they differ by more than the setting alone."));
    layout->addWidget(Status);
    resize(1200, 1000);
    Redraw = new QTimer(this);
    Redraw->setSingleShot(true);
    Redraw->setInterval(100);
    connect(Redraw, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        ShowFigures();
        update();
    });
    ShowFigures();
}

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
    return CompareFiguresOf(Run.History(), Branch, Run.CurrentTick());
}

TCompareFigures TCompareWindow::TwinFigures() const
{
    return CompareFiguresOf(TwinRun.History(), Branch, TwinRun.CurrentTick());
}

void TCompareWindow::RunTwinTo(std::uint64_t tick)
{
    if (tick < TwinRun.CurrentTick() || TwinRun.History().LastTick() > TwinRun.CurrentTick()) {
        // Back, or on from a tick shown again: the twin goes where the
        // window's run is, and its diagram shows the minute up to it.
        if (tick < TwinRun.CurrentTick() && !TwinRun.Seek(tick)) {
            Over = true;
            return;
        }
        if (tick <= TwinRun.CurrentTick()) {
            TwinView.Clear();
            const TRunHistory& history = TwinRun.History();
            std::uint64_t first = history.FirstTick();
            if (tick - first > TwinView.SpanTicks())
                first = tick - TwinView.SpanTicks();
            for (std::uint64_t t = first; t <= tick; ++t)
                if (t == 0 || !history.At(t).Failed)
                    TwinView.AddTick(history.At(t).CompletedTicks, history.At(t).State,
                                     TwinRun.Interventions().HeldSlots(history.At(t).State, t));
        }
    }
    while (TwinRun.CurrentTick() < tick) {
        TwinRun.Tick();
        const std::uint64_t t = TwinRun.CurrentTick();
        if (!TwinRun.Failed())
            TwinView.AddTick(TwinRun.History().At(t).CompletedTicks, TwinRun.State(),
                             TwinRun.Interventions().HeldSlots(TwinRun.State(), t));
    }
}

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
    Over = true;
    Status->setText(QStringLiteral("The main window's run restarted: this comparison has ended. Choose "
                                   "\"Compare\u2026\" again to branch the new run."));
}

void TCompareWindow::ShowFigures()
{
    TwinDisplays[0]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit2]));
    TwinDisplays[1]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit1]));
    TwinDisplays[2]->setText(QString::fromStdString(TwinRun.Boxes()[TBox::Edit9]));
    const TCompareFigures a = OriginalFigures();
    const TCompareFigures b = TwinFigures();
    const double seconds = static_cast<double>(Run.CurrentTick() > Branch ? Run.CurrentTick() - Branch : 0) / 20.0;
    Differences->setText(
        QStringLiteral("Since the branch (%1 s):  cars through %2 | %3 (twin %4%5)   flow %6 | %7 per hour   "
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
}

void TCompareWindow::PaintPlots(QPainter& painter, const QRect& area)
{
    // Flow, mean speed and queue of both runs, overlaid, from a little
    // before the branch to the tick shown.
    const std::uint64_t now = Run.CurrentTick();
    const TRunHistory& original = Run.History();
    const TRunHistory& twin = TwinRun.History();
    const std::uint64_t lead = std::min<std::uint64_t>(Branch, FlowTicks * 2);
    std::uint64_t from = std::max(Branch - lead, std::max(original.FirstTick(), twin.FirstTick()));
    if (now <= from + 1)
        return;
    struct TPlot {
        const char* Name;
        std::function<double(const TRunHistory&, std::uint64_t)> Value;
    };
    const TPlot plots[] = {
        {"flow (cars/h, last 10 s)",
         [](const TRunHistory& h, std::uint64_t t) {
             const std::uint64_t back = std::max(h.FirstTick(), t >= FlowTicks ? t - FlowTicks : 0);
             if (t <= back)
                 return 0.0;
             return static_cast<double>(CarsLeft(h.At(t).State) - CarsLeft(h.At(back).State)) * TicksPerHour
                    / static_cast<double>(t - back);
         }},
        {"mean speed (km/h)", [](const TRunHistory& h, std::uint64_t t) { return MeanSpeedKmh(h.At(t).State); }},
        {"queue (cars)",
         [](const TRunHistory& h, std::uint64_t t) { return static_cast<double>(QueueOf(h.At(t).State)); }},
    };
    const int width = (area.width() - 40) / 3;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t p = 0; p < std::size(plots); ++p) {
        const QRect box(area.left() + 10 + static_cast<int>(p) * (width + 10), area.top() + 16, width,
                        area.height() - 20);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(box.left(), area.top(), box.width(), 16), Qt::AlignLeft, QLatin1String(plots[p].Name));
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(box);
        const int samples = std::max(2, box.width());
        std::array<QPolygonF, 2> lines;
        double top = 1.0;
        for (std::size_t side = 0; side < 2; ++side) {
            const TRunHistory& history = side == 0 ? original : twin;
            const std::uint64_t last = side == 0 ? now : std::min(now, TwinRun.CurrentTick());
            for (int k = 0; k < samples; ++k) {
                const std::uint64_t t =
                    from + (now - from) * static_cast<std::uint64_t>(k) / static_cast<std::uint64_t>(samples - 1);
                if (t > last || !history.Holds(t))
                    break;
                const double value = plots[p].Value(history, t);
                top = std::max(top, value);
                lines[side].append(QPointF(k, value));
            }
        }
        top *= 1.1;
        for (std::size_t side = 0; side < 2; ++side) {
            QPolygonF scaled;
            for (const QPointF& point : lines[side])
                scaled.append(QPointF(box.left() + point.x() * box.width() / samples,
                                      box.bottom() - point.y() / top * (box.height() - 2)));
            painter.setPen(QPen(side == 0 ? OriginalColour : TwinColour, 1.5));
            painter.drawPolyline(scaled);
        }
        // The branch.
        const double x =
            box.left() + static_cast<double>(Branch - from) / static_cast<double>(now - from) * box.width();
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        painter.setPen(palette().text().color());
        painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, QString::number(top, 'f', 0));
    }
    painter.restore();
}

void TCompareWindow::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }

}  // namespace junction
