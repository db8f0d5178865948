/*
 * Turns the state seen after each tick into totals of a run, and those totals into text or JSON.
 * The counter keeps each slot's car number and kind from the previous look and infers entries and
 * departures from what changed, so ShowTime has to set that baseline before the first AfterTick.
 * Summary then copies the counts and adds the shown text and the virtual time, from which the
 * rates are derived on demand. SummaryJson takes its keys from the field lists, while SummaryText
 * spells out its own lines, so a new figure has to be added to both.
 */
#include "experiment/RunSummary.h"

#include "measure/Units.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "traffic/TrafficError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace junction::experiment {

namespace {

constexpr double MsPerHour = 3600.0 * 1000.0;

// A figure that may not exist, as a JSON number or null.
template <typename T>
QJsonValue JsonFigure(const std::optional<T>& value)
{
    if (!value)
        return QJsonValue(QJsonValue::Null);
    // Integers go through qint64 because std::int64_t may be long where qint64 is long long, which
    // would leave the choice of QJsonValue constructor ambiguous.
    if constexpr (std::is_floating_point_v<T>)
        return QJsonValue(*value);
    else
        return QJsonValue(static_cast<qint64>(*value));
}

// A count as a JSON integer; no count of a run comes near 2^63.
QJsonValue JsonCount(std::uint64_t value) { return QJsonValue(static_cast<qint64>(value)); }

// value in fixed-point notation with the given decimals, every digit of it:
// the largest double has 309 digits before the point. A value that is not
// finite never reaches here (the figures give none instead).
std::string Fixed(double value, int decimals)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "none";
    // to_chars writes no terminating zero, so the end it returns sets the length.
    return std::string(buffer, end);
}

// A figure that is not finite is no figure: JSON has no number for it.
std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// With no cars the share is 0 rather than absent, so it is always a number. 3 turning cars out of
// 12 give 0.25, which SummaryText prints as 25.0 %.
double TSummary::TurningShare() const
{
    return Entered == 0 ? 0.0 : static_cast<double>(EnteredTurning) / static_cast<double>(Entered);
}

