#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QChart;
class QPainter;
QT_END_NAMESPACE

namespace junction::plot {

// The texts around a chart.
struct TChartLabels {
    QString Title;
    QString XTitle;
    QString YTitle;
    QString ValueTitle;  // a heatmap's colour scale
};

// Lays chart out at size and paints it, antialiased, on white into an RGB32
// image of that size, then calls overlay (when given) to paint over it while
// the chart is laid out, so that QChart::mapToPosition holds. Needs a
// QApplication. The chart stays the caller's.
QImage RenderChart(QChart& chart, QSize size, const std::function<void(QPainter&)>& overlay = {});

// The look every chart of the program shares: a plain white background, no
// animation, the title in bold.
void StyleChart(QChart& chart, const TChartLabels& labels);

}  // namespace junction::plot
