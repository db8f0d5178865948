/*
 * Draws speeds, car counts, detector flows and the fundamental diagram from a traffic record that
 * it reads through a pointer. Show stores the record, the tick and the car, then either redraws at
 * once or sets Dirty, which a timer turns into a redraw while the window is visible. Redraw works
 * out the span and the bucket size once, in TicksToPlot, and hands them to the drawing steps, so
 * that the series share their buckets. The series export goes back to the record tick by tick,
 * while the fundamental export writes the points kept from the last redraw.
 */
#include "app/inspect/PlotsWindow.h"

#include "app/inspect/OverlayPalette.h"
#include "app/form/ScreenLocale.h"
#include "measure/Units.h"
#include "plot/FundamentalChart.h"

#include <QCoreApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace junction {

namespace {

// A text of the context "Shared" (SharedTexts.cpp lists it for lupdate): the
// plots are a module of their own, loaded apart from the window's library.
QString SharedWords(const char* source) { return QCoreApplication::translate("Shared", source); }

}  // namespace

namespace {

// The spans offered, in minutes. SetSpanMinutes finds its argument among these.
constexpr int Minutes[] = {1, 5, 15};
// At 20 ticks a second the spans are 1200, 6000 and 18000 ticks, which MostPoints divides into
// buckets of 5, 25 and 75 ticks.
constexpr std::uint64_t TicksPerMinute = 60 * 20;
// Points drawn per series at most, about two pixels apart; a bucket of ticks
// is drawn as its mean. Qt Charts lays out every point of a series anew
// whenever the series or its axes change, so the points are few and the axes
// change seldom: time runs across as seconds before the tick shown, a range
// that changes only with the span.
constexpr std::uint64_t MostPoints = 240;
// While the ticks go on, the plots are redrawn twice a second, apart from the
// ticks: a redraw takes some milliseconds, which would otherwise fall into
// ticks.
constexpr int RedrawMs = 500;

// Colour and line style together (OverlayPalette): the red car's line is
// solid and thick, the mean dashed, the cars on the road solid, the queue
// dotted; the detectors' flows take the styles in turn.
const QColor CarColour = palette::Vermillion;
const QColor MeanColour = palette::Blue;
const QColor CarsColour = palette::BluishGreen;
const QColor QueueColour = palette::Orange;

// The chart needs its title before this call, since the accessible name is read from it here.
QChartView* ViewOf(QChart* chart, QWidget* parent)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    // For screen readers: the chart by its title.
    view->setAccessibleName(chart->title());
    view->setRenderHint(QPainter::Antialiasing);
    // Small enough that the four fit a small screen (800 x 500 at scale 2).
    view->setMinimumSize(240, 160);
    return view;
}

// The chart owns the series once it is added. A series has to be in its chart before axes can be
// attached to it.
QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 1.5, style));
    chart->addSeries(series);
    return series;
}

QValueAxis* Axis(const QString& title, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    return axis;
}

// The series and both axes must already have been added to the same chart, or Qt Charts does not
// attach them.
void Attach(QChart* chart, QLineSeries* series, QValueAxis* x, QValueAxis* y)
{
    series->attachAxis(x);
    series->attachAxis(y);
    (void)chart;
}

// The least multiple of step at or above value, at least step.
double RoundUp(double value, double step) { return std::max(step, std::ceil(value / step) * step); }

// Sets an axis's range where it differs, which makes its series lay out
// again, with ticks at round numbers.
void SetRange(QValueAxis* axis, double low, double high)
{
    // The range asked for is kept as a property because applyNiceNumbers may widen the real one,
    // and a comparison with the axis's own limits would then differ on every redraw. An axis not
    // set yet reads as (0, 0), which no caller asks for: time ranges start below 0, the others end
    // at 25 or more.
    const QPointF asked(low, high);
    if (axis->property("asked").toPointF() == asked)
        return;
    axis->setProperty("asked", asked);
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

// A NaN or infinite value gives an empty cell, so that a missing value is not read as 0.
// QString::number writes "." whatever the locale.
QString Cell(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QString();
}

}  // namespace

