/*
 * Draws a grid of values as coloured rectangles in a chart, then adds the numbers and a colour
 * scale by hand. The finite values are scanned first for their range, since each colour depends on
 * it. Edges turns the grid's coordinates into cell borders, which serve both the axes and the
 * rectangles. The overlay lambda maps those same borders back to pixels, so its texts stay on the
 * cells; it is passed to RenderChart together with the chart.
 */
#include "plot/HeatmapChart.h"

#include "plot/ColourScale.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace junction::plot {

namespace {

// Cell edges: halfway between neighbouring values, and as far beyond the
// first and last as halfway to their neighbour (1 either side of a lone value).
std::vector<double> Edges(const std::vector<double>& values)
{
    // For n values, n at least 1, there are n + 1 edges, so cell i lies between edges[i] and
    // edges[i + 1]. The values 1, 2 and 4 give 0.5, 1.5, 3 and 5.
    std::vector<double> edges;
    const std::size_t n = values.size();
    // An empty list still yields two edges, because Axis reads front() and back().
    if (n == 0)
        return {0.0, 1.0};
    if (n == 1)
        return {values[0] - 1.0, values[0] + 1.0};
    edges.push_back(values[0] - (values[1] - values[0]) / 2.0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        edges.push_back((values[i] + values[i + 1]) / 2.0);
    edges.push_back(values[n - 1] + (values[n - 1] - values[n - 2]) / 2.0);
    return edges;
}

// The axis has no owner until the caller adds it to a chart. Values must increase and labels must
// differ, since QCategoryAxis ignores a category that breaks either rule.
QCategoryAxis* Axis(const std::vector<double>& values, const std::vector<QString>& labels,
                    const std::vector<double>& edges, const QString& title)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(edges.front(), edges.back());
    axis->setStartValue(edges.front());
    // Every label when they fit, else every k-th.
    const std::size_t step = std::max<std::size_t>(1, (values.size() + 14) / 15);
    // The step rounds up so that at most 15 labels appear: 15 values give step 1, 16 give step 2
    // and 8 labels. A value without a label shows its number.
    for (std::size_t i = 0; i < values.size(); i += step)
        axis->append(i < labels.size() ? labels[i] : QString::number(values[i]), values[i]);
    axis->setGridLineVisible(false);
    axis->setTitleText(title);
    return axis;
}

QString ValueText(double value)
{
    const double magnitude = std::abs(value);
    // Fewer decimals for larger sizes: 123.4 becomes 123, 12.34 becomes 12.3 and 0.1234 becomes
    // 0.123.
    return QString::number(value, 'f', magnitude >= 100.0 ? 0 : magnitude >= 1.0 ? 1 : 3);
}

constexpr int ScaleMargin = 120;  // pixels right of the plot for the colour scale

}  // namespace

