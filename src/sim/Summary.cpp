/*
 * Counts what the cars of a run do and turns the counts into a text table or a JSON object. The
 * counter is shown states, not events: it keeps the cars of the tick before and reads entries and
 * departures off the difference, so ShowTime must come first and AfterTick must follow in the
 * order of the ticks. Summary then adds the figures known only at the end. The rates are worked
 * out from the counts when asked for, and both writers work from such a finished TSummary.
 */
#include "Summary.h"

#include "Conversions.h"
#include "TrafficError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace junction::sim {

namespace {

// Pixels per tick to km/h.
constexpr double KmhPerSpeed = 20.0;
constexpr double MsPerHour = 3600.0 * 1000.0;
// Settings are read on every fifth tick counted while slot 1 is occupied.
constexpr int ReadPeriod = 5;

// JSON has no infinity or NaN, so those become null. to_chars gives the shortest digits that read
// back to the same double, at most 24 characters, so they fit the buffer.
std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

template <typename T>
std::string JsonNumber(const std::optional<T>& value)
{
    if (!value)
        return "null";
    if constexpr (std::is_floating_point_v<T>)
        return JsonNumber(*value);
    else
        return std::to_string(*value);
}

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

// Between 0 and 1: 3 turning cars of 12 entered give 0.25. With no entries it is 0, where flow and
// mean speed would be empty instead.
double TSummary::TurningShare() const
{
    return Entered == 0 ? 0.0 : static_cast<double>(EnteredTurning) / static_cast<double>(Entered);
}

// Converts only a text that is an integer from end to end: "1200" gives 1200, while an empty text,
// "12.5" or "1200 " gives nothing, since ptr must reach the end.
std::optional<std::int64_t> TSummary::CarsPerHour() const
{
    std::int64_t value = 0;
    const char* end = CarsPerHourText.data() + CarsPerHourText.size();
    const auto [ptr, ec] = std::from_chars(CarsPerHourText.data(), end, value);
    if (CarsPerHourText.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> TSummary::FlowPerHour() const
{
    if (VirtualHours <= 0.0)
        return std::nullopt;
    return static_cast<double>(Left()) / VirtualHours;
}

// SpeedSum has one sample per occupied slot and tick, so a car weighs in by the ticks it spends on
// the road. A mean of 2.5 pixels per tick gives 2.5 * 20 = 50 km/h.
std::optional<double> TSummary::MeanSpeedKmh() const
{
    if (SpeedSamples == 0)
        return std::nullopt;
    return SpeedSum / static_cast<double>(SpeedSamples) * KmhPerSpeed;
}

void TSummaryCounter::CountEntry(const TCar& car)
{
    ++Counts.Entered;
    if (car.Kind == KindTurning)
        ++Counts.EnteredTurning;
    else
        ++Counts.EnteredThrough;
}

// Takes the state at show time as the baseline. A car already there is counted here, because
// AfterTick will find its number unchanged and not count it as an entry.
void TSummaryCounter::ShowTime(const TTickView& view)
{
    Previous = view.State.Cars;
    PreviousReadTick = view.State.ReadTick;
    for (int slot = 1; slot <= CarSlots; ++slot)
        if (Previous[static_cast<std::size_t>(slot)].Kind > KindFree)
            CountEntry(Previous[static_cast<std::size_t>(slot)]);
}

void TSummaryCounter::AfterTick(const TTickView& view)
{
    const TTrafficState& state = view.State;
    Counts.Ticks = view.Tick;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& before = Previous[static_cast<std::size_t>(slot)];
        const TCar& after = state.Cars[static_cast<std::size_t>(slot)];
        // A slot can be freed and filled again within one tick; the changed number is what shows
        // it, and such a tick counts one departure and one entry.
        const bool newCar = after.Number != before.Number;
        if (before.Kind > KindFree && (after.Kind <= KindFree || newCar)) {
            // Once a new car has the slot, the old one's position is gone, so a backwards
            // departure is recognised only while the number is unchanged; otherwise the old car's
            // kind decides.
            const bool backwards = !newCar && after.Pos < -10.0;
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
            Counts.SpeedSum += after.Speed;
            ++Counts.SpeedSamples;
        }
    }
    Previous = state.Cars;

    if (view.Failed) {
        ++Counts.FailedTicks;
        // A read was due when the counter moved to a multiple of five; the
        // flow estimate's zero interval fails after a read that went well.
        const bool readDue = state.ReadTick != PreviousReadTick && state.ReadTick % ReadPeriod == 0;
        // ReadTick going from 4 to 5 makes a read due, staying at 5 does not. A zero-divide error
        // on such a tick counts as a failed tick alone.
        if (readDue && view.Error != ErrorBoxText(ZeroDivideMessage))
            ++Counts.FailedSettingsReads;
    }
    // Updated after the test above, which needs the old value, and on failed ticks as well.
    PreviousReadTick = state.ReadTick;
}

TSummary TSummaryCounter::Summary(const TBoxTexts& boxes) const
{
    TSummary summary = Counts;
    summary.CarsPerHourText = boxes[TBox::Edit9];
    // 36000 ticks of 100 ms are 3600000 ms, which is 1 hour.
    summary.VirtualHours = static_cast<double>(summary.Ticks) * static_cast<double>(TickMs) / MsPerHour;
    return summary;
}

std::string SummaryText(const TSummary& s)
{
    const auto optional = [](const std::optional<double>& value, const char* unit) {
        return value ? Fixed(*value, 1) + unit : std::string("none");
    };
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        text += label;
        // Values line up after 28 characters: the 10 of "ticks run:" get 18 spaces. A label of 28
        // or more still gets one.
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
    return text;
}

std::string SummaryJson(const TSummary& s)
{
    std::string json = "{";
    const auto field = [&json](const char* key, const std::string& value) {
        // More than the opening brace means a field is already there, so a comma is due. value
        // must be valid JSON already, as it goes in without quotes or escapes.
        if (json.size() > 1)
            json += ',';
        json += '"';
        json += key;
        json += "\":";
        json += value;
    };
    field("ticks", std::to_string(s.Ticks));
    field("cars_entered", std::to_string(s.Entered));
    field("cars_entered_through", std::to_string(s.EnteredThrough));
    field("cars_entered_turning", std::to_string(s.EnteredTurning));
    field("turning_share", JsonNumber(s.TurningShare()));
    field("cars_left", std::to_string(s.Left()));
    field("cars_left_right_edge", std::to_string(s.LeftRightEdge));
    field("cars_left_branch", std::to_string(s.LeftBranch));
    field("cars_left_backwards", std::to_string(s.LeftBackwards));
    field("cars_on_road", std::to_string(s.OnRoad()));
    field("cars_per_hour_text", JsonString(s.CarsPerHourText));
    field("cars_per_hour", JsonNumber(s.CarsPerHour()));
    field("flow_per_hour", JsonNumber(s.FlowPerHour()));
    field("mean_speed_kmh", JsonNumber(s.MeanSpeedKmh()));
    field("failed_settings_reads", std::to_string(s.FailedSettingsReads));
    field("failed_ticks", std::to_string(s.FailedTicks));
    json += "}\n";
    return json;
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        default:
            if (byte < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
                json += buffer;
            }
            else
                json += c;
        }
    }
    json += '"';
    return json;
}

}  // namespace junction::sim