// The order of the steps matters. MakeBar fills SpanBox and picks its entry before
// currentIndexChanged is connected, so that no redraw starts while the charts are still being
// made, and MakeCharts sets the titles that LayOutCharts reads.
TPlotsWindow::TPlotsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), SpanBox(new QComboBox(this)), ShownTick(new QLabel(this)),
      RedrawTimer(new QTimer(this)), Charts(new QWidget(this)), SpeedChart(new QChart), CountChart(new QChart),
      FlowChart(new QChart), FundamentalChart(new QChart)
{
    setObjectName(QStringLiteral("PlotsWindow"));
    setWindowTitle(SharedWords("Plots"));
    // An open plots window does not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);

    QLayout* bar = MakeBar();
    MakeCharts();
    LayOutCharts();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Charts, 1);
    resize(1000, 700);
    // A span that starts inside a bucket touches one bucket more than MostPoints: 6000 ticks from
    // tick 7 on fall into the buckets 0, 25, ... 6000, which makes 241.
    for (QList<QPointF>* buffer : {&Buffer, &CarPoints, &MeanPoints, &CarsPoints, &QueuePoints})
        buffer->reserve(static_cast<qsizetype>(MostPoints + 2));

    RedrawTimer->setInterval(RedrawMs);
    // Show sets Dirty for new ticks, so a run that stands still costs no redraws.
    connect(RedrawTimer, &QTimer::timeout, this, [this] {
        if (Dirty)
            Redraw();
    });
    connect(SpanBox, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
}

QLayout* TPlotsWindow::MakeBar()
{
    for (const int minutes : Minutes)
        SpanBox->addItem(tr("last %1 min").arg(minutes), minutes);
    // Entry 1 is the span of 5 minutes. The minutes are stored as each entry's data, where
    // SpanTicks reads them.
    SpanBox->setCurrentIndex(1);
    SpanBox->setAccessibleName(tr("Time span shown"));
    auto* exportSeries = new QPushButton(tr("Export series as CSV…"), this);
    auto* exportFundamental = new QPushButton(tr("Export fundamental diagram as CSV…"), this);
    auto* savePicture = new QPushButton(tr("Save plots as PNG…"), this);
    connect(exportSeries, &QPushButton::clicked, this, &TPlotsWindow::ExportSeries);
    connect(exportFundamental, &QPushButton::clicked, this, &TPlotsWindow::ExportFundamental);
    connect(savePicture, &QPushButton::clicked, this, &TPlotsWindow::SavePicture);
    // Two rows, so that the window fits a small screen.
    auto* bar = new QVBoxLayout;
    auto* span = new QHBoxLayout;
    span->addWidget(new QLabel(tr("Show the"), this));
    span->addWidget(SpanBox);
    span->addWidget(ShownTick);
    span->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportSeries);
    buttons->addWidget(exportFundamental);
    buttons->addWidget(savePicture);
    bar->addLayout(span);
    bar->addLayout(buttons);
    return bar;
}

