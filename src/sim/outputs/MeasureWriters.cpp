#include "sim/outputs/MeasureWriters.h"

#include "measure/Units.h"
#include "modules/ProgramModule.h"
#include "plot/Charts.h"
#include "run/StateBytes.h"
#include "sim/outputs/PictureWriters.h"
#include "traffic/Settings.h"

#include <cmath>
#include <utility>

namespace junction::sim {

namespace {

// Passages a detector keeps for its figures: far more than pass it in 60 s.
constexpr std::size_t PassagesKept = 8192;

}  // namespace

std::vector<TDetectorOption> DetectorOptions(const TRunOptions& options)
{
    std::vector<TDetectorOption> detectors;
    for (std::size_t i = 0; i < options.Detectors.size(); ++i)
        detectors.push_back({options.DetectorNames[i], options.Detectors[i]});
    return detectors;
}

TMeasurements::TMeasurements(const std::vector<TDetectorOption>& detectors, bool road, std::uint64_t placedTick)
    : TakesRoad(road)
{
    for (const TDetectorOption& detector : detectors) {
        Names.push_back(detector.Name);
        Logs.emplace_back(detector.Place, placedTick, PassagesKept);
    }
    Passages.reserve(static_cast<std::size_t>(CarSlots) * std::max<std::size_t>(1, detectors.size()));
}

void TMeasurements::BeforeTick(const TTrafficState& state)
{
    Watch.BeginTick(state);
    // A step that writes the record resets it whole, slot 0 included, which
    // it leaves reset: a mark there tells a record this step did not write
    // (another hook's was taken) from one it did.
    Step.Slots[0].Updated = true;
}

void TMeasurements::AfterTrafficStep(const TTrafficState& state)
{
    const bool written = !Logs.empty() && !Step.Slots[0].Updated;
    Watch.AfterTrafficStep(state, written ? &Step : nullptr);
}

void TMeasurements::AfterTick(const TTickView& view)
{
    const measure::TTickMoves& moves = Watch.EndTick(view.State);
    Passages.clear();
    for (std::size_t i = 0; i < Logs.size(); ++i) {
        for (const measure::TCarMove& move : moves) {
            if (!measure::Passes(Logs[i].Place(), move, view.State.JunctionX))
                continue;
            const measure::TPassage passage{view.Tick, move.Number, move.Kind, move.Speed};
            Logs[i].Add(passage);
            Passages.push_back({i, passage});
        }
    }
    if (!TakesRoad)
        return;
    Figures = measure::RoadFiguresOf(view.State, moves);
    Fundamental.AddTick(view.Tick, Figures, view.State.JunctionX);
}

TDetectorsWriter::TDetectorsWriter(TOutputBuffer& out, const TMeasurements& measurements)
    : Out(out), Measured(measurements)
{
    Out.Put("tick,detector,number,kind,speed\n");
}

void TDetectorsWriter::AfterTick(const TTickView& view)
{
    for (const TDetectorPassage& row : Measured.TickPassages()) {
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

TTimeSeriesWriter::TTimeSeriesWriter(TOutputBuffer& out, const TMeasurements& measurements, std::uint64_t every)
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
    if (view.Tick % Every != 0)
        return;
    const TCar& red = view.State.Cars[1];
    const measure::TRoadFigures& road = Measured.Road();
    Out.PutInt(view.Tick);
    Out.Put(',');
    if (red.Kind > KindFree)
        Out.PutDouble(measure::Kmh(red.Speed));
    Out.Put(',');
    if (std::isfinite(road.MeanSpeedKmh))
        Out.PutDouble(road.MeanSpeedKmh);
    Out.Put(',');
    Out.PutInt(road.CarsOnRoad);
    Out.Put(',');
    Out.PutInt(road.Queue);
    for (std::size_t i = 0; i < Measured.DetectorCount(); ++i) {
        Out.Put(',');
        if (const auto flow = Measured.Log(i).FlowAt(view.Tick))
            Out.PutDouble(*flow);
    }
    Out.Put('\n');
}

TFundamentalWriter::TFundamentalWriter(const std::string& path, const TMeasurements& measurements, const QSize& size,
                                       TPngTexts texts, TCommitGroup* group)
    : File(path, std::move(texts), group), Measured(measurements), Size(size)
{
}

void TFundamentalWriter::ShowTime(const TTickView& view)
{
    for (TBox box : SettingBoxes)
        StartBoxes.SetText(box, view.Boxes.Text(box));
}

void TFundamentalWriter::Finish(const TTickView& last)
{
    const QString title = QStringLiteral("Fundamental diagram of the main road before the junction, a point per 10 s"
                                         "<br><small>%1</small>")
                              .arg(RunTitle(StartBoxes, last.Boxes).toHtmlEscaped());
    const plot::TCharts* charts = nullptr;
    try {
        charts = &plot::Charts();
    } catch (const modules::EModuleError& failure) {
        throw EOutputError(failure.what());
    }
    File.Write(charts->RenderFundamentalDiagram(Measured.FundamentalPoints(), Size, title));
}

namespace {

constexpr std::string_view MeasurementsTag = "JMEA";
constexpr std::uint32_t MeasurementsFormat = 1;

}  // namespace

std::string TMeasurements::SaveState() const
{
    TStateWriter out(MeasurementsTag, MeasurementsFormat);
    out.U64(Logs.size());
    for (const measure::TDetectorLog& log : Logs)
        out.Text(log.SaveState());
    out.U64(Passages.size());
    for (const TDetectorPassage& passage : Passages) {
        out.U64(passage.Detector);
        measure::SavePassage(out, passage.Passage);
    }
    out.Bool(TakesRoad);
    measure::SaveRoadFigures(out, Figures);
    out.Text(Fundamental.SaveState());
    return out.Take();
}

void TMeasurements::RestoreState(std::string_view saved)
{
    TStateReader in(saved, MeasurementsTag, MeasurementsFormat, "measurement record");
    if (in.U64() != Logs.size())
        throw EStateError("the saved measurement record is that of other detectors");
    std::vector<measure::TDetectorLog> logs = Logs;
    for (measure::TDetectorLog& log : logs)
        log.RestoreState(in.Text());
    std::vector<TDetectorPassage> passages(in.Count(32));
    for (TDetectorPassage& passage : passages) {
        passage.Detector = static_cast<std::size_t>(in.U64());
        in.Check(passage.Detector < Logs.size());
        passage.Passage = measure::ReadPassage(in);
    }
    if (in.Bool() != TakesRoad)
        throw EStateError("the saved measurement record is that of other measurements");
    const measure::TRoadFigures figures = measure::ReadRoadFigures(in);
    measure::TFundamentalPoints fundamental;
    fundamental.RestoreState(in.Text());
    in.End();
    Logs = std::move(logs);
    // Into the room reserved for a tick's passages.
    Passages.assign(passages.begin(), passages.end());
    Figures = figures;
    Fundamental = std::move(fundamental);
}

std::vector<TDetectorSummary> DetectorSummaries(const TMeasurements& measurements, std::uint64_t ticks)
{
    std::vector<TDetectorSummary> summaries;
    for (std::size_t i = 0; i < measurements.DetectorCount(); ++i) {
        const measure::TDetectorLog& log = measurements.Log(i);
        TDetectorSummary summary{measurements.DetectorName(i), log.Passed(), std::nullopt, log.MeanSpeedKmh()};
        if (ticks > 0)
            summary.FlowPerHour = static_cast<double>(log.Passed()) / measure::Hours(static_cast<double>(ticks));
        summaries.push_back(summary);
    }
    return summaries;
}

}  // namespace junction::sim