std::optional<std::int64_t> TSummary::CarsPerHour() const
{
    std::int64_t value = 0;
    const char* end = CarsPerHourText.data() + CarsPerHourText.size();
    const auto [ptr, ec] = std::from_chars(CarsPerHourText.data(), end, value);
    // The whole text must be one integer that fits: "720" gives 720, while an empty text, "7.5" or
    // "720 " gives none, because ptr then stops short of the end or ec is set.
    if (CarsPerHourText.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> TSummary::FlowPerHour() const
{
    // No ticks, or ticks of zero length, make zero hours and so no flow. 20 cars leaving in 1/60
    // hour give 1200 per hour.
    if (VirtualHours <= 0.0)
        return std::nullopt;
    return Finite(static_cast<double>(Left()) / VirtualHours);
}

std::optional<double> TSummary::MeanSpeedKmh() const
{
    if (SpeedSamples == 0)
        return std::nullopt;
    // The mean is over car-ticks, not over cars: one car at speed 2 for 10 ticks and another at 4
    // for 5 ticks give 40 / 15, about 2.67 pixels a tick, before the conversion.
    return Finite(SpeedSum / static_cast<double>(SpeedSamples) * KmhPerPixelTick);
}

// Callers pass only cars from occupied slots; a kind other than KindTurning counts as through, so
// the two parts add up to Entered.
void TSummaryCounter::CountEntry(const TCar& car)
{
    ++Counts.Entered;
    if (car.Kind == KindTurning)
        ++Counts.EnteredTurning;
    else
        ++Counts.EnteredThrough;
}

// Records the slots as they stand before the first tick and counts the cars already there as
// entered. AfterTick then sees their numbers unchanged and does not count them again.
void TSummaryCounter::ShowTime(const TTickView& view)
{
    for (int slot = 0; slot <= CarSlots; ++slot) {
        const TCar& car = view.State.Cars[static_cast<std::size_t>(slot)];
        Previous[static_cast<std::size_t>(slot)] = {car.Number, car.Kind};
    }
    PreviousReadTick = view.State.ReadTick;
    for (int slot = 1; slot <= CarSlots; ++slot)
        if (view.State.Cars[static_cast<std::size_t>(slot)].Kind > KindFree)
            CountEntry(view.State.Cars[static_cast<std::size_t>(slot)]);
}

void TSummaryCounter::AfterTick(const TTickView& view)
{
    const TTrafficState& state = view.State;
    Counts.Ticks = view.Tick;
    // Summed in a local, in slot order as before: the sum stays in a register
    // instead of going through memory, which a car's Speed might share as
    // far as the compiler knows.
    double speedSum = Counts.SpeedSum;
    std::uint64_t speedSamples = Counts.SpeedSamples;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        TSlotKey& before = Previous[static_cast<std::size_t>(slot)];
        const TCar& after = state.Cars[static_cast<std::size_t>(slot)];
        // A changed number reveals a slot emptied and refilled within one tick: if it held car 7
        // and now holds car 12, one departure and one entry are counted.
        const bool newCar = after.Number != before.Number;
        if (before.Kind > KindFree && (after.Kind <= KindFree || newCar)) {
            // Pos belongs to the departed car only while the number is unchanged; in a reused slot
            // it is the new car's and says nothing about where the old one left.
            const bool backwards = !newCar && after.Pos < LeftEnd;
            if (backwards)
                ++Counts.LeftBackwards;
            else if (before.Kind == KindTurning)
                ++Counts.LeftBranch;
            else
                ++Counts.LeftRightEdge;
        }
        if (newCar && after.Kind > KindFree)
            CountEntry(after);
        if (after.Kind > KindFree) {
            speedSum += after.Speed;
            ++speedSamples;
        }
        // Must follow the comparisons above, because before refers to the stored entry itself.
        before = {after.Number, after.Kind};
    }
    Counts.SpeedSum = speedSum;
    Counts.SpeedSamples = speedSamples;

    if (view.Failed) {
        ++Counts.FailedTicks;
        // A read was due when the counter moved to a multiple of the read
        // period; the flow estimate's zero interval fails after a read that
        // went well.
        const bool readDue = state.ReadTick != PreviousReadTick && state.ReadTick % ReadEvery == 0;
        if (readDue && view.Error != ErrorBoxText(ZeroDivideMessage))
            ++Counts.FailedSettingsReads;
    }
    // Updated on ticks that succeed too; otherwise a later failure would be compared with an old
    // reading and could pass for a due read.
    PreviousReadTick = state.ReadTick;
}

// Works on a copy, so the counter can go on counting afterwards. Detectors is not filled here;
// DetectorSummaries makes that list.
TSummary TSummaryCounter::Summary(const TBoxTexts& boxes) const
{
    TSummary summary = Counts;
    summary.CarsPerHourText = boxes[TBox::Edit9];
    // Both factors become double before multiplying, so a long run cannot wrap an integer. 1200
    // ticks of 50 ms are 60000 ms, or 1/60 hour.
    summary.VirtualHours = static_cast<double>(summary.Ticks) * static_cast<double>(TickMs) / MsPerHour;
    return summary;
}

std::string SummaryText(const TSummary& s, const std::string& provenance)
{
    const auto optional = [](const std::optional<double>& value, const char* unit) {
        return value ? Fixed(*value, 1) + unit : std::string("none");
    };
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        text += label;
        // Values start at column 28: "ticks run:" has 10 characters and gets 18 spaces. The size
        // test keeps the unsigned subtraction from wrapping on a long detector name, which gets a
        // single space.
        text.append(label.size() < 28 ? 28 - label.size() : 1, ' ');
        text += value;
        text += '\n';
    };
    line("ticks run:", std::to_string(s.Ticks));
    line("cars entered:", std::to_string(s.Entered) + " (the first car, placed at show time, included)");
    line("  through:", std::to_string(s.EnteredThrough));
    line("  turning:", std::to_string(s.EnteredTurning) + " (" + Fixed(s.TurningShare() * 100.0, 1) + " %)");
    line("cars left:", std::to_string(s.Left()));
    line("  at the right edge:", std::to_string(s.LeftRightEdge));
    line("  by the branch road:", std::to_string(s.LeftBranch));
    line("  backwards at the entry:", std::to_string(s.LeftBackwards));
    line("cars on the road:", std::to_string(s.OnRoad()));
    line("car per hour (last shown):", s.CarsPerHourText);
    line("flow:", optional(s.FlowPerHour(), " cars leaving per hour of virtual time"));
    line("mean speed:", optional(s.MeanSpeedKmh(), " km/h"));
    line("failed settings reads:", std::to_string(s.FailedSettingsReads));
    line("failed ticks:", std::to_string(s.FailedTicks));
    for (const TDetectorSummary& detector : s.Detectors) {
        line("detector " + detector.Name + ":", std::to_string(detector.Passages) + " passages, "
                                                    + optional(detector.FlowPerHour, " per hour") + ", mean speed "
                                                    + optional(detector.MeanSpeedKmh, " km/h"));
    }
    return text + provenance;
}