void TPlotsWindow::MakeCharts()
{
    SpeedChart->setTitle(tr("Speed"));
    CountChart->setTitle(tr("Cars"));
    FlowChart->setTitle(tr("Detector flow over the last 60 s"));
    FundamentalChart->setTitle(tr("Fundamental diagram, main road before the junction, a point per 10 s"));
    MeanSpeed = AddLine(SpeedChart, tr("mean on the road"), MeanColour, Qt::DashLine);
    // The car's line over the mean's.
    CarSpeed = AddLine(SpeedChart, tr("red car"), CarColour);
    CarSpeed->setPen(QPen(CarColour, 2.0));
    CarsOnRoad = AddLine(CountChart, SharedWords("on the road"), CarsColour);
    Queue = AddLine(CountChart, tr("queue before the junction (below 20 km/h)"), QueueColour);
    Queue->setPen(QPen(QueueColour, 2.0, Qt::DotLine));
    // The lines must exist by now, since MakeAxes attaches them to the axes it makes.
    MakeAxes();
    // The axes' numbers in the user's locale; the exports keep ".".
    for (QChart* chart : {SpeedChart, CountChart, FlowChart, FundamentalChart})
        chart->setLocalizeNumbers(true);
    Fundamental = std::make_unique<plot::TFundamentalChart>(*FundamentalChart);
    // Before the first point (10 s) the axes span what this model's traffic
    // reaches: densities up to about 300 veh/km, flows up to about 25,000
    // veh/h.
    Fundamental->SetEmptyRange(300.0, 25000.0);
    Fundamental->SetPoints({});
}

void TPlotsWindow::MakeAxes()
{
    SpeedAxis = Axis(SharedWords("km/h"), "%.0f");
    CountAxis = Axis(tr("cars"), "%.0f");
    FlowAxis = Axis(tr("veh/h"), "%.0f");
    SpeedAxis->setRange(0.0, 120.0);
    // Redraws leave this axis as it is set here, unlike the speed and flow axes, which follow the
    // highest value drawn.
    CountAxis->setRange(0.0, CarSlots);
    CountAxis->setTickCount(7);
    FlowAxis->setRange(0.0, 1000.0);
    // Each chart needs a time axis of its own. Their order in TimeAxes is speed, counts, flow, and
    // the indices 0, 1 and 2 used elsewhere rely on it. The flow chart gets its lines later, in
    // MatchFlowSeries.
    for (QChart* chart : {SpeedChart, CountChart, FlowChart}) {
        QValueAxis* time = Axis(tr("seconds before the tick shown"), "%.0f");
        chart->addAxis(time, Qt::AlignBottom);
        TimeAxes.push_back(time);
    }
    SpeedChart->addAxis(SpeedAxis, Qt::AlignLeft);
    CountChart->addAxis(CountAxis, Qt::AlignLeft);
    FlowChart->addAxis(FlowAxis, Qt::AlignLeft);
    Attach(SpeedChart, CarSpeed, TimeAxes[0], SpeedAxis);
    Attach(SpeedChart, MeanSpeed, TimeAxes[0], SpeedAxis);
    Attach(CountChart, CarsOnRoad, TimeAxes[1], CountAxis);
    Attach(CountChart, Queue, TimeAxes[1], CountAxis);
}

// The views are children of Charts rather than of the window, so that PlotsImage can grab the four
// charts without the bar above them.
void TPlotsWindow::LayOutCharts()
{
    auto* grid = new QGridLayout(Charts);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(ViewOf(SpeedChart, Charts), 0, 0);
    grid->addWidget(ViewOf(CountChart, Charts), 0, 1);
    grid->addWidget(ViewOf(FlowChart, Charts), 1, 0);
    grid->addWidget(ViewOf(FundamentalChart, Charts), 1, 1);
}

TPlotsWindow::~TPlotsWindow() = default;

std::uint64_t TPlotsWindow::SpanTicks() const
{
    return static_cast<std::uint64_t>(SpanBox->currentData().toInt()) * TicksPerMinute;
}

// A number of minutes that the box does not offer is ignored: 10 leaves the span as it was. A real
// change redraws through the box's signal.
void TPlotsWindow::SetSpanMinutes(int minutes)
{
    const int index = SpanBox->findData(minutes);
    if (index >= 0)
        SpanBox->setCurrentIndex(index);
}

