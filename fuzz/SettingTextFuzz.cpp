// TextToSetting, the conversion of the "Min Speed", "Max Speed" and
// "turn > (0-100%)" boxes, on any text, under three decimal separators and
// both divisors. Every outcome is checked against a reading of the grammar
// written here on its own and against the C library's conversion:
// - a text outside the grammar raises exactly "'<text>' is not a valid
//   floating point value";
// - a text inside it gives the correctly rounded value divided by the
//   divisor, or "Floating point overflow" exactly when that lies beyond the
//   range of a double;
// - nothing else is ever thrown.
// TextForSeparator, from each of the separators to each other one, against
// the same reading of the grammar: a number is given a text that reads as
// the same number, a text refused under both stays as it is, and one refused
// only under the first has none.

#include "FuzzCheck.h"
#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using junction::fuzz::Fail;

// The separators of the user's regional settings that are tried: the point,
// the comma, and the Arabic decimal separator U+066B, two bytes in UTF-8.
constexpr std::string_view Separators[] = {".", ",", "\xd9\xab"};
constexpr double Divisors[] = {1.0, 20.0};

// A text of the grammar, rewritten for strtod in the "C" locale: the blanks
// dropped and the separator replaced by '.'.
struct TPlainNumber {
    std::string Text;
    bool Negative = false;
};

// The grammar as a state machine: blanks, a sign, digits with at most one
// separator among them (at least one digit), an exponent, blanks. Returns the
// plain form of an accepted text and nullopt for a refused one.
std::optional<TPlainNumber> ReadGrammar(std::string_view text, std::string_view separator)
{
    enum class TState {
        Start,          // leading blanks
        Signed,         // after the sign
        Integer,        // digits, no separator yet
        BareSeparator,  // the separator with no digit before it
        Fraction,       // after the separator, a digit seen
        ExponentMark,   // after E or e
        ExponentSign,   // after the exponent's sign
        Exponent,       // exponent digits
        Trailing,       // trailing blanks
    };
    TPlainNumber plain;
    TState state = TState::Start;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const bool digit = c >= '0' && c <= '9';
        const bool blank = c == ' ';
        const bool sign = c == '+' || c == '-';
        const bool mark = c == 'e' || c == 'E';
        const bool onSeparator = !digit && text.substr(at, separator.size()) == separator;
        std::size_t width = 1;
        switch (state) {
        case TState::Start:
            if (blank) {
            } else if (sign) {
                state = TState::Signed;
                plain.Negative = c == '-';
                plain.Text.push_back(c);
            } else if (digit) {
                state = TState::Integer;
                plain.Text.push_back(c);
            } else if (onSeparator) {
                state = TState::BareSeparator;
                plain.Text.push_back('.');
                width = separator.size();
            } else {
                return std::nullopt;
            }
            break;
        case TState::Signed:
            if (digit) {
                state = TState::Integer;
                plain.Text.push_back(c);
            } else if (onSeparator) {
                state = TState::BareSeparator;
                plain.Text.push_back('.');
                width = separator.size();
            } else {
                return std::nullopt;
            }
            break;
        case TState::Integer:
            if (digit) {
                plain.Text.push_back(c);
            } else if (onSeparator) {
                state = TState::Fraction;
                plain.Text.push_back('.');
                width = separator.size();
            } else if (mark) {
                state = TState::ExponentMark;
                plain.Text.push_back('e');
            } else if (blank) {
                state = TState::Trailing;
            } else {
                return std::nullopt;
            }
            break;
        case TState::BareSeparator:
            if (!digit)
                return std::nullopt;
            state = TState::Fraction;
            plain.Text.push_back(c);
            break;
        case TState::Fraction:
            if (digit) {
                plain.Text.push_back(c);
            } else if (mark) {
                state = TState::ExponentMark;
                plain.Text.push_back('e');
            } else if (blank) {
                state = TState::Trailing;
            } else {
                return std::nullopt;
            }
            break;
        case TState::ExponentMark:
            if (sign) {
                state = TState::ExponentSign;
                plain.Text.push_back(c);
            } else if (digit) {
                state = TState::Exponent;
                plain.Text.push_back(c);
            } else {
                return std::nullopt;
            }
            break;
        case TState::ExponentSign:
            if (!digit)
                return std::nullopt;
            state = TState::Exponent;
            plain.Text.push_back(c);
            break;
        case TState::Exponent:
            if (digit) {
                plain.Text.push_back(c);
            } else if (blank) {
                state = TState::Trailing;
            } else {
                return std::nullopt;
            }
            break;
        case TState::Trailing:
            if (!blank)
                return std::nullopt;
            break;
        }
        at += width;
    }
    switch (state) {
    case TState::Integer:
    case TState::Fraction:
    case TState::Exponent:
    case TState::Trailing: return plain;
    default: return std::nullopt;
    }
}

