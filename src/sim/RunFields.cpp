/*
 * Builds the keyed figures of a run's row and reads a detector's key back into place and figure.
 * ParseDetectorKey() peels off the prefix, the road and the figure's suffix, turns the rest into a
 * number, then rebuilds the key and accepts only an exact match. Writing and reading both take the
 * figure keys from DetectorSummaryFields(), so the two stay in step.
 */
#include "RunFields.h"

#include <charconv>

namespace junction::sim {

namespace {

constexpr std::string_view KeyPrefix = "detector_";
constexpr std::string_view Minus = "minus";

std::string_view RoadKey(measure::TRoad road) { return road == measure::TRoad::Main ? "main" : "branch"; }

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// D of a stem read back: "minus" for '-', then digits, then 'p' and digits
// for the fraction; nothing for any other text.
std::optional<double> StemNumber(std::string_view text)
{
    std::string number;
    if (text.starts_with(Minus)) {
        number += '-';
        text.remove_prefix(Minus.size());
    }
    const std::size_t point = text.find('p');
    // Each side of the 'p' needs a digit, so "p5", "5p" and "1p2p3" are refused. Without a 'p',
    // substr takes the whole text.
    if (!IsDigits(text.substr(0, point)) || (point != std::string_view::npos && !IsDigits(text.substr(point + 1))))
        return std::nullopt;
    number += text;
    if (point != std::string_view::npos)
        number[number.size() - text.size() + point] = '.';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string DetectorKeyStem(const measure::TDetectorPlace& place)
{
    // -0 is the place of 0.
    const double at = place.At == 0.0 ? 0.0 : place.At;
    // Fixed notation holds every digit of a double: at most 309 before the
    // point, and some 330 after it for the smallest.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, at, std::chars_format::fixed);
    std::string stem = std::string(KeyPrefix) + std::string(RoadKey(place.Road)) + '_';
    for (const char* c = buffer; ec == std::errc() && c != end; ++c) {
        if (*c == '-')
            stem += Minus;
        else if (*c == '.')
            stem += 'p';
        else
            stem += *c;
    }
    return stem;
}

std::vector<TRunField> RunFields(const TSummary& summary, const std::vector<measure::TDetectorPlace>& places)
{
    std::vector<TRunField> fields;
    for (const TSummaryField& field : SummaryFields(summary))
        fields.push_back({field.Key, field.Value});
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string stem = DetectorKeyStem(places[i]);
        for (const TSummaryField& field : DetectorSummaryFields(summary.Detectors[i]))
            fields.push_back({stem + '_' + field.Key, field.Value});
    }
    return fields;
}

std::optional<TDetectorKey> ParseDetectorKey(const std::string_view whole)
{
    std::string_view key = whole;
    if (!key.starts_with(KeyPrefix))
        return std::nullopt;
    key.remove_prefix(KeyPrefix.size());
    TDetectorKey parsed;
    bool road = false;
    for (const measure::TRoad candidate : {measure::TRoad::Main, measure::TRoad::Branch}) {
        const std::string prefix = std::string(RoadKey(candidate)) + '_';
        // The loop goes on after a match, so "detector_main_branch_4_passages" is taken as branch
        // at 4; the comparison with the rebuilt key then refuses it.
        if (key.starts_with(prefix)) {
            parsed.Place.Road = candidate;
            key.remove_prefix(prefix.size());
            road = true;
        }
    }
    if (!road)
        return std::nullopt;
    // The empty summary serves only to list the figures' keys; its values are not read.
    for (const TSummaryField& field : DetectorSummaryFields(TDetectorSummary())) {
        const std::string suffix = std::string("_") + field.Key;
        if (!key.ends_with(suffix))
            continue;
        // ends_with has shown that key is at least as long as suffix, so the subtraction cannot
        // wrap. "400_passages" leaves "400".
        const auto at = StemNumber(key.substr(0, key.size() - suffix.size()));
        if (!at)
            return std::nullopt;
        parsed.Place.At = *at;
        parsed.Figure = field.Key;
        // Only the stem's own form of D ("400", not "0400" or "400p0").
        if (DetectorKeyStem(parsed.Place) + suffix != whole)
            return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

}  // namespace junction::sim