// Keeps a pointer to record, which the timer's redraws and the series export read later, so record
// must stay alive as long as they can run.
void TPlotsWindow::Show(const measure::TTrafficRecord& record, std::uint64_t tick, int slot, std::int32_t number,
                        bool force)
{
    Record = &record;
    Tick = tick;
    const bool carChanged = slot != Slot || number != Number;
    Slot = slot;
    Number = number;
    // A forced call, another car, the first drawing and a step back in time redraw at once; a
    // later tick waits for the timer. With DrawnTick at 500, tick 499 redraws now, 501 sets Dirty,
    // and 500 itself clears it.
    if (force || carChanged || !Drawn || tick < DrawnTick)
        Redraw();
    else
        Dirty = tick != DrawnTick;
}

// Ticks that passed while the window was hidden have left Dirty set, so the plots catch up at the
// timer's first timeout.
void TPlotsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RedrawTimer->start();
}

void TPlotsWindow::hideEvent(QHideEvent* event)
{
    RedrawTimer->stop();
    QWidget::hideEvent(event);
}

// Slot 0 means that no car is selected; the speed line then follows the first slot.
QString TPlotsWindow::CarSeriesName() const { return Slot > 0 ? tr("car %1").arg(Number) : tr("red car"); }

int TPlotsWindow::CarSpeedPoints() const { return static_cast<int>(CarSpeed->count()); }

void TPlotsWindow::Redraw()
{
    if (Record == nullptr || !Record->HasTicks())
        return;
    const TPlotTicks ticks = TicksToPlot();
    // This puts back the plain span, such as -300 to 0 for 5 minutes, on all three time axes. It
    // has to come before DrawRoadSeries, which may stretch the speed chart's axis for a car that
    // has left.
    for (QValueAxis* axis : TimeAxes)
        SetRange(axis, -measure::Seconds(static_cast<double>(ticks.Span)), 0.0);
    ShownTick->setText(tr("up to %1 s (tick %2)")
                           .arg(ScreenLocale().toString(measure::Seconds(static_cast<double>(ticks.Last)), 'f', 1))
                           .arg(ticks.Last));
    DrawRoadSeries(ticks);
    // Must come before DrawFlowSeries, which takes for granted that Flows has one series per
    // detector, in the same order.
    MatchFlowSeries();
    DrawFlowSeries(ticks);
    // Points outlives the redraw: DescribeCharts and FundamentalCsv read it.
    Record->FundamentalPointsOf(ticks.First, ticks.Last, Points);
    Fundamental->SetPoints(Points);
    // Comes after the drawing steps, since it reads the last value of each line.
    DescribeCharts();
    // Holds the tick asked for, not ticks.Last, which may be lower. Show compares with the tick it
    // is given, and would otherwise set Dirty again for a tick already drawn.
    DrawnTick = Tick;
    Drawn = true;
    Dirty = false;
}

void TPlotsWindow::DescribeCharts()
{
    // Each chart's view, for screen readers: its title, and each line's
    // name with its last value; the fundamental diagram's count of points
    // and its last one.
    const QLocale shown = ScreenLocale();
    for (QChartView* view : Charts->findChildren<QChartView*>()) {
        QChart* chart = view->chart();
        QStringList parts;
        // The fundamental diagram is described from Points, as its series belong to
        // TFundamentalChart; the other charts are described from their lines.
        if (chart == FundamentalChart) {
            parts << tr("%n point(s)", nullptr, static_cast<int>(Points.size()));
            if (!Points.empty())
                parts << tr("the last at %1 cars a km and %2 cars an hour")
                             .arg(shown.toString(Points.back().DensityPerKm, 'f', 0),
                                  shown.toString(Points.back().FlowPerHour, 'f', 0));
        } else {
            for (QAbstractSeries* series : chart->series()) {
                const auto* line = qobject_cast<QXYSeries*>(series);
                if (line == nullptr)
                    continue;
                parts << (line->count() > 0
                              ? tr("%1 %2").arg(line->name(), shown.toString(line->at(line->count() - 1).y(), 'f', 0))
                              : tr("%1 none").arg(line->name()));
            }
        }
        if (view->accessibleName() != chart->title())
            view->setAccessibleName(chart->title());
        const QString text = tr("%1: %2.").arg(chart->title(), parts.join(QStringLiteral("; ")));
        // Set only where the text differs, so that a redraw that changes nothing gives screen
        // readers no news.
        if (view->accessibleDescription() != text)
            view->setAccessibleDescription(text);
    }
}

