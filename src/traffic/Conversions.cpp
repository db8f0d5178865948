#include "traffic/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

#if !defined(__cpp_lib_to_chars) || defined(JUNCTION_STRTOD_FALLBACK)
#define JUNCTION_USE_STRTOD 1
// The fallback of ReadNormalised.
#include <cerrno>
#include <cstdlib>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#if defined(_WIN32)
// Windows' C library names its locale objects _locale_t.
#define JUNCTION_C_LOCALE() _create_locale(LC_ALL, "C")
#define JUNCTION_STRTOD_L _strtod_l
using JunctionLocale = _locale_t;
#else
#define JUNCTION_C_LOCALE() newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))
#define JUNCTION_STRTOD_L strtod_l
using JunctionLocale = locale_t;
#endif
#endif

#include "traffic/ExactDecimal.h"
#include "traffic/TrafficError.h"

namespace junction {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A decimal number read from a text: (-1)^Negative x 0.d1d2d3... x 10^(Exponent + 1),
// that is, Digits[0] stands for Digits[0] x 10^Exponent. Digits holds the
// significant digits without leading or trailing zeros; it is empty for zero.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
    // Where the text's decimal separator starts; npos for a text without one.
    std::size_t SeparatorAt = std::string_view::npos;

    // The same number: what the conversion makes of it depends on nothing else.
    bool SameNumber(const TDecimal& other) const
    {
        return Negative == other.Negative && Digits == other.Digits && Exponent == other.Exponent;
    }
};

// Exponents in the text beyond this size are held at it. Any value whose
// first digit stands this far from the point is far outside the range of a
// double, so the cap changes no result and keeps the arithmetic in range.
constexpr std::int64_t ExponentCap = 1'000'000'000'000;

// Reads the decimal forms accepted by TextToSetting; nullopt for any other text.
std::optional<TDecimal> ReadDecimal(std::string_view text, std::string_view separator)
{
    TDecimal number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        number.Negative = text[i] == '-';
        ++i;
    }

    // Digits and at most one separator. Leading zeros are skipped; the
    // position of the first significant digit fixes the exponent.
    std::int64_t digitCount = 0;      // digits seen, leading zeros included
    std::int64_t integerDigits = -1;  // digits before the separator, once it is seen
    std::int64_t firstSignificant = -1;
    for (;;) {
        if (i < n && IsDigit(text[i])) {
            if (text[i] != '0' && firstSignificant < 0)
                firstSignificant = digitCount;
            if (firstSignificant >= 0)
                number.Digits.push_back(text[i]);
            ++digitCount;
            ++i;
        } else if (integerDigits < 0 && !separator.empty() && text.substr(i, separator.size()) == separator) {
            integerDigits = digitCount;
            number.SeparatorAt = i;
            i += separator.size();
        } else {
            break;
        }
    }
    if (digitCount == 0)
        return std::nullopt;
    if (integerDigits < 0)
        integerDigits = digitCount;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n || !IsDigit(text[i]))
            return std::nullopt;
        while (i < n && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), ExponentCap);
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    while (!number.Digits.empty() && number.Digits.back() == '0')
        number.Digits.pop_back();
    if (!number.Digits.empty()) {
        // The digit counts are bounded by the text's length, far below the cap.
        number.Exponent = integerDigits - 1 - firstSignificant + exponent;
    }
    return number;
}

struct TParsed {
    double Value = 0.0;
    bool Overflow = false;
};

// Reads a text of the form "-d.ddde<exp>" to the correctly rounded double,
// whatever the locale. std::from_chars does this where the standard library
// has its floating-point form; elsewhere (older libc++) the C library's
// strtod does it in the "C" locale (JUNCTION_STRTOD_FALLBACK selects this
// path anywhere, so that it is tested), reporting a result of infinity or zero
// as out of range just as from_chars does.
std::from_chars_result ReadNormalised(const std::string& text, double& value)
{
#if !defined(JUNCTION_USE_STRTOD)
    return std::from_chars(text.data(), text.data() + text.size(), value);
#else
    static const JunctionLocale classic = JUNCTION_C_LOCALE();
    char* end = nullptr;
    errno = 0;
    const double read = JUNCTION_STRTOD_L(text.c_str(), &end, classic);
    const char* stop = end;
    if (errno == ERANGE && (std::isinf(read) || read == 0.0))
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
#endif
}

