#pragma once

#include "plot/ChartImage.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace junction::plot {

// A figure over a grid of two settings: Values[y x Xs.size() + x] belongs to
// the setting values Xs[x] and Ys[y] (each list in increasing order), NaN
// where there is none. The labels are the values as the axes show them.
struct THeatmap {
    std::vector<double> Xs;
    std::vector<QString> XLabels;
    std::vector<double> Ys;
    std::vector<QString> YLabels;
    std::vector<double> Values;
};

// One coloured cell per grid point, reaching halfway to its neighbours, with
// the value written in it where it fits, and the colour scale beside the plot
// from the least value (HeatColour(0)) to the greatest (HeatColour(1)).
// Cells without a value stay white.
QImage HeatmapChart(const THeatmap& map, const TChartLabels& labels, QSize size);

}  // namespace junction::plot