// Works out the ticks to draw, First and Last included. With tick 7000 shown and a span of 6000,
// they run from 1001 to 7000, with Step 25 and Start 1000.
TPlotsWindow::TPlotTicks TPlotsWindow::TicksToPlot() const
{
    TPlotTicks ticks;
    ticks.Span = SpanTicks();
    // The tick shown may lie past the record's end, where there is no sample to read.
    ticks.Last = std::min(Tick, Record->LastTick());
    // The test keeps the unsigned subtraction from wrapping early in a run: at tick 100, 101 -
    // 6000 would become a huge number, so 0 is taken instead. The record's first tick then sets
    // the lower limit.
    ticks.First = std::max(Record->FirstTick(), ticks.Last + 1 > ticks.Span ? ticks.Last + 1 - ticks.Span : 0);
    // Divides rounding up, so that whole buckets never exceed MostPoints: (6000 + 239) / 240 gives
    // 25.
    ticks.Step = std::max<std::uint64_t>(1, (ticks.Span + MostPoints - 1) / MostPoints);
    // Buckets start at multiples of step, so that they stay put as the plot
    // moves on.
    ticks.Start = ticks.First - ticks.First % ticks.Step;
    return ticks;
}

void TPlotsWindow::DrawRoadSeries(const TPlotTicks& ticks)
{
    // The four series of the record's samples in one pass: the mean of each
    // bucket of step ticks, leaving out ticks without a value.
    const measure::TTrafficRecord& record = *Record;
    // Slots count from 1 and the samples from 0. With no car selected, slot 1 is read.
    const auto carIndex = static_cast<std::size_t>((Slot > 0 ? Slot : 1) - 1);
    const bool red = Slot == 0;
    CarSpeed->setName(CarSeriesName());
    for (QList<QPointF>* buffer : {&CarPoints, &MeanPoints, &CarsPoints, &QueuePoints})
        buffer->clear();
    // Taken from single ticks, not from bucket means, so the axis may reach somewhat above the
    // drawn line.
    double topSpeed = 0.0;
    for (std::uint64_t from = ticks.Start; from <= ticks.Last; from += ticks.Step) {
        double carSum = 0.0;
        double meanSum = 0.0;
        double carsSum = 0.0;
        double queueSum = 0.0;
        int carCount = 0;
        int meanCount = 0;
        int count = 0;
        // The first bucket may begin before First and the last may end after Last. Both are cut
        // here, and their means divide by the ticks really read.
        for (std::uint64_t t = std::max(from, ticks.First); t < from + ticks.Step && t <= ticks.Last; ++t) {
            const measure::TTickSample& sample = record.At(t);
            const measure::TSlotSample& car = sample.Slots[carIndex];
            // A slot can hold another car later, so a selected car must match by number too, or
            // its line would go on with a stranger's speeds. Without a selection, any car in the
            // slot counts.
            if (car.Number != 0 && (red || car.Number == Number)) {
                const double kmh = measure::Kmh(car.Speed);
                topSpeed = std::max(topSpeed, kmh);
                carSum += kmh;
                ++carCount;
            }
            // A tick without a finite mean speed is left out instead of counting as 0, hence a
            // count apart from that of the ticks.
            if (std::isfinite(sample.Road.MeanSpeedKmh)) {
                topSpeed = std::max(topSpeed, static_cast<double>(sample.Road.MeanSpeedKmh));
                meanSum += sample.Road.MeanSpeedKmh;
                ++meanCount;
            }
            carsSum += sample.Road.CarsOnRoad;
            queueSum += sample.Road.Queue;
            ++count;
        }
        // A point stands at the start of its bucket, even where that lies before First.
        const double x = ticks.Ago(from);
        if (carCount > 0)
            CarPoints.append(QPointF(x, carSum / carCount));
        if (meanCount > 0)
            MeanPoints.append(QPointF(x, meanSum / meanCount));
        if (count > 0) {
            CarsPoints.append(QPointF(x, carsSum / count));
            QueuePoints.append(QPointF(x, queueSum / count));
        }
    }
    // Must run before CarPoints is handed to the chart, since DrawLeftCar fills it.
    if (Slot > 0 && CarPoints.isEmpty())
        topSpeed = std::max(topSpeed, DrawLeftCar(ticks));
    // replace swaps in the whole list with one signal, where appending points singly would update
    // the chart for each of them.
    CarSpeed->replace(CarPoints);
    MeanSpeed->replace(MeanPoints);
    CarsOnRoad->replace(CarsPoints);
    Queue->replace(QueuePoints);
    // Leaves 5% above the highest speed and rounds up to a multiple of 25: 100 km/h gives 105, so
    // the axis ends at 125. With no speeds at all it ends at 25.
    SetRange(SpeedAxis, 0.0, RoundUp(topSpeed * 1.05, 25.0));
}