// The keys are what readers of the output look up, flow_per_hour being also the default of
// TRunOptions::Metric. The order here does not reach SummaryJson's output, since QJsonObject sorts
// its keys.
std::vector<TSummaryField> SummaryFields(const TSummary& s)
{
    return {
        {"ticks", JsonCount(s.Ticks)},
        {"cars_entered", JsonCount(s.Entered)},
        {"cars_entered_through", JsonCount(s.EnteredThrough)},
        {"cars_entered_turning", JsonCount(s.EnteredTurning)},
        {"turning_share", s.TurningShare()},
        {"cars_left", JsonCount(s.Left())},
        {"cars_left_right_edge", JsonCount(s.LeftRightEdge)},
        {"cars_left_branch", JsonCount(s.LeftBranch)},
        {"cars_left_backwards", JsonCount(s.LeftBackwards)},
        {"cars_on_road", JsonCount(s.OnRoad())},
        {"cars_per_hour_text", QString::fromStdString(s.CarsPerHourText)},
        {"cars_per_hour", JsonFigure(s.CarsPerHour())},
        {"flow_per_hour", JsonFigure(s.FlowPerHour())},
        {"mean_speed_kmh", JsonFigure(s.MeanSpeedKmh())},
        {"failed_settings_reads", JsonCount(s.FailedSettingsReads)},
        {"failed_ticks", JsonCount(s.FailedTicks)},
    };
}

// Two keys repeat those of the whole run; they do not clash because SummaryJson puts each detector
// in an object of its own.
std::array<TSummaryField, 3> DetectorSummaryFields(const TDetectorSummary& detector)
{
    return {{
        {"passages", JsonCount(detector.Passages)},
        {"flow_per_hour", JsonFigure(detector.FlowPerHour)},
        {"mean_speed_kmh", JsonFigure(detector.MeanSpeedKmh)},
    }};
}

std::string SummaryJson(const TSummary& s, const QJsonObject& provenance)
{
    QJsonObject json;
    for (const TSummaryField& field : SummaryFields(s))
        json.insert(QLatin1String(field.Key), field.Value);
    if (!s.Detectors.empty()) {
        QJsonArray detectors;
        for (const TDetectorSummary& detector : s.Detectors) {
            QJsonObject entry;
            entry.insert("detector", QString::fromStdString(detector.Name));
            for (const TSummaryField& field : DetectorSummaryFields(detector))
                entry.insert(QLatin1String(field.Key), field.Value);
            detectors.append(entry);
        }
        json.insert("detectors", detectors);
    }
    if (!provenance.isEmpty())
        json.insert("provenance", provenance);
    // Compact output holds no line breaks, so each summary is exactly one line.
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

std::vector<TDetectorSummary> DetectorSummaries(const measure::TMeasurements& measurements, std::uint64_t ticks)
{
    std::vector<TDetectorSummary> summaries;
    for (std::size_t i = 0; i < measurements.DetectorCount(); ++i) {
        const measure::TDetectorLog& log = measurements.Log(i);
        TDetectorSummary summary{measurements.DetectorName(i), log.Passed(), std::nullopt, log.MeanSpeedKmh()};
        // Without ticks the flow stays absent instead of dividing by zero; a detector nobody
        // passed in a run with ticks has a flow of 0.
        if (ticks > 0)
            summary.FlowPerHour = static_cast<double>(log.Passed()) / measure::Hours(static_cast<double>(ticks));
        summaries.push_back(summary);
    }
    return summaries;
}

}  // namespace junction::experiment
