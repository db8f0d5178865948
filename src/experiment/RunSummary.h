#pragma once

#include "measure/Measurements.h"
#include "run/TickObserver.h"
#include "traffic/Boxes.h"
#include "traffic/TrafficState.h"

#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// A detector's figures over a run.
struct TDetectorSummary {
    std::string Name;  // as the command line gave it
    std::uint64_t Passages = 0;
    // Passages per hour of the run's ticks at 20 ticks a second; none when
    // no tick ran.
    std::optional<double> FlowPerHour;
    std::optional<double> MeanSpeedKmh;  // of the passing cars; none when none passed
};

// What a run did, counted from the car table as the observers see it.
struct TSummary {
    std::uint64_t Ticks = 0;  // ticks run

    // Cars that entered, the first car placed at show time included, by the
    // Kind they entered with (a car's Kind never changes while it is on the road).
    std::uint64_t Entered = 0;
    std::uint64_t EnteredThrough = 0;
    std::uint64_t EnteredTurning = 0;

    // Cars that left: through cars past the right edge, turning cars down the
    // branch road, and cars of either kind that fell back past the entry.
    std::uint64_t LeftRightEdge = 0;
    std::uint64_t LeftBranch = 0;
    std::uint64_t LeftBackwards = 0;

    std::string CarsPerHourText;            // the "car per hour" box at the end
    std::uint64_t FailedTicks = 0;          // ticks on which Simulate raised
    std::uint64_t FailedSettingsReads = 0;  // of those, the ones whose settings read failed

    double SpeedSum = 0.0;           // pixels per tick, over every occupied slot after every tick
    std::uint64_t SpeedSamples = 0;  // occupied slots summed
    double VirtualHours = 0.0;       // ticks x tick-ms, in hours

    std::vector<TDetectorSummary> Detectors;  // in command-line order

    std::uint64_t Left() const { return LeftRightEdge + LeftBranch + LeftBackwards; }
    std::uint64_t OnRoad() const { return Entered - Left(); }
    // Turning cars among those that entered, 0..1.
    double TurningShare() const;
    // The last "car per hour" figure; none when the box holds no integer.
    std::optional<std::int64_t> CarsPerHour() const;
    // Cars that left per hour of virtual time; none when no time passed.
    std::optional<double> FlowPerHour() const;
    // Mean speed in km/h of the cars on the road; none when there never was
    // one, and none when it is not finite (speeds so large that their sum
    // overflows), as JSON has no number for it.
    std::optional<double> MeanSpeedKmh() const;
};

// Counts entries and departures by comparing each tick's car table with the
// one before: a slot whose Number changed holds a new car; a slot whose car
// was on the road before the tick and is free after it, or holds another car,
// has lost that car this tick. A free slot keeps its last Pos, which tells a
// car that left forward (Pos > FieldW) from one that fell back (Pos <
// LeftEnd). A slot that already holds a new car lost its old one forward,
// since a car still below Pos 15 would have kept the entry closed.
class TSummaryCounter final : public TTickObserver {
public:
    explicit TSummaryCounter(std::uint32_t tickMs) : TickMs(tickMs) {}
    void ShowTime(const TTickView& view) override;
    void AfterTick(const TTickView& view) override;

    // The summary so far, with the "car per hour" text of boxes.
    TSummary Summary(const TBoxTexts& boxes) const;

private:
    void CountEntry(const TCar& car);

    std::uint32_t TickMs;
    TSummary Counts;
    // Of each slot after the last tick, what the departures are told by: the
    // number and kind of its car (a copy of whole slots cost more than the
    // rest of the count).
    struct TSlotKey {
        std::int32_t Number = 0;
        std::int32_t Kind = 0;
    };
    std::array<TSlotKey, CarSlots + 1> Previous{};
    std::uint16_t PreviousReadTick = 0;
};

// The summary as lines of text for a person: figures with one decimal, all
// of their digits however large, "none" where the JSON has null; followed by
// the lines of provenance (see ProvenanceText).
std::string SummaryText(const TSummary& summary, const std::string& provenance = {});

// One figure of the summary: its key and its value, a count (an integer), a
// number, a text, or null for a figure that does not exist.
struct TSummaryField {
    const char* Key;
    QJsonValue Value;
};

// The summary's figures in the order the manual lists them.
std::vector<TSummaryField> SummaryFields(const TSummary& summary);

// A detector's figures as the JSON summary has them, in this order:
// "passages", "flow_per_hour" and "mean_speed_kmh".
std::array<TSummaryField, 3> DetectorSummaryFields(const TDetectorSummary& detector);

// The summary as one JSON object on one line, with a final line break,
// written by Qt's JSON writer: keys in alphabetical order, counts as
// integers, figures as the shortest number that reads back to the same
// double, a figure that does not exist (or is not finite) as null. A
// provenance that is not empty goes in as the object "provenance".
std::string SummaryJson(const TSummary& summary, const QJsonObject& provenance = {});

// The summaries of the detectors of measurements over ticks ticks.
std::vector<TDetectorSummary> DetectorSummaries(const measure::TMeasurements& measurements, std::uint64_t ticks);

}  // namespace junction::experiment
