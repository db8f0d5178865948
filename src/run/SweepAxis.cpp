#include "run/SweepAxis.h"

#include "run/DescriptionError.h"
#include "run/SettingTexts.h"
#include "traffic/PlainNumbers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <optional>

namespace junction {

namespace {

// A decimal number as an integer count of 10^-Decimals.
struct TDecimal {
    bool Negative = false;
    std::string Digits;  // integer and fraction digits, without the point
    std::size_t Decimals = 0;
};

// Enough digits for every scaled value to stay an exact 64-bit integer.
constexpr std::size_t MaxDigits = 17;

std::optional<TDecimal> ParseDecimal(std::string_view text)
{
    TDecimal number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.Negative = true;
        ++i;
    }
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number.Digits += c;
            digit = true;
            if (point)
                ++number.Decimals;
        } else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return number;
}

// The decimal scaled to 10^-decimals (decimals >= its own), or none when it
// has too many digits.
std::optional<std::int64_t> Scaled(const TDecimal& number, std::size_t decimals)
{
    std::string digits = number.Digits + std::string(decimals - number.Decimals, '0');
    const auto first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    if (digits.size() > MaxDigits)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return number.Negative ? -value : value;
}

// value x 10^-decimals as plain decimal text without trailing zeros.
std::string DecimalText(std::int64_t value, std::size_t decimals)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return negative && value != 0 ? "-" + text : text;
}

// Appended piece by piece: GCC 12 at -O3 takes a literal + a temporary
// string for an overlapping copy (a false -Wrestrict, its bug 105329).
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted.append(text).append("'");
    return quoted;
}

[[noreturn]] void Refuse(const TMessageArg& what, TMessageKind kind, std::vector<TMessageArg> args)
{
    throw EDescriptionError(At(what, Message(kind, std::move(args))));
}

}  // namespace

TSweepAxis MakeSweepAxis(std::size_t setting, std::string_view from, std::string_view to, std::string_view step,
                         const TMessageArg& what)
{
    const std::pair<const char*, std::string_view> parts[] = {{"FROM", from}, {"TO", to}, {"STEP", step}};
    TDecimal numbers[3];
    std::size_t decimals = 0;
    for (int i = 0; i < 3; ++i) {
        const auto number = ParseDecimal(parts[i].second);
        if (!number)
            Refuse(what, TMessageKind::SweepNotDecimal, {parts[i].first, Quoted(parts[i].second)});
        numbers[i] = *number;
        decimals = std::max(decimals, number->Decimals);
    }
    std::int64_t scaled[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = Scaled(numbers[i], decimals);
        if (!value)
            Refuse(what, TMessageKind::SweepTooManyDigits, {parts[i].first, Quoted(parts[i].second), std::to_string(MaxDigits)});
        scaled[i] = *value;
    }
    const auto [first, last, increment] = scaled;
    if (increment <= 0)
        Refuse(what, TMessageKind::SweepStepNotAbove0, {Quoted(step)});
    if (first > last)
        Refuse(what, TMessageKind::SweepFromAboveTo, {Quoted(from), Quoted(to)});
    // Both lie within 10^17, so the difference cannot overflow.
    const auto count = static_cast<std::uint64_t>((last - first) / increment) + 1;
    if (count > MaxSweepValues)
        Refuse(what, TMessageKind::SweepTooManyValues, {std::to_string(count), std::to_string(MaxSweepValues)});

    TSweepAxis axis{setting, std::string(from), std::string(to), std::string(step), {}};
    axis.Values.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
        axis.Values.push_back(DecimalText(first + static_cast<std::int64_t>(i) * increment, decimals));
    return axis;
}

TSweepAxis ParseSweep(std::string_view text)
{
    const auto equals = text.find('=');
    const auto colon1 = equals == std::string_view::npos ? equals : text.find(':', equals + 1);
    const auto colon2 = colon1 == std::string_view::npos ? colon1 : text.find(':', colon1 + 1);
    if (colon2 == std::string_view::npos || text.find(':', colon2 + 1) != std::string_view::npos)
        throw EDescriptionError("--sweep: " + Quoted(text) + " is not of the form BOX=FROM:TO:STEP");
    const std::string_view name = text.substr(0, equals);
    const auto setting = SettingByOptionName(name);
    if (!setting)
        throw EDescriptionError("--sweep: " + Quoted(name) + " is not a box (" + SettingOptionNames() + ")");
    return MakeSweepAxis(*setting, text.substr(equals + 1, colon1 - equals - 1),
                         text.substr(colon1 + 1, colon2 - colon1 - 1), text.substr(colon2 + 1),
                         "--sweep " + std::string(name));
}

std::string ShortestDecimal(double value)
{
    if (value == 0.0)
        return "0";
    // The shortest text, fixed or in exponent form; the exponent form written
    // out: a large number (a whole one, as every double of that size is) in
    // all its digits, a small one with its zeros after the point.
    const std::string shortest = ShortestText(value);
    const std::size_t e = shortest.find('e');
    if (e == std::string::npos)
        return shortest;
    const int power = std::stoi(shortest.substr(e + 1));
    if (power > 0) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    const bool negative = shortest.front() == '-';
    std::string digits = shortest.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return (negative ? "-0." : "0.") + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
}

}  // namespace junction
