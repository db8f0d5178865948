// SpeedText, the "red car speed" display, on any double, the infinities,
// NaNs and subnormals included: the input's first eight bytes are the
// double. The text must have one of the two forms and show the speed x 20
// rounded as documented:
//   "-?D{1,3} km/h"            below 999.5 km/h: rounded half away from zero,
//                              no leading zero, no "-0";
//   "-?D(.D D?)?E<exp> km/h"   otherwise: three significant digits rounded
//                              half away from zero, trailing zeros dropped,
//                              no '+', exponent at least 3;
// and a speed that is not finite reads "0 km/h".
// The product speed x 20 may be taken exactly or rounded to a double (the
// model may work in double precision throughout), so either reading is
// right; a product beyond the largest double is taken exactly. The expected
// digits come from printf's exact conversion of the product in long double.

#include "FuzzCheck.h"
#include "traffic/Conversions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using junction::fuzz::Fail;

constexpr std::string_view Suffix = " km/h";

// The text for a speed x 20 of kmh.
std::string Expected(long double kmh)
{
    const bool negative = std::signbit(kmh);
    const long double magnitude = std::fabs(kmh);
    std::string text;
    if (magnitude < 999.5L) {
        const long long rounded = std::llround(magnitude);
        if (negative && rounded != 0)
            text.push_back('-');
        text += std::to_string(rounded) + std::string(Suffix);
        return text;
    }
    // 120 digits after the first decide the rounding at the third digit: no
    // speed x 20 lies closer than that to a halfway point without being one.
    char digits[200];
    std::snprintf(digits, sizeof digits, "%.120Le", magnitude);
    int mantissa = (digits[0] - '0') * 100 + (digits[2] - '0') * 10 + (digits[3] - '0');
    if (digits[4] >= '5')
        ++mantissa;
    long exponent = std::strtol(std::strchr(digits, 'e') + 1, nullptr, 10);
    if (mantissa == 1000) {
        mantissa = 100;
        ++exponent;
    }
    if (negative)
        text.push_back('-');
    text.push_back(static_cast<char>('0' + mantissa / 100));
    if (mantissa % 100 != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + mantissa / 10 % 10));
        if (mantissa % 10 != 0)
            text.push_back(static_cast<char>('0' + mantissa % 10));
    }
    text += "E" + std::to_string(exponent) + std::string(Suffix);
    return text;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The shape alone, independent of the value.
bool WellFormed(std::string_view text)
{
    if (!text.ends_with(Suffix))
        return false;
    text.remove_suffix(Suffix.size());
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos) {
        if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0'))
            return false;
        for (const char c : text)
            if (!Digit(c))
                return false;
        return true;
    }
    const std::string_view mantissa = text.substr(0, e);
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.empty() || exponent[0] == '0')
        return false;
    for (const char c : exponent)
        if (!Digit(c))
            return false;
    if (std::strtol(std::string(exponent).c_str(), nullptr, 10) < 3)
        return false;
    if (mantissa.size() == 1)
        return mantissa[0] >= '1' && mantissa[0] <= '9';
    if (mantissa.size() < 3 || mantissa.size() > 4 || mantissa[1] != '.')
        return false;
    if (!(mantissa[0] >= '1' && mantissa[0] <= '9') || !Digit(mantissa[2]))
        return false;
    if (mantissa.size() == 3)
        return mantissa[2] != '0';
    return Digit(mantissa[3]) && mantissa[3] != '0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double speed = 0.0;
    std::memcpy(&speed, data, sizeof speed);

    const std::string text = junction::SpeedText(speed);
    char shown[64];
    std::snprintf(shown, sizeof shown, "speed %.17g", speed);
    if (!WellFormed(text))
        Fail("malformed speed text", text, shown);
    if (!std::isfinite(speed)) {
        if (text != "0 km/h")
            Fail("wrong text for a speed that is not finite", text, shown);
        return 0;
    }
    // A double times 20 needs 58 significant bits: exact in a long double.
    const long double exact = static_cast<long double>(speed) * 20.0L;
    const double rounded = speed * 20.0;
    const std::string expected = Expected(exact);
    const std::string alsoRight = std::isfinite(rounded) ? Expected(rounded) : expected;
    if (text != expected && text != alsoRight)
        Fail("wrong speed text", text, std::string(shown) + ", expected '" + expected + "' or '" + alsoRight + "'");
    return 0;
}
