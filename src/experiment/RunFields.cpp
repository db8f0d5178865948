/*
 * Flattens a run's summary into keyed figures, and reads a detector's key back into place and
 * figure. RunFields joins a detector's stem and a figure's key with '_'; ParseDetectorKey takes
 * the road off the front and the figure off the end, and StemNumber reads what is left. Both
 * directions use DetectorKeyStem and DetectorSummaryFields, so a change there reaches writer and
 * reader alike.
 */
#include "experiment/RunFields.h"

#include "measure/DetectorKeyStem.h"

#include <charconv>

namespace junction::experiment {

namespace {

bool IsDigits(std::string_view text)
{
    // The search finds no wrong character in an empty text either, so emptiness needs its own
    // test.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// D of a stem read back: "minus" for '-', then digits, then 'p' and digits
// for the fraction; nothing for any other text.
std::optional<double> StemNumber(std::string_view text)
{
    std::string number;
    if (text.starts_with(measure::DetectorKeyMinus)) {
        number += '-';
        text.remove_prefix(measure::DetectorKeyMinus.size());
    }
    const std::size_t point = text.find('p');
    // Checking digits first keeps out forms that from_chars would accept, such as "1e5" or "inf".
    // "12p" fails too, as its fraction is empty.
    if (!IsDigits(text.substr(0, point)) || (point != std::string_view::npos && !IsDigits(text.substr(point + 1))))
        return std::nullopt;
    number += text;
    // The offset allows for a leading '-': "minus12p5" gives "-12p5", and 5 - 4 + 2 = 3 is the
    // index of 'p', so the result is "-12.5".
    if (point != std::string_view::npos)
        number[number.size() - text.size() + point] = '.';
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<TRunField> RunFields(const TSummary& summary, const std::vector<measure::TDetectorPlace>& places)
{
    std::vector<TRunField> fields;
    for (const TSummaryField& field : SummaryFields(summary))
        fields.push_back({field.Key, field.Value});
    // Indexes summary.Detectors by place, so it must have at least as many entries as places.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string stem = measure::DetectorKeyStem(places[i]);
        for (const TSummaryField& field : DetectorSummaryFields(summary.Detectors[i]))
            fields.push_back({stem + '_' + field.Key, field.Value});
    }
    return fields;
}

std::optional<TDetectorKey> ParseDetectorKey(const std::string_view whole)
{
    std::string_view key = whole;
    if (!key.starts_with(measure::DetectorKeyPrefix))
        return std::nullopt;
    key.remove_prefix(measure::DetectorKeyPrefix.size());
    TDetectorKey parsed;
    bool road = false;
    for (const measure::TRoad candidate : {measure::TRoad::Main, measure::TRoad::Branch}) {
        const std::string prefix = std::string(measure::DetectorRoadKey(candidate)) + '_';
        if (key.starts_with(prefix)) {
            parsed.Place.Road = candidate;
            key.remove_prefix(prefix.size());
            road = true;
        }
    }
    if (!road)
        return std::nullopt;
    // The default summary serves only to list the figures' keys; its values are not used.
    for (const TSummaryField& field : DetectorSummaryFields(TDetectorSummary())) {
        const std::string suffix = std::string("_") + field.Key;
        if (!key.ends_with(suffix))
            continue;
        // With "400_passages" left and the suffix "_passages", StemNumber gets "400".
        const auto at = StemNumber(key.substr(0, key.size() - suffix.size()));
        if (!at)
            return std::nullopt;
        parsed.Place.At = *at;
        parsed.Figure = field.Key;
        // Only the stem's own form of D ("400", not "0400" or "400p0").
        if (measure::DetectorKeyStem(parsed.Place) + suffix != whole)
            return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

}  // namespace junction::experiment
