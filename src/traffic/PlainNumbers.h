#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace junction {

// Numbers in the C locale's plain form, for names and files rather than for
// the boxes (which Conversions.h reads): the same text on every platform.

// The shortest text that reads back to value, as std::to_chars(value) writes
// it: fixed or scientific ("1e+22"), whichever is shorter, fixed on a tie.
// Through the C library's printf where the C++ library has no floating-point
// std::to_chars (or everywhere, with JUNCTION_STRTOD_FALLBACK defined).
std::string ShortestText(double value);

// The double nearest to a text of the form [-]digits[.digits][e[+-]digits]
// as std::from_chars reads it; nothing for a text of any other form, or one
// beyond the range of a double. Through the model's TextToSetting where the
// C++ library has no floating-point std::from_chars.
std::optional<double> ReadPlainDouble(std::string_view text);

// The two ways of each, for checking them against each other:
// HasCharconvNumbers tells whether the C++ library's way is there.
std::string ShortestTextByPrintf(double value);
std::string ShortestTextByCharconv(double value);
std::optional<double> ReadPlainDoubleByConversion(std::string_view text);
std::optional<double> ReadPlainDoubleByCharconv(std::string_view text);
extern const bool HasCharconvNumbers;

}  // namespace junction