// Appends to CarPoints and returns the highest bucket mean in km/h, or 0 if nothing was drawn.
double TPlotsWindow::DrawLeftCar(const TPlotTicks& ticks)
{
    // A selected car that left before the span keeps its line: the span's
    // worth of ticks up to the one it left in, where the speed chart's time
    // runs back to, its name saying that it left.
    const measure::TTrafficRecord& record = *Record;
    const auto fate = record.FateOf(Number, ticks.Last);
    // Nothing can be drawn if the record does not know the car's end or has dropped the tick
    // before it. A fate at tick 0 has no tick before it, and subtracting 1 would wrap.
    if (!fate || fate->Tick == 0 || !record.Holds(fate->Tick - 1))
        return 0.0;
    CarSpeed->setName(tr("car %1, left at tick %2").arg(Number).arg(fate->Tick));
    const auto carIndex = static_cast<std::size_t>(Slot - 1);
    const std::uint64_t last = fate->Tick - 1;
    // The same window as in TicksToPlot, but ending at the car's last tick instead of the tick
    // shown.
    const std::uint64_t first =
        std::max(record.FirstTick(), last + 1 > ticks.Span ? last + 1 - ticks.Span : std::uint64_t{0});
    double topSpeed = 0.0;
    for (std::uint64_t from = first - first % ticks.Step; from <= last; from += ticks.Step) {
        double sum = 0.0;
        int count = 0;
        for (std::uint64_t t = std::max(from, first); t < from + ticks.Step && t <= last; ++t) {
            const measure::TSlotSample& car = record.At(t).Slots[carIndex];
            if (car.Number == Number) {
                sum += measure::Kmh(car.Speed);
                ++count;
            }
        }
        if (count > 0) {
            CarPoints.append(QPointF(ticks.Ago(from), sum / count));
            topSpeed = std::max(topSpeed, sum / count);
        }
    }
    // Stretches the speed chart's time axis back to the line's oldest point, and never makes it
    // shorter than the span. With tick 12000 shown, a line that begins at tick 0 needs 600 s where
    // a 5-minute span has 300.
    if (!CarPoints.isEmpty())
        SetRange(TimeAxes[0], std::min(CarPoints.constFirst().x(), -measure::Seconds(static_cast<double>(ticks.Span))),
                 0.0);
    return topSpeed;
}

