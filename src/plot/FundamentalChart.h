#pragma once

#include "measure/FundamentalPoints.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <span>
#include <utility>

class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace junction::plot {

// The fundamental diagram in a Qt Charts chart: flow in vehicles per hour up
// against density in vehicles per km across, one dot per 10 s point, joined
// in order of time by a thin grey line and coloured by time from pale (the
// oldest shown) to dark (the newest), so that the state is seen to move when
// a setting changes. The newest point is ringed. The axes start at 0 and
// grow to nice numbers above the largest point.
class TFundamentalChart {
public:
    // Adds its series and axes to chart, which keeps them; chart must
    // outlive this object.
    explicit TFundamentalChart(QChart& chart);

    // Shows points (in order of time) in place of the ones shown before.
    void SetPoints(std::span<const measure::TFundamentalPoint> points);

    // The axes' ranges, veh/km and veh/h from 0, while there is no point
    // (before the first 10 s); unset, they are 0 to 1.
    void SetEmptyRange(double density, double flow)
    {
        EmptyDensity = density;
        EmptyFlow = flow;
    }
    // The axes as shown: {density top, flow top}.
    std::pair<double, double> AxisTops() const;

private:
    double EmptyDensity = 0.0;
    double EmptyFlow = 0.0;
    QChart& Chart;
    QLineSeries* Path;
    QScatterSeries* Dots;
    QScatterSeries* Newest;
    QValueAxis* DensityAxis;
    QValueAxis* FlowAxis;
};

// The diagram of a whole run as a picture of size, with a title. Needs a
// QApplication (charts are graphics widgets); the offscreen platform will do.
QImage RenderFundamentalDiagram(std::span<const measure::TFundamentalPoint> points, const QSize& size,
                                const QString& title);

}  // namespace junction::plot
