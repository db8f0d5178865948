#include "traffic/ExactDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace junction {

namespace {

// Precision of the scientific form: every finite double has at most 767
// significant digits, so 800 digits after the first one show it unrounded.
constexpr int Precision = 800;

// "d<point>ddd...e<sign>xxx" as printed, with any decimal point of the locale:
// the digits before the 'e' in order, then the exponent after it.
TExactDecimal FromScientific(const char* begin, const char* end)
{
    TExactDecimal result;
    const char* c = begin;
    for (; c != end && *c != 'e' && *c != 'E'; ++c) {
        if (*c >= '0' && *c <= '9')
            result.Digits.push_back(*c);
    }
    bool negative = false;
    for (; c != end; ++c) {
        if (*c == '-')
            negative = true;
        if (*c >= '0' && *c <= '9')
            result.Exponent = result.Exponent * 10 + (*c - '0');
    }
    if (negative)
        result.Exponent = -result.Exponent;
    while (result.Digits.size() > 1 && result.Digits.back() == '0')
        result.Digits.pop_back();
    if (result.Digits == "0")
        result.Exponent = 0;
    return result;
}

}  // namespace

#if defined(__cpp_lib_to_chars)
const bool HasCharconvExactDecimal = true;

TExactDecimal ExactDecimalByCharconv(double value)
{
    char buffer[Precision + 32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, Precision);
    return FromScientific(buffer, written.ptr);
}
#else
const bool HasCharconvExactDecimal = false;

TExactDecimal ExactDecimalByCharconv(double value) { return ExactDecimalByPrintf(value); }
#endif

// Both glibc's and musl's printf (and MinGW's, in its C99 mode) print the
// exact decimal expansion of a double for any precision. The locale's decimal
// point, whatever it is, is skipped.
TExactDecimal ExactDecimalByPrintf(double value)
{
    char buffer[Precision + 64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", Precision, std::fabs(value));
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        std::abort();  // cannot happen for a finite double
    return FromScientific(buffer, buffer + length);
}

TExactDecimal ExactDecimal(double value)
{
#if defined(__cpp_lib_to_chars) && !defined(JUNCTION_STRTOD_FALLBACK)
    return ExactDecimalByCharconv(value);
#else
    return ExactDecimalByPrintf(value);
#endif
}

}  // namespace junction