void TPlotsWindow::MatchFlowSeries()
{
    // A series per detector, made when the detectors change.
    const auto& detectors = Record->Detectors();
    std::vector<int> ids;
    for (const auto& detector : detectors)
        ids.push_back(detector->Id);
    // Compares the ids in order. With the same detectors the series stay, and DrawFlowSeries just
    // replaces their points.
    if (ids == FlowIds)
        return;
    // removeSeries hands ownership back to the caller, so each series is deleted here.
    for (QLineSeries* series : Flows) {
        FlowChart->removeSeries(series);
        delete series;
    }
    Flows.clear();
    // Styles go by position, not by id: removing a detector moves those after it to other styles,
    // and the seventh looks like the first.
    for (std::size_t i = 0; i < detectors.size(); ++i) {
        const auto& detector = detectors[i];
        QLineSeries* series = AddLine(FlowChart,
                                      QStringLiteral("D%1 %2")
                                          .arg(detector->Id)
                                          .arg(QString::fromStdString(measure::DetectorName(detector->Log.Place()))),
                                      palette::LineStyles[i % std::size(palette::LineStyles)].Colour,
                                      palette::LineStyles[i % std::size(palette::LineStyles)].Style);
        Attach(FlowChart, series, TimeAxes[2], FlowAxis);
        Flows.push_back(series);
    }
    FlowIds = ids;
}

void TPlotsWindow::DrawFlowSeries(const TPlotTicks& ticks)
{
    // Each detector's flow at the last tick of every bucket.
    const auto& detectors = Record->Detectors();
    double topFlow = 0.0;
    for (std::size_t i = 0; i < detectors.size(); ++i) {
        const measure::TDetectorLog& log = detectors[i]->Log;
        Buffer.clear();
        // Only a bucket whose last tick has been reached gets a point, so the line may end up to
        // Step - 1 ticks early. With Start 1000, Step 25 and Last 7000, the points stand at 1024,
        // 1049, ... 6999.
        for (std::uint64_t t = ticks.Start + ticks.Step - 1; t <= ticks.Last; t += ticks.Step) {
            // A detector has no flow to show up to and including the tick it was placed in.
            if (t < ticks.First || t <= log.PlacedTick())
                continue;
            const auto flow = log.FlowAt(t);
            if (!flow)
                continue;
            topFlow = std::max(topFlow, *flow);
            Buffer.append(QPointF(ticks.Ago(t), *flow));
        }
        Flows[i]->replace(Buffer);
    }
    // Rounds up to a multiple of 2500 after adding 5%: a top flow of 2400 gives 2520, so the axis
    // ends at 5000. The coarse step keeps the axis from changing often.
    SetRange(FlowAxis, 0.0, RoundUp(topFlow * 1.05, 2500.0));
}

// Writes a row for every tick of the span, not for buckets, so 5 minutes make up to 6000 rows.
// Without any ticks it returns just the fixed column names.
QString TPlotsWindow::SeriesCsv() const
{
    QString csv = QStringLiteral("tick,seconds,car_speed_kmh,mean_speed_kmh,cars_on_road,queue");
    if (Record == nullptr || !Record->HasTicks())
        return csv + QLatin1Char('\n');
    const measure::TTrafficRecord& record = *Record;
    for (const auto& detector : record.Detectors())
        csv += QStringLiteral(",flow_D%1_%2_veh_h")
                   .arg(detector->Id)
                   .arg(QString::fromStdString(measure::DetectorName(detector->Log.Place())));
    csv += QLatin1Char('\n');
    const std::uint64_t span = SpanTicks();
    const std::uint64_t last = std::min(Tick, record.LastTick());
    // The same first and last tick as in TicksToPlot, with the same guard against wrapping.
    const std::uint64_t first = std::max(record.FirstTick(), last + 1 > span ? last + 1 - span : 0);
    const auto carIndex = static_cast<std::size_t>((Slot > 0 ? Slot : 1) - 1);
    for (std::uint64_t t = first; t <= last; ++t) {
        const measure::TTickSample& sample = record.At(t);
        const measure::TSlotSample& car = sample.Slots[carIndex];
        // The same test as in DrawRoadSeries. A selected car that left before the span has empty
        // cells here, though the chart still draws its earlier line.
        const bool hasCar = car.Number != 0 && (Slot == 0 || car.Number == Number);
        csv += QStringLiteral("%1,%2,%3,%4,%5,%6")
                   .arg(t)
                   .arg(measure::Seconds(static_cast<double>(t)), 0, 'f', 2)
                   .arg(hasCar ? Cell(measure::Kmh(car.Speed), 3) : QString())
                   .arg(Cell(sample.Road.MeanSpeedKmh, 3))
                   .arg(sample.Road.CarsOnRoad)
                   .arg(sample.Road.Queue);
        // The comma is written even where the flow is missing, so that later columns stay under
        // their names.
        for (const auto& detector : record.Detectors()) {
            csv += QLatin1Char(',');
            if (t > detector->Log.PlacedTick())
                if (const auto flow = detector->Log.FlowAt(t))
                    csv += Cell(*flow, 1);
        }
        csv += QLatin1Char('\n');
    }
    return csv;
}

