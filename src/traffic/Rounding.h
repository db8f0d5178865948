#pragma once

#include <cstdint>

namespace junction {

// A double rounded to the nearest integer, a half going to the even
// neighbour, then wrapped to 32 bits as the model's integer fields are (the
// low 32 bits of the 64-bit integer). Independent of the floating-point
// rounding mode. A value outside the 64-bit range, an infinity and NaN give 0.
//
// Inline, since every car's move rounds, and without floor, which is a call
// where SSE4.1 is not assumed. The conversion to an integer truncates in every
// rounding mode, and the fraction is exact: from 2^52 on every double is an
// integer and the fraction is 0; below, the truncated value converts back
// exactly and lies within a factor of two of value (or is 0), so value minus
// it is exact (Sterbenz). The comparisons with one half therefore see the
// true fraction.
inline std::int32_t RoundToInt32(double value)
{
    constexpr double TwoTo63 = 9223372036854775808.0;
    // False for NaN too.
    if (!(value >= -TwoTo63 && value < TwoTo63))
        return 0;
    auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    const bool odd = (whole & 1) != 0;
    if (fraction > 0.5 || (fraction == 0.5 && odd))
        ++whole;
    else if (fraction < -0.5 || (fraction == -0.5 && odd))
        --whole;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

}  // namespace junction
