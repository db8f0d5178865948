// The entry of the loadable library junction_charts.

#include "plot/Charts.h"
#include "plot/FundamentalChart.h"

#include <QApplication>

namespace junction::plot {

namespace {

std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

// Initialisers are matched to the fields of TCharts by position, so both orders must change
// together.
const TCharts ModuleCharts{
    &RenderFundamentalDiagram,
    &BandChart,
    &HeatmapChart,
    &MakeApplication,
};

}  // namespace

}  // namespace junction::plot

// The table is static: callers don't own it, and the pointer holds only while the library stays
// loaded.
extern "C" Q_DECL_EXPORT const junction::plot::TCharts* junction_charts() { return &junction::plot::ModuleCharts; }
