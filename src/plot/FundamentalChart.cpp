/*
 * Draws flow against density with three series that share one pair of axes: a line, dots coloured
 * by age and a ring on the last point. The constructor builds the series and axes once and hands
 * them to the chart; SetPoints then only replaces their data, recolours the dots and refits the
 * axes. RenderFundamentalDiagram runs the same class on a temporary scene and paints that into an
 * image, so a live chart and a picture follow the same rules.
 */
#include "plot/FundamentalChart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace junction::plot {

namespace {

const QColor OldColour{198, 219, 239};
const QColor NewColour{8, 48, 107};
const QColor PathColour{170, 170, 170};

// The least "nice" number (1, 2 or 5 times a power of ten) at or above value.
double NiceCeiling(double value)
{
    // Written as a negation so that NaN also gives 1, as do zero and negatives, for which log10
    // has no finite result.
    if (!(value > 0.0))
        return 1.0;
    // For 130 the power is 100; 1 x 100 is too small and 2 x 100 fits, so the result is 200.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= value)
            return step * power;
    // Reached only if rounding in log10 or pow leaves the power slightly too low.
    return 10.0 * power;
}

}  // namespace

TFundamentalChart::TFundamentalChart(QChart& chart)
    : Chart(chart), Path(new QLineSeries), Dots(new QScatterSeries), Newest(new QScatterSeries),
      DensityAxis(new QValueAxis), FlowAxis(new QValueAxis)
{
    // The series names are the legend's texts.
    Path->setName(QStringLiteral("path in time"));
    Path->setPen(QPen(PathColour, 1.0));
    Dots->setName(QStringLiteral("10 s points, pale to dark in time"));
    Dots->setMarkerSize(8.0);
    // The colour of the series as a whole; SetPoints gives each dot its own.
    Dots->setColor(NewColour);
    Dots->setBorderColor(Qt::transparent);
    Newest->setName(QStringLiteral("newest"));
    Newest->setMarkerSize(14.0);
    Newest->setColor(Qt::transparent);
    Newest->setBorderColor(QColor(220, 40, 40));
    Newest->setPen(QPen(QColor(220, 40, 40), 2.0));

    DensityAxis->setTitleText(QStringLiteral("density before the junction (veh/km)"));
    FlowAxis->setTitleText(QStringLiteral("flow (veh/h)"));
    DensityAxis->setLabelFormat(QStringLiteral("%.0f"));
    FlowAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Ranges shown until the first SetPoints, which always sets them anew.
    DensityAxis->setRange(0.0, 100.0);
    FlowAxis->setRange(0.0, 1000.0);

    // Series and axes must belong to the chart before attachAxis can link them. From here on the
    // chart owns them, and the members are plain pointers into it.
    Chart.addSeries(Path);
    Chart.addSeries(Dots);
    Chart.addSeries(Newest);
    Chart.addAxis(DensityAxis, Qt::AlignBottom);
    Chart.addAxis(FlowAxis, Qt::AlignLeft);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(Path), static_cast<QXYSeries*>(Dots), static_cast<QXYSeries*>(Newest)}) {
        // Without both axes attached a series would not be scaled to the ranges set in SetPoints.
        series->attachAxis(DensityAxis);
        series->attachAxis(FlowAxis);
    }
}

void TFundamentalChart::SetPoints(std::span<const measure::TFundamentalPoint> points)
{
    QList<QPointF> xy;
    QList<qreal> times;
    xy.reserve(static_cast<qsizetype>(points.size()));
    times.reserve(static_cast<qsizetype>(points.size()));
    // Starting at 0 keeps the axis tops from going negative and leaves 0 when there are no points.
    double maxDensity = 0.0;
    double maxFlow = 0.0;
    for (const measure::TFundamentalPoint& point : points) {
        xy.append(QPointF(point.DensityPerKm, point.FlowPerHour));
        times.append(static_cast<qreal>(point.EndTick));
        maxDensity = std::max(maxDensity, point.DensityPerKm);
        maxFlow = std::max(maxFlow, point.FlowPerHour);
    }
    Path->replace(xy);
    Dots->replace(xy);
    // back() needs a non-empty list, so an empty one removes the ring instead.
    if (xy.isEmpty())
        Newest->clear();
    else
        Newest->replace(QList<QPointF>{xy.back()});
    // Each dot's colour between the oldest's and the newest's, by its time.
    const qsizetype count = times.size();
    for (qsizetype i = 0; i < count; ++i) {
        // The points must be in order of time for t to stay within 0..1. A lone point counts as
        // the newest and is dark. With end ticks 100, 200 and 300 the middle dot has t = 0.5 and
        // red 198 - 190 x 0.5 = 103.
        const double t = count > 1 ? (times[i] - times.front()) / (times.back() - times.front()) : 1.0;
        const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        const QColor colour(mix(OldColour.red(), NewColour.red()), mix(OldColour.green(), NewColour.green()),
                            mix(OldColour.blue(), NewColour.blue()));
        Dots->setPointConfiguration(static_cast<int>(i), QXYSeries::PointConfiguration::Color, colour);
    }
    // Both empty ranges must be positive to be used. Dividing by 1.05 cancels the margin added
    // below, so an empty density of 90 reaches NiceCeiling as about 90 and gives 100.
    if (xy.isEmpty() && EmptyDensity > 0.0 && EmptyFlow > 0.0) {
        maxDensity = EmptyDensity / 1.05;
        maxFlow = EmptyFlow / 1.05;
    }
    // The 5 % margin keeps the largest point off the edge: a flow of 1900 becomes 1995 and the top
    // 2000. With no points and no empty range, NiceCeiling(0) gives 1.
    DensityAxis->setRange(0.0, NiceCeiling(maxDensity * 1.05));
    FlowAxis->setRange(0.0, NiceCeiling(maxFlow * 1.05));
    // This may change the range again along with the tick count, so AxisTops reads the tops from
    // the axes rather than from the values computed here.
    DensityAxis->applyNiceNumbers();
    FlowAxis->applyNiceNumbers();
}

std::pair<double, double> TFundamentalChart::AxisTops() const { return {DensityAxis->max(), FlowAxis->max()}; }

QImage RenderFundamentalDiagram(std::span<const measure::TFundamentalPoint> points, const QSize& size,
                                const QString& title)
{
    QGraphicsScene scene;
    auto* chart = new QChart;
    // The scene takes ownership of the chart. The diagram is declared later and so is destroyed
    // first, while its chart still exists.
    scene.addItem(chart);
    TFundamentalChart diagram(*chart);
    diagram.SetPoints(points);
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The scene is painted at once, with no event loop to advance an animation, so the chart must
    // be in its final state immediately.
    chart->setAnimationOptions(QChart::NoAnimation);
    // No view or layout sizes the chart here; its geometry must match the scene rectangle for the
    // picture to be filled at scale 1.
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect());
    // Painting has to end before the image is handed to the caller.
    painter.end();
    return image;
}

}  // namespace junction::plot
