#pragma once

#include "measure/FundamentalPoints.h"
#include "plot/BandChart.h"
#include "plot/HeatmapChart.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <span>
#include <utility>
#include <vector>

// The entry of the loadable library junction_charts: a function that returns
// its TCharts, under an unmangled name.
#define JUNCTION_CHARTS_ENTRY "junction_charts"

namespace junction::plot {

// The charts of the loadable library junction_charts. Each function is the one
// of the same name in this folder's headers.
struct TCharts {
    QImage (*RenderFundamentalDiagram)(std::span<const measure::TFundamentalPoint> points, const QSize& size,
                                       const QString& title);
    QImage (*BandChart)(const std::vector<TBandPoint>& points, const TChartLabels& labels, QSize size,
                        std::pair<double, double> xSpan);
    QImage (*HeatmapChart)(const THeatmap& map, const TChartLabels& labels, QSize size);
    // A QApplication (widgets set), which charts need: made inside the library
    // so that a program that draws no chart does not load Qt Widgets. argc and
    // argv must outlive it.
    std::unique_ptr<QGuiApplication> (*MakeApplication)(int& argc, char** argv);
};

// The charts, from junction_charts, loaded on the first call. Raises
// modules::EModuleError when the library cannot be loaded.
const TCharts& Charts();

}  // namespace junction::plot
