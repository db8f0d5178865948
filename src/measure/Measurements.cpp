#include "measure/Measurements.h"

#include "run/StateBytes.h"
#include "traffic/TrafficState.h"

#include <algorithm>

namespace junction::measure {

namespace {

// Passages a detector keeps for its figures: far more than pass it in 60 s.
constexpr std::size_t PassagesKept = 8192;

}  // namespace

TMeasurements::TMeasurements(const std::vector<TNamedDetector>& detectors, bool road, std::uint64_t placedTick)
    : TakesRoad(road)
{
    for (const TNamedDetector& detector : detectors) {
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
    const TTickMoves& moves = Watch.EndTick(view.State);
    Passages.clear();
    for (std::size_t i = 0; i < Logs.size(); ++i) {
        for (const TCarMove& move : moves) {
            if (!Passes(Logs[i].Place(), move, view.State.JunctionX))
                continue;
            const TPassage passage{view.Tick, move.Number, move.Kind, move.Speed};
            Logs[i].Add(passage);
            Passages.push_back({i, passage});
        }
    }
    if (!TakesRoad)
        return;
    Figures = RoadFiguresOf(view.State, moves);
    Fundamental.AddTick(view.Tick, Figures, view.State.JunctionX);
}

namespace {

constexpr std::string_view MeasurementsTag = "JMEA";
constexpr std::uint32_t MeasurementsFormat = 1;

}  // namespace

std::string TMeasurements::SaveState() const
{
    TStateWriter out(MeasurementsTag, MeasurementsFormat);
    out.U64(Logs.size());
    for (const TDetectorLog& log : Logs)
        out.Text(log.SaveState());
    out.U64(Passages.size());
    for (const TDetectorPassage& passage : Passages) {
        out.U64(passage.Detector);
        SavePassage(out, passage.Passage);
    }
    out.Bool(TakesRoad);
    SaveRoadFigures(out, Figures);
    out.Text(Fundamental.SaveState());
    return out.Take();
}

void TMeasurements::RestoreState(std::string_view saved)
{
    TStateReader in(saved, MeasurementsTag, MeasurementsFormat, "measurement record");
    if (in.U64() != Logs.size())
        throw EStateError("the saved measurement record is that of other detectors");
    std::vector<TDetectorLog> logs = Logs;
    for (TDetectorLog& log : logs)
        log.RestoreState(in.Text());
    std::vector<TDetectorPassage> passages(in.Count(32));
    for (TDetectorPassage& passage : passages) {
        passage.Detector = static_cast<std::size_t>(in.U64());
        in.Check(passage.Detector < Logs.size());
        passage.Passage = ReadPassage(in);
    }
    if (in.Bool() != TakesRoad)
        throw EStateError("the saved measurement record is that of other measurements");
    const TRoadFigures figures = ReadRoadFigures(in);
    TFundamentalPoints fundamental;
    fundamental.RestoreState(in.Text());
    in.End();
    Logs = std::move(logs);
    // Into the room reserved for a tick's passages.
    Passages.assign(passages.begin(), passages.end());
    Figures = figures;
    Fundamental = std::move(fundamental);
}

}  // namespace junction::measure