// Significant digits kept for the conversion. Every value halfway between two
// neighbouring doubles has at most 768 significant digits, so cutting the
// digits after the 800th and putting a nonzero digit in their place leaves
// the correctly rounded result unchanged.
constexpr std::size_t KeptDigits = 800;

// The number correctly rounded to a double. Overflow is set when it rounds
// beyond the largest double; a value too small for a subnormal gives a zero
// of the number's sign.
TParsed ToDouble(bool negative, std::string_view digits, std::int64_t exponent)
{
    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty())
        return {zero, false};
    // Beyond these bounds the value is at least 1e401 or below 1e-399.
    if (exponent > 400)
        return {0.0, true};
    if (exponent < -400)
        return {zero, false};

    // A plain "-d.ddde<exp>" that std::from_chars reads independently of the locale.
    std::string normal;
    normal.reserve(KeptDigits + 16);
    if (negative)
        normal.push_back('-');
    normal.push_back(digits[0]);
    normal.push_back('.');
    const std::size_t kept = std::min(digits.size(), KeptDigits);
    normal.append(digits.substr(1, kept - 1));
    if (digits.size() > KeptDigits)
        normal.push_back('1');  // digits has no trailing zeros
    normal.push_back('e');
    char exponentText[8];
    const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent);
    normal.append(exponentText, written.ptr);

    double value = 0.0;
    const auto [end, error] = ReadNormalised(normal, value);
    if (error == std::errc::result_out_of_range) {
        // Reported for a result of infinity or of zero; the argument leaves value as it was.
        if (exponent > 0)
            return {0.0, true};
        return {zero, false};
    }
    if (error != std::errc() || end != normal.data() + normal.size()) {
        // Cannot happen for the text built above; treated as an overflow of the
        // conversion rather than as a bad text, whose message names the user's text.
        return {0.0, true};
    }
    return {value, false};
}

// The digits multiplied by 5 exactly, with the exponent of the product's first digit.
TDecimal TimesFive(const TDecimal& number)
{
    TDecimal product;
    product.Negative = number.Negative;
    product.Digits.resize(number.Digits.size() + 1);
    int carry = 0;
    for (std::size_t k = number.Digits.size(); k-- > 0;) {
        const int d = (number.Digits[k] - '0') * 5 + carry;
        product.Digits[k + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    product.Digits[0] = static_cast<char>('0' + carry);
    product.Exponent = number.Exponent + 1;
    if (carry == 0) {
        product.Digits.erase(0, 1);
        product.Exponent = number.Exponent;
    }
    while (!product.Digits.empty() && product.Digits.back() == '0')
        product.Digits.pop_back();
    return product;
}

[[noreturn]] void ThrowOverflow() { throw ETrafficError(OverflowMessage); }

[[noreturn]] void ThrowNotFloat(std::string_view text)
{
    throw ETrafficError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text)
{
    throw ETrafficError("'" + std::string(text) + "' is not a valid integer value");
}

void AppendInt(std::string& text, long long value)
{
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, written.ptr);
}

}  // namespace

double TextToSetting(std::string_view text, std::string_view decimalSeparator, double divisor)
{
    const std::optional<TDecimal> number = ReadDecimal(text, decimalSeparator);
    if (!number)
        ThrowNotFloat(text);

    const TParsed parsed = ToDouble(number->Negative, number->Digits, number->Exponent);
    double result = 0.0;
    if (!parsed.Overflow) {
        // The speed boxes divide the converted double by 20 in double arithmetic.
        result = parsed.Value / divisor;
    } else if (divisor == 20.0) {
        // A text beyond the largest double may still fit after the division:
        // x / 20 = 5x / 100, with 5x formed exactly on the digits, so the
        // quotient is correctly rounded.
        const TDecimal times5 = TimesFive(*number);
        const TParsed quotient = ToDouble(times5.Negative, times5.Digits, times5.Exponent - 2);
        if (quotient.Overflow)
            ThrowOverflow();
        result = quotient.Value;
    } else {
        ThrowOverflow();
    }
    if (!std::isfinite(result))
        ThrowOverflow();
    return result;
}