// Writes Points as the last redraw left them, so it can trail the tick shown until the timer next
// redraws. Before any redraw it has the header alone.
QString TPlotsWindow::FundamentalCsv() const
{
    QString csv = QStringLiteral("end_tick,seconds,density_veh_km,flow_veh_h\n");
    for (const measure::TFundamentalPoint& point : Points)
        csv += QStringLiteral("%1,%2,%3,%4\n")
                   .arg(point.EndTick)
                   .arg(measure::Seconds(static_cast<double>(point.EndTick)), 0, 'f', 2)
                   .arg(point.DensityPerKm, 0, 'f', 3)
                   .arg(point.FlowPerHour, 0, 'f', 3);
    return csv;
}

QImage TPlotsWindow::PlotsImage() const { return Charts->grab().toImage(); }

// Returns an empty string when the user cancels, which the three callers take as a reason to stop.
QString TPlotsWindow::AskFileName(const QString& caption, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(this, caption, suggested, filter);
}

void TPlotsWindow::ShowFailure(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

// QSaveFile writes to a temporary file that commit puts in place, so a failure at any of the three
// steps leaves an existing file as it was. The text is written as UTF-8.
bool TPlotsWindow::WriteText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        ShowFailure(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void TPlotsWindow::ExportSeries()
{
    if (LastFolder.isEmpty())
        LastFolder = QDir::homePath();
    const QString path =
        AskFileName(tr("Export series as CSV"), QDir(LastFolder).filePath(QStringLiteral("junction-series.csv")),
                    tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // Kept once a file is chosen, even if writing then fails. The three exports share the folder,
    // so each starts where the last one went.
    LastFolder = QFileInfo(path).absolutePath();
    WriteText(path, SeriesCsv());
}

void TPlotsWindow::ExportFundamental()
{
    if (LastFolder.isEmpty())
        LastFolder = QDir::homePath();
    const QString path =
        AskFileName(tr("Export fundamental diagram as CSV"),
                    QDir(LastFolder).filePath(QStringLiteral("junction-fundamental.csv")), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    LastFolder = QFileInfo(path).absolutePath();
    WriteText(path, FundamentalCsv());
}

void TPlotsWindow::SavePicture()
{
    // The pictures folder is suggested only while no export has set a folder yet, with the home
    // folder for systems that name none.
    if (LastFolder.isEmpty())
        LastFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (LastFolder.isEmpty())
        LastFolder = QDir::homePath();
    const QString path =
        AskFileName(tr("Save plots as PNG"), QDir(LastFolder).filePath(QStringLiteral("junction-plots.png")),
                    tr("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    LastFolder = QFileInfo(path).absolutePath();
    if (!PlotsImage().save(path, "PNG"))
        ShowFailure(tr("Could not save the plots to %1.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace junction
