/*
 * Writes a run's measurements as two CSV tables, row by row during the run, and as one chart at
 * its end. The writers keep references to the same TMeasurements and only read it, so it has to
 * outlive them and be up to date with a tick before AfterTick is called. The tables go through an
 * output buffer owned elsewhere, while the chart has its own PNG file.
 */
#include "sim/outputs/MeasureWriters.h"

#include "measure/Units.h"
#include "modules/ProgramModule.h"
#include "plot/Charts.h"
#include "sim/outputs/PictureWriters.h"
#include "traffic/Settings.h"

#include <cmath>
#include <utility>

namespace junction::sim {

TDetectorsWriter::TDetectorsWriter(TOutputBuffer& out, const measure::TMeasurements& measurements)
    : Out(out), Measured(measurements)
{
    Out.Put("tick,detector,number,kind,speed\n");
}

void TDetectorsWriter::AfterTick(const TTickView& view)
{
    // A tick without passages writes no row, and one with several repeats its number on each.
    for (const measure::TDetectorPassage& row : Measured.TickPassages()) {
        Out.PutInt(view.Tick);
        Out.Put(',');
        Out.Put(Measured.DetectorName(row.Detector));
        Out.Put(',');
        Out.PutInt(row.Passage.Number);
        Out.Put(',');
        Out.PutInt(row.Passage.Kind);
        Out.Put(',');
        Out.PutDouble(row.Passage.Speed);
        Out.Put('\n');
    }
}

// An interval of 0 becomes 1, since AfterTick divides by it.
TTimeSeriesWriter::TTimeSeriesWriter(TOutputBuffer& out, const measure::TMeasurements& measurements, std::uint64_t every)
    : Out(out), Measured(measurements), Every(std::max<std::uint64_t>(1, every))
{
    Out.Put("tick,red_car_speed_kmh,mean_speed_kmh,cars_on_road,queue");
    for (std::size_t i = 0; i < Measured.DetectorCount(); ++i) {
        Out.Put(",flow_");
        Out.Put(Measured.DetectorName(i));
        Out.Put("_veh_h");
    }
    Out.Put('\n');
}

void TTimeSeriesWriter::AfterTick(const TTickView& view)
{
    // With Every at 10, ticks 10, 20 and 30 get a row and tick 15 gets none.
    if (view.Tick % Every != 0)
        return;
    const TCar& red = view.State.Cars[1];
    const measure::TRoadFigures& road = Measured.Road();
    Out.PutInt(view.Tick);
    Out.Put(',');
    // The comma is written whether or not the value is, so an empty field keeps later columns in
    // place.
    if (red.Kind > KindFree)
        Out.PutDouble(measure::Kmh(red.Speed));
    Out.Put(',');
    // A mean that is NaN or infinite is left empty rather than written as text such as "nan".
    if (std::isfinite(road.MeanSpeedKmh))
        Out.PutDouble(road.MeanSpeedKmh);
    Out.Put(',');
    Out.PutInt(road.CarsOnRoad);
    Out.Put(',');
    Out.PutInt(road.Queue);
    // Runs over the detectors in the order the header used, so each flow falls under its own name.
    for (std::size_t i = 0; i < Measured.DetectorCount(); ++i) {
        Out.Put(',');
        if (const auto flow = Measured.Log(i).FlowAt(view.Tick))
            Out.PutDouble(*flow);
    }
    Out.Put('\n');
}

TFundamentalWriter::TFundamentalWriter(const std::string& path, const measure::TMeasurements& measurements, const QSize& size,
                                       TPngTexts texts, TCommitGroup* group)
    : File(path, std::move(texts), group), Measured(measurements), Size(size)
{
}

void TFundamentalWriter::ShowTime(const TTickView& view)
{
    // Copies the texts now, because Finish sees only the boxes as they are at the end.
    for (TBox box : SettingBoxes)
        StartBoxes.SetText(box, view.Boxes.Text(box));
}

void TFundamentalWriter::Finish(const TTickView& last)
{
    // The title is marked up as HTML, so the box texts are escaped to keep a "<" in them from
    // being read as a tag.
    const QString title = QStringLiteral("Fundamental diagram of the main road before the junction, a point per 10 s"
                                         "<br><small>%1</small>")
                              .arg(RunTitle(StartBoxes, last.Boxes).toHtmlEscaped());
    const plot::TCharts* charts = nullptr;
    try {
        charts = &plot::Charts();
    } catch (const modules::EModuleError& failure) {
        // Raised as an output error so that CurrentFailure reports it as the Output kind.
        throw EOutputError(failure.what());
    }
    File.Write(charts->RenderFundamentalDiagram(Measured.FundamentalPoints(), Size, title));
}

}  // namespace junction::sim
