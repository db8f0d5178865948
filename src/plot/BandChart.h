#pragma once

#include "plot/ChartImage.h"

#include <QImage>
#include <QSize>

#include <limits>
#include <utility>
#include <vector>

namespace junction::plot {

// One point of a figure against a setting: its mean and the bounds of its
// 95% confidence band. Low and High are NaN where there is no band (one
// seed); the band then closes on the mean there.
struct TBandPoint {
    double X = 0.0;
    double Mean = 0.0;
    double Low = 0.0;
    double High = 0.0;
};

// The mean as a line with a marker at each point, over the shaded band from
// Low to High, with a legend; points in the order of X. An empty list gives
// the empty axes. The x axis spans xSpan as well, where both are finite (the
// values a sweep ran, points with no mean among them).
QImage BandChart(const std::vector<TBandPoint>& points, const TChartLabels& labels, QSize size,
                 std::pair<double, double> xSpan = {std::numeric_limits<double>::quiet_NaN(),
                                                    std::numeric_limits<double>::quiet_NaN()});

// The colour of the band's fill and of the mean's line.
QColor BandFillColour();
QColor BandLineColour();

}  // namespace junction::plot
