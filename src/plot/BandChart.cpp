/*
 * Draws means as a line over a shaded band and returns the picture. One pass over the points fills
 * three series and finds the extent of the data, which xSpan may widen and padding then turns into
 * the axis ranges. The chart lives on the stack and owns the series and axes added to it, so they
 * last until RenderChart() has painted them and go with it.
 */
#include "plot/BandChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace junction::plot {

QColor BandFillColour() { return QColor(31, 119, 180, 70); }

QColor BandLineColour() { return QColor(31, 119, 180); }

namespace {

// Room around the data: a twentieth of the range, or 1 for a single value.
std::pair<double, double> Padded(double low, double high)
{
    // A single value beyond 20 in size gets a twentieth of itself instead of 1: 40 gives 38 to 42.
    if (!(low < high)) {
        const double pad = std::max(1.0, std::abs(low) * 0.05);
        return {low - pad, high + pad};
    }
    const double pad = (high - low) / 20.0;
    return {low - pad, high + pad};
}

}  // namespace

QImage BandChart(const std::vector<TBandPoint>& points, const TChartLabels& labels, QSize size,
                 std::pair<double, double> xSpan)
{
    QChart chart;
    StyleChart(chart, labels);

    auto* mean = new QLineSeries;
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    // The limits start inside out, so the first point sets both ends.
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -xMin;
    double yMin = xMin;
    double yMax = -xMin;
    for (const TBandPoint& p : points) {
        const double low = std::isfinite(p.Low) ? p.Low : p.Mean;
        const double high = std::isfinite(p.High) ? p.High : p.Mean;
        mean->append(p.X, p.Mean);
        upper->append(p.X, high);
        lower->append(p.X, low);
        xMin = std::min(xMin, p.X);
        xMax = std::max(xMax, p.X);
        yMin = std::min({yMin, low, p.Mean});
        yMax = std::max({yMax, high, p.Mean});
    }
    auto* band = new QAreaSeries(upper, lower);
    // An area series does not own its edges; they go with it.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(QStringLiteral("95% confidence band of the mean"));
    band->setBrush(BandFillColour());
    band->setPen(Qt::NoPen);
    mean->setName(QStringLiteral("mean over the seeds"));
    QPen pen(BandLineColour());
    pen.setWidthF(2.0);
    mean->setPen(pen);
    mean->setPointsVisible(true);
    mean->setMarkerSize(6.0);
    // The band goes in first so that the line and its markers are painted over it.
    chart.addSeries(band);
    chart.addSeries(mean);

    auto* xAxis = new QValueAxis;
    auto* yAxis = new QValueAxis;
    // Without points the limits are still infinite and cannot serve as a range.
    if (points.empty()) {
        xMin = yMin = 0.0;
        xMax = yMax = 1.0;
    }
    // The axis spans the values asked for, with or without a point there.
    if (std::isfinite(xSpan.first) && std::isfinite(xSpan.second)) {
        // Without points the span replaces the 0 to 1 above instead of joining it: 20 to 60 gives
        // an axis from 18 to 62.
        xMin = points.empty() ? xSpan.first : std::min(xMin, xSpan.first);
        xMax = points.empty() ? xSpan.second : std::max(xMax, xSpan.second);
    }
    const auto [x0, x1] = Padded(xMin, xMax);
    const auto [y0, y1] = Padded(yMin, yMax);
    xAxis->setRange(x0, x1);
    yAxis->setRange(y0, y1);
    yAxis->applyNiceNumbers();
    // A tick at every value of an even sweep of up to a dozen values.
    if (points.size() >= 2 && points.size() <= 12) {
        // The limits include xSpan, so a span wider than the points counts as uneven. X of 10, 20,
        // 30 gives step 10 and passes; 10, 20, 40 gives step 15, expects 25 second and keeps the
        // default ticks.
        const double step = (xMax - xMin) / static_cast<double>(points.size() - 1);
        bool even = step > 0.0;
        for (std::size_t i = 0; i < points.size() && even; ++i)
            even = std::abs(points[i].X - (xMin + step * static_cast<double>(i))) <= step * 1e-9;
        if (even) {
            xAxis->setTickType(QValueAxis::TicksDynamic);
            // Anchored at the unpadded minimum, so that ticks fall on the values and not on the
            // axis edge.
            xAxis->setTickAnchor(xMin);
            xAxis->setTickInterval(step);
        }
    }
    xAxis->setLabelFormat(QStringLiteral("%g"));
    yAxis->setLabelFormat(QStringLiteral("%g"));
    xAxis->setTitleText(labels.XTitle);
    yAxis->setTitleText(labels.YTitle);
    // Axes and series must both belong to the chart before attachAxis() can join them.
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(band), static_cast<QAbstractSeries*>(mean)}) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    chart.legend()->setAlignment(Qt::AlignBottom);
    return RenderChart(chart, size);
}

}  // namespace junction::plot