QImage HeatmapChart(const THeatmap& map, const TChartLabels& labels, QSize size)
{
    QChart chart;
    StyleChart(chart, labels);
    chart.legend()->hide();
    chart.setMargins(QMargins(10, 10, ScaleMargin, 10));

    // Starting from crossed infinities means that a map without a finite value leaves least above
    // greatest, which anyValue tests.
    double least = std::numeric_limits<double>::infinity();
    double greatest = -least;
    for (double v : map.Values)
        if (std::isfinite(v)) {
            least = std::min(least, v);
            greatest = std::max(greatest, v);
        }
    const bool anyValue = least <= greatest;
    const double span = greatest - least;
    // When all values are equal the span is 0; the middle colour avoids dividing by it.
    const auto scaleOf = [&](double v) { return span > 0.0 ? (v - least) / span : 0.5; };

    const std::vector<double> xEdges = Edges(map.Xs);
    const std::vector<double> yEdges = Edges(map.Ys);
    auto* xAxis = Axis(map.Xs, map.XLabels, xEdges, labels.XTitle);
    auto* yAxis = Axis(map.Ys, map.YLabels, yEdges, labels.YTitle);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);

    // Stays null when no cell is drawn, and the overlay then writes no cell texts.
    QAbstractSeries* anchor = nullptr;  // any series, for mapping values to pixels
    const std::size_t nx = map.Xs.size();
    for (std::size_t y = 0; y < map.Ys.size(); ++y)
        for (std::size_t x = 0; x < nx; ++x) {
            // Values may be shorter than the grid; the missing tail counts as NaN and leaves those
            // cells blank.
            const double v =
                y * nx + x < map.Values.size() ? map.Values[y * nx + x] : std::numeric_limits<double>::quiet_NaN();
            if (!std::isfinite(v))
                continue;
            // An area series fills between two lines, so a rectangle needs its upper and lower
            // side as series.
            auto* top = new QLineSeries;
            auto* bottom = new QLineSeries;
            top->append(xEdges[x], yEdges[y + 1]);
            top->append(xEdges[x + 1], yEdges[y + 1]);
            bottom->append(xEdges[x], yEdges[y]);
            bottom->append(xEdges[x + 1], yEdges[y]);
            auto* cell = new QAreaSeries(top, bottom);
            // An area series does not own its edges; they go with it.
            top->setParent(cell);
            bottom->setParent(cell);
            cell->setBrush(HeatColour(scaleOf(v)));
            // The outline takes the fill's colour, so no foreign border shows between neighbouring
            // cells.
            cell->setPen(QPen(HeatColour(scaleOf(v)), 1.0));
            chart.addSeries(cell);
            // Attaching works only after addSeries, and without it the cell would not follow the
            // axes' scale.
            cell->attachAxis(xAxis);
            cell->attachAxis(yAxis);
            anchor = cell;
        }

    // Everything is captured by reference, so this must run before HeatmapChart returns. It reads
    // the plot area and pixel positions, so the chart must already have its final layout.
    const auto overlay = [&](QPainter& painter) {
        const QRectF plot = chart.plotArea();
        QFont font = painter.font();
        font.setPointSizeF(8.0);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        if (anchor != nullptr) {
            // The values in their cells, dark on light colours and light on dark.
            for (std::size_t y = 0; y < map.Ys.size(); ++y)
                for (std::size_t x = 0; x < nx; ++x) {
                    const double v = y * nx + x < map.Values.size() ? map.Values[y * nx + x] : NAN;
                    if (!std::isfinite(v))
                        continue;
                    // Values grow upwards but pixels grow downwards, so a is the lower left corner
                    // and the rectangle has a negative height until normalized.
                    const QPointF a = chart.mapToPosition(QPointF(xEdges[x], yEdges[y]), anchor);
                    const QPointF b = chart.mapToPosition(QPointF(xEdges[x + 1], yEdges[y + 1]), anchor);
                    const QRectF cell = QRectF(a, b).normalized();
                    const QString text = ValueText(v);
                    // A text needs 4 pixels to spare across and 2 down, otherwise the cell keeps
                    // only its colour.
                    if (metrics.horizontalAdvance(text) + 4 > cell.width() || metrics.height() + 2 > cell.height())
                        continue;
                    // The scale gets lighter towards 1. When all values are equal the position is
                    // 0.5, so the text is white.
                    painter.setPen(scaleOf(v) > 0.6 ? Qt::black : Qt::white);
                    painter.drawText(cell, Qt::AlignCenter, text);
                }
        }
        if (!anyValue)
            return;
        // The colour scale: a bar as tall as the plot, least value at the bottom.
        const QRectF bar(size.width() - ScaleMargin + 20, plot.top(), 18, plot.height());
        // Running from bottom to top puts position 0, the least value, at the foot. In a picture
        // 800 wide the bar spans x = 700 to 718, inside the margin reserved by ScaleMargin.
        QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
        // HeatColour has 8 linear intervals; 16 steps hit each of its stops, so the gradient bends
        // where the cell colours do.
        for (int i = 0; i <= 16; ++i)
            gradient.setColorAt(i / 16.0, HeatColour(i / 16.0));
        painter.fillRect(bar, gradient);
        painter.setPen(Qt::black);
        painter.drawRect(bar);
        // Five ticks at equal steps: for values 10 to 30 they read 10.0, 15.0, 20.0, 25.0 and
        // 30.0.
        for (int i = 0; i <= 4; ++i) {
            const double y = bar.bottom() - bar.height() * i / 4.0;
            painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 4, y));
            // drawText takes the baseline, so half the ascent is added to centre the number on its
            // tick.
            painter.drawText(QPointF(bar.right() + 7, y + metrics.ascent() / 2.0), ValueText(least + span * i / 4.0));
        }
        painter.save();
        // The origin moves to the right edge at mid-height before turning, so the title reads
        // upwards and shifting it by half its width centres it on the plot.
        painter.translate(size.width() - 8.0, plot.center().y());
        painter.rotate(-90.0);
        const QString title = labels.ValueTitle;
        painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2.0, 0.0), title);
        painter.restore();
    };
    return RenderChart(chart, size, overlay);
}

}  // namespace junction::plot
