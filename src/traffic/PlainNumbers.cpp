#include "traffic/PlainNumbers.h"

#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace junction {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text has the plain form: [-]digits[.digits][e[+-]digits].
bool PlainForm(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-')
        ++i;
    bool digits = false;
    while (i < n && IsDigit(text[i])) {
        digits = true;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            digits = true;
            ++i;
        }
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == n || !IsDigit(text[i]))
            return false;
        while (i < n && IsDigit(text[i]))
            ++i;
    }
    return i == n;
}

}  // namespace

#if defined(__cpp_lib_to_chars)
const bool HasCharconvNumbers = true;

std::string ShortestTextByCharconv(double value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::optional<double> ReadPlainDoubleByCharconv(std::string_view text)
{
    if (!PlainForm(text))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
#else
const bool HasCharconvNumbers = false;

std::string ShortestTextByCharconv(double value) { return ShortestTextByPrintf(value); }
std::optional<double> ReadPlainDoubleByCharconv(std::string_view text) { return ReadPlainDoubleByConversion(text); }
#endif

std::optional<double> ReadPlainDoubleByConversion(std::string_view text)
{
    if (!PlainForm(text))
        return std::nullopt;
    // The model's own decimal reading, which is correctly rounded and the
    // same everywhere; as from_chars, a result of infinity is refused, and so
    // is a zero from a text with a digit other than 0 before its exponent.
    double value = 0.0;
    try {
        value = TextToSetting(text, ".", 1.0);
    } catch (const ETrafficError&) {
        return std::nullopt;
    }
    if (value == 0.0) {
        for (const char c : text.substr(0, text.find_first_of("eE")))
            if (c >= '1' && c <= '9')
                return std::nullopt;
    }
    return value;
}

std::string ShortestTextByPrintf(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // The fewest significant digits that read back to value, then the digits
    // and their exponent laid out as to_chars lays them out.
    char buffer[48];
    int precision = 1;
    for (; precision < 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (const auto back = ReadPlainDoubleByConversion(buffer); back && *back == value)
            break;
        // A locale's decimal comma is not the plain form: take the C's.
        for (char* c = buffer; *c != '\0'; ++c)
            if (*c == ',')
                *c = '.';
        if (const auto back = ReadPlainDoubleByConversion(buffer); back && *back == value)
            break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    std::string digits;
    const char* c = buffer;
    const bool negative = *c == '-';
    for (; *c != '\0' && *c != 'e'; ++c)
        if (IsDigit(*c))
            digits.push_back(*c);
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    // Appended piece by piece: GCC 12 at -O3 takes "." + a temporary string
    // for an overlapping copy (a false -Wrestrict, its bug 105329).
    if (n > 1)
        scientific.append(".").append(digits, 1);
    // At least two digits of exponent, with its sign.
    const int magnitude = std::abs(exponent);
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        scientific += '0';
    scientific += std::to_string(magnitude);

    std::string fixed;
    if (exponent >= 0) {
        if (n <= exponent + 1)
            fixed = digits + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
        else
            fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
                    + digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (fixed.size() > scientific.size())
        return (negative ? "-" : "") + scientific;
    if (n < exponent + 1) {
        // An integer beyond the shortest digits: to_chars writes its exact
        // digits rather than zeros, as printf does.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    return (negative ? "-" : "") + fixed;
}

std::string ShortestText(double value)
{
#if defined(__cpp_lib_to_chars) && !defined(JUNCTION_STRTOD_FALLBACK)
    return ShortestTextByCharconv(value);
#else
    return ShortestTextByPrintf(value);
#endif
}

std::optional<double> ReadPlainDouble(std::string_view text)
{
#if defined(__cpp_lib_to_chars) && !defined(JUNCTION_STRTOD_FALLBACK)
    return ReadPlainDoubleByCharconv(text);
#else
    return ReadPlainDoubleByConversion(text);
#endif
}

}  // namespace junction