bool SameDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// True when a and b are equal or neighbouring doubles of the same sign.
bool WithinOneStep(double a, double b) { return SameDouble(a, b) || SameDouble(std::nextafter(a, b), b); }

std::string Describe(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void CheckAccepted(std::string_view text, const TPlainNumber& plain, double divisor, std::optional<double> result,
                   const std::string& message)
{
    // strtod and strtold read the plain form in the "C" locale, correctly
    // rounded; the long double keeps texts up to about 1e4932 finite.
    const double value = std::strtod(plain.Text.c_str(), nullptr);
    const long double wide = std::strtold(plain.Text.c_str(), nullptr);

    if (std::isfinite(value)) {
        // The double of the text, divided in double arithmetic: exact.
        const double expected = value / divisor;
        if (!result)
            Fail("a text in range is refused", text, message);
        if (!SameDouble(*result, expected))
            Fail("wrong value", text, Describe(*result) + " instead of " + Describe(expected));
        return;
    }

    // The text lies beyond the largest double. Only the divisor 20 can bring
    // it back into range; the long double quotient, rounded once more to a
    // double, may then be one step off the correctly rounded one. Within 1 %
    // of the largest double either outcome is taken.
    const long double largest = std::numeric_limits<double>::max();
    const long double wideQuotient = divisor == 20.0 ? wide / 20.0L : wide;
    const double quotient = static_cast<double>(wideQuotient);
    const bool clearlyInRange = std::fabs(wideQuotient) < 0.99L * largest;
    const bool clearlyOutOfRange = !(std::fabs(wideQuotient) < 1.01L * largest);
    if (result) {
        if (clearlyOutOfRange)
            Fail("a value beyond the double range is accepted", text, Describe(*result));
        if (!std::isfinite(*result))
            Fail("an accepted value is not finite", text, Describe(*result));
        if (std::signbit(*result) != plain.Negative)
            Fail("wrong sign", text, Describe(*result));
        if (std::isfinite(quotient) ? !WithinOneStep(*result, quotient)
                                    : std::fabs(*result) != std::numeric_limits<double>::max())
            Fail("wrong value beyond the double range", text, Describe(*result) + " instead of " + Describe(quotient));
        return;
    }
    if (message != junction::OverflowMessage)
        Fail("an overflow is reported with the wrong message", text, message);
    if (clearlyInRange)
        Fail("a value in range after the division is reported as an overflow", text, Describe(quotient));
}

void Check(std::string_view text, std::string_view separator, double divisor)
{
    std::optional<double> result;
    std::string message;
    try {
        result = junction::TextToSetting(text, separator, divisor);
    } catch (const junction::ETrafficError& error) {
        message = error.Message();
    }

    const std::optional<TPlainNumber> plain = ReadGrammar(text, separator);
    if (!plain) {
        if (result)
            Fail("a text outside the grammar is accepted", text, Describe(*result));
        if (message != "'" + std::string(text) + "' is not a valid floating point value")
            Fail("a refused text gives the wrong message", text, message);
        return;
    }
    CheckAccepted(text, *plain, divisor, result, message);
}

void CheckMoved(std::string_view text, std::string_view from, std::string_view to)
{
    const std::optional<std::string> moved = junction::TextForSeparator(text, from, to);
    const std::optional<TPlainNumber> before = ReadGrammar(text, from);
    if (before) {
        if (!moved)
            Fail("a number gets no text for the other separator", text, std::string(to));
        const std::optional<TPlainNumber> after = ReadGrammar(*moved, to);
        if (!after || after->Text != before->Text || after->Negative != before->Negative)
            Fail("the text for the other separator reads as another number", text, *moved);
        return;
    }
    if (ReadGrammar(text, to)) {
        if (moved)
            Fail("a text refused only under the first separator gets a text", text, *moved);
        return;
    }
    if (moved != std::optional<std::string>(text))
        Fail("a text refused under both separators does not stay as it is", text, moved.value_or("<none>"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : Separators)
        for (const double divisor : Divisors)
            Check(text, separator, divisor);
    for (const std::string_view from : Separators)
        for (const std::string_view to : Separators)
            if (from != to)
                CheckMoved(text, from, to);
    return 0;
}
