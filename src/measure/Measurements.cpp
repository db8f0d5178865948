#include "measure/Measurements.h"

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

}  // namespace junction::measure
