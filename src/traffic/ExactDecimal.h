#pragma once

#include <cstdint>
#include <string>

namespace junction {

// A finite double in decimal scientific form, exactly: Digits holds the
// significant digits of its complete decimal expansion (a double has at most
// 767), and the value is 0.d1d2d3... x 10^(Exponent + 1), that is Digits[0]
// stands for Digits[0] x 10^Exponent. Zero (of either sign) is "0" with
// exponent 0. The sign is not part of it.
struct TExactDecimal {
    std::string Digits;
    std::int64_t Exponent = 0;
};

// The exact decimal form of |value| for a finite value, written through the
// C++ library's std::to_chars where it has the floating-point form with a
// precision, and through the C library's printf elsewhere (or everywhere, with
// JUNCTION_STRTOD_FALLBACK defined), with the same result.
TExactDecimal ExactDecimal(double value);

// The two ways ExactDecimal has, each on its own, so that they can be checked
// against each other. ExactDecimalByPrintf is available everywhere; the other
// one only where HasCharconvExactDecimal is true.
TExactDecimal ExactDecimalByPrintf(double value);
TExactDecimal ExactDecimalByCharconv(double value);
extern const bool HasCharconvExactDecimal;

}  // namespace junction
