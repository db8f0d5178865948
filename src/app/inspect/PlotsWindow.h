#pragma once

#include "measure/FundamentalPoints.h"
#include "measure/TrafficRecord.h"
#include "measure/Units.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLayout;
class QTimer;
class QLineSeries;
class QValueAxis;

namespace junction {

namespace plot {
class TFundamentalChart;
}

// The plots of the run, with Qt Charts, over the last 1, 5 or 15 minutes up to
// the tick shown: the speed of the selected car (the red car when none is
// selected) and the mean speed on the road; the cars on the road and the
// queue before the junction (cars on the main road below JunctionX slower
// than 20 km/h); each detector's flow over the 60 s before each moment; and
// the live fundamental diagram of the main road before the junction, one
// point per 10 s, coloured by time. The plotted data can be exported as CSV
// and the plots saved as PNG. Closing it only hides it.
class TPlotsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit TPlotsWindow(QWidget* parent = nullptr);
    ~TPlotsWindow() override;

    // The state to plot: record up to tick, the car of number in slot (slot
    // 0: the red car). Redraws at once when force is set, the car changed or
    // the tick went back; otherwise the plots follow twice a second, on a
    // timer of their own while the window is shown, so that no tick pays
    // for a redraw.
    void Show(const measure::TTrafficRecord& record, std::uint64_t tick, int slot, std::int32_t number,
              bool force = false);
    // Redraws now, with what Show last gave.
    void Redraw();

    // The span plotted, in ticks: 1, 5 or 15 minutes.
    std::uint64_t SpanTicks() const;
    void SetSpanMinutes(int minutes);

    // The plotted series at every tick of the span, as CSV: the header
    // "tick,seconds,car_speed_kmh,mean_speed_kmh,cars_on_road,queue", then a
    // column "flow_D<id>_<place>_veh_h" per detector. A value that does not
    // exist (no car, no complete minute) is empty.
    QString SeriesCsv() const;
    // The fundamental diagram's points: "end_tick,seconds,density_veh_km,flow_veh_h".
    QString FundamentalCsv() const;
    // The plots as they are shown.
    QImage PlotsImage() const;

    // What the plots show, for tests: the number of points of each series.
    int CarSpeedPoints() const;
    int FundamentalPoints() const { return static_cast<int>(Points.size()); }
    QString CarSeriesName() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Exports as the user asks: modal file dialogs; overridden by tests.
    virtual QString AskFileName(const QString& caption, const QString& suggested, const QString& filter);
    virtual void ShowFailure(const QString& text);

private:
    // The window's parts: the bar of the span and the buttons above the
    // charts, the charts with their lines and axes, and their grid.
    QLayout* MakeBar();
    void MakeCharts();
    void MakeAxes();
    void LayOutCharts();
    // The ticks plotted: First..Last (the tick shown), the span, and the
    // buckets of Step ticks, the first beginning at Start.
    struct TPlotTicks {
        std::uint64_t Span = 0;
        std::uint64_t First = 0;
        std::uint64_t Last = 0;
        std::uint64_t Step = 1;
        std::uint64_t Start = 0;
        // Where tick t lies on the time axis: seconds before Last, negative.
        double Ago(std::uint64_t t) const { return -measure::Seconds(static_cast<double>(Last - t)); }
    };
    // The ticks of the span up to the tick shown; needs a record with ticks.
    TPlotTicks TicksToPlot() const;
    // The charts' accessible names and descriptions, after a redraw.
    void DescribeCharts();
    // The selected car's line where it left before the span; returns its
    // top speed (0 for none drawn).
    double DrawLeftCar(const TPlotTicks& ticks);
    // The selected car's speed, the mean speed, the cars on the road and the
    // queue, and the speed axis.
    void DrawRoadSeries(const TPlotTicks& ticks);
    // Makes a flow series per detector anew when the detectors changed.
    void MatchFlowSeries();
    // The detectors' flows and the flow axis.
    void DrawFlowSeries(const TPlotTicks& ticks);
    void ExportSeries();
    void ExportFundamental();
    void SavePicture();
    bool WriteText(const QString& path, const QString& text);

    const measure::TTrafficRecord* Record = nullptr;
    std::uint64_t Tick = 0;
    std::uint64_t DrawnTick = 0;
    bool Drawn = false;
    bool Dirty = false;  // a tick came since the last redraw
    int Slot = 0;
    std::int32_t Number = 0;

    QComboBox* SpanBox;
    QLabel* ShownTick;
    QTimer* RedrawTimer;
    QWidget* Charts;
    QChart* SpeedChart;
    QChart* CountChart;
    QChart* FlowChart;
    QChart* FundamentalChart;
    QLineSeries* CarSpeed;
    QLineSeries* MeanSpeed;
    QLineSeries* CarsOnRoad;
    QLineSeries* Queue;
    std::vector<QLineSeries*> Flows;
    std::vector<int> FlowIds;
    std::vector<QValueAxis*> TimeAxes;
    QValueAxis* SpeedAxis;
    QValueAxis* CountAxis;
    QValueAxis* FlowAxis;
    std::unique_ptr<plot::TFundamentalChart> Fundamental;
    std::vector<measure::TFundamentalPoint> Points;
    QList<QPointF> Buffer;  // a detector's flow
    QList<QPointF> CarPoints;
    QList<QPointF> MeanPoints;
    QList<QPointF> CarsPoints;
    QList<QPointF> QueuePoints;
    QString LastFolder;
};

}  // namespace junction