std::optional<std::string> TextForSeparator(std::string_view text, std::string_view from, std::string_view to)
{
    const std::optional<TDecimal> number = ReadDecimal(text, from);
    if (!number) {
        // Refused with from: the message names the text, so only the text
        // itself fails alike, and only when to refuses it too.
        if (ReadDecimal(text, to))
            return std::nullopt;
        return std::string(text);
    }
    std::string moved(text);
    if (number->SeparatorAt != std::string_view::npos)
        moved.replace(number->SeparatorAt, from.size(), to);
    const std::optional<TDecimal> again = ReadDecimal(moved, to);
    if (!again || !again->SameNumber(*number))
        return std::nullopt;
    return moved;
}

std::int32_t TextToInt32(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    bool negative = false;
    if (!hex && i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n)
        ThrowNotInteger(text);

    // The magnitude, held at Limit + 1 once it passes Limit.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const std::uint64_t base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = hex ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            ThrowNotInteger(text);
        magnitude = std::min(magnitude * base + static_cast<std::uint64_t>(digit), limit + 1);
    }
    if (magnitude > limit)
        ThrowNotInteger(text);
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string Int32ToText(std::int32_t value)
{
    std::string text;
    AppendInt(text, value);
    return text;
}

std::string SpeedText(double speed)
{
    static constexpr std::string_view Suffix = " km/h";
    std::string text;
    text.reserve(16);
    if (!std::isfinite(speed)) {
        // Never produced by the model; shown as a standing car rather than as garbage.
        text.append("0");
        text.append(Suffix);
        return text;
    }

    const double kmh = speed * 20.0;
    const bool negative = std::signbit(kmh);
    const double magnitude = std::fabs(kmh);

    if (magnitude < 999.5) {
        // Fewer than four integer digits after rounding: the value rounded to an
        // integer, half away from zero. Below 1000 the fraction is exact.
        double whole = std::floor(magnitude);
        if (magnitude - whole >= 0.5)
            whole += 1.0;
        const int rounded = static_cast<int>(whole);
        if (negative && rounded != 0)
            text.push_back('-');
        AppendInt(text, rounded);
        text.append(Suffix);
        return text;
    }

    // Exponent form with three significant digits. The rounding looks at the
    // exact decimal expansion (ExactDecimal). A speed so large that speed x 20
    // is beyond the largest double takes its digits from speed / 5 and two more
    // powers of ten.
    double source = magnitude;
    long long extraExponent = 0;
    if (std::isinf(magnitude)) {
        source = std::fabs(speed) / 5.0;
        extraExponent = 2;
    }
    const TExactDecimal exact = ExactDecimal(source);
    // The first four significant digits, with zeros after the last one.
    const auto digitAt = [&exact](std::size_t k) { return k < exact.Digits.size() ? exact.Digits[k] - '0' : 0; };
    long long exponent = exact.Exponent;
    int digits = digitAt(0) * 100 + digitAt(1) * 10 + digitAt(2);
    if (digitAt(3) >= 5)
        ++digits;
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }

    if (negative)
        text.push_back('-');
    text.push_back(static_cast<char>('0' + digits / 100));
    const int rest = digits % 100;
    if (rest != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + rest / 10));
        if (rest % 10 != 0)
            text.push_back(static_cast<char>('0' + rest % 10));
    }
    text.push_back('E');
    AppendInt(text, exponent + extraExponent);
    text.append(Suffix);
    return text;
}

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text.push_back('.');
    return text;
}

}  // namespace junction
