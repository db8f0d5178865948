/*
 * Keeps a twin run's own traffic record and sets its detectors beside those of the original run.
 * Ids ties each original detector's id to the twin's: FollowDetectors changes the pairs, and
 * DetectorFor and CompareSince look through them. In a tick BeforeTick marks Step,
 * AfterTrafficStep reads the mark once the traffic step has run, and AfterTick adds the tick to
 * the record, so the three must come in that order.
 */
#include "app/teach/TwinMeasurements.h"

#include "measure/Units.h"

#include <algorithm>

namespace junction {

// Subtracts the total at the span's start from the total at its end. With from 100, a detector
// placed at 150 and to 450, the span starts at 150 and the flow is taken over 300 ticks.
TDetectorSpan DetectorSpanOf(const measure::TDetectorLog& log, std::uint64_t from, std::uint64_t to)
{
    TDetectorSpan span;
    span.From = std::max(from, log.PlacedTick());
    // Also keeps the unsigned to - span.From from wrapping and the flow from a division by zero
    // hours.
    if (to <= span.From)
        return span;
    span.Passed = log.FiguresAt(to).Passed - log.FiguresAt(span.From).Passed;
    span.FlowPerHour = static_cast<double>(span.Passed) / measure::Hours(static_cast<double>(to - span.From));
    return span;
}

TTwinMeasurements::TTwinMeasurements(const measure::TTrafficRecord& original) : Log(original)
{
    for (const auto& detector : original.Detectors())
        Ids.emplace_back(detector->Id, detector->Id);
}

void TTwinMeasurements::FollowDetectors(const measure::TTrafficRecord& original)
{
    const auto& theirs = original.Detectors();
    // Gone there: gone here.
    for (auto id = Ids.begin(); id != Ids.end();) {
        const bool kept =
            std::any_of(theirs.begin(), theirs.end(), [id](const auto& detector) { return detector->Id == id->first; });
        if (kept) {
            // erase hands back the next pair, so only a kept one steps on here.
            ++id;
        } else {
            Log.RemoveDetector(id->second);
            id = Ids.erase(id);
        }
    }
    for (const auto& detector : theirs)
        if (std::none_of(Ids.begin(), Ids.end(), [&detector](const auto& id) { return id.first == detector->Id; }))
            Ids.emplace_back(detector->Id, Log.AddDetector(detector->Log.Place(), detector->Log.PlacedTick()));
}

const measure::TPlacedDetector* TTwinMeasurements::DetectorFor(int originalId) const
{
    const auto id =
        std::find_if(Ids.begin(), Ids.end(), [originalId](const auto& ids) { return ids.first == originalId; });
    if (id == Ids.end())
        return nullptr;
    for (const auto& detector : Log.Detectors())
        if (detector->Id == id->second)
            return detector.get();
    return nullptr;
}

std::vector<TDetectorComparison> TTwinMeasurements::CompareSince(const measure::TTrafficRecord& original,
                                                                 std::uint64_t branch, std::uint64_t originalTick,
                                                                 std::uint64_t twinTick) const
{
    std::vector<TDetectorComparison> comparisons;
    for (const auto& detector : original.Detectors()) {
        TDetectorComparison comparison{
            detector->Id, detector->Log.Place(), DetectorSpanOf(detector->Log, branch, originalTick), {}};
        // With no twin detector the Twin span keeps its defaults: nothing passed and no flow.
        if (const measure::TPlacedDetector* twin = DetectorFor(detector->Id))
            comparison.Twin = DetectorSpanOf(twin->Log, branch, twinTick);
        comparisons.push_back(comparison);
    }
    return comparisons;
}

void TTwinMeasurements::BeforeTick(const TTrafficState& state)
{
    Watch.BeginTick(state);
    // A step that writes the record resets it whole, slot 0 included, which
    // it leaves reset: a mark there tells whether this tick's step wrote it.
    Step.Slots[0].Updated = true;
    Written = false;
}

void TTwinMeasurements::AfterTrafficStep(const TTrafficState& state)
{
    // With no detectors StepRecordToWrite offers no record, so Step is passed on to nobody.
    Written = !Log.Detectors().empty() && !Step.Slots[0].Updated;
    Watch.AfterTrafficStep(state, Written ? &Step : nullptr);
}

void TTwinMeasurements::AfterTick(const TTickView& view)
{
    Log.AddTick(view.Tick, Watch.EndTick(view.State), view.State, Written ? &Step : nullptr);
    Written = false;
}

}  // namespace junction
