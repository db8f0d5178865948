#pragma once

#include "traffic/Rounding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace junction {

// Text conversions of the settings boxes and of the figures the model shows.
// Refused texts raise ETrafficError with the message the error box shows.

// Decimal text to double. Accepts: optional blanks, an optional '+' or '-',
// decimal digits (at least one) with at most one decimalSeparator among them,
// an optional exponent ('E' or 'e', an optional sign, at least one digit) and
// optional blanks; nothing else. A blank is a space. Anything else raises
// "'<text>' is not a valid floating point value". The value is the correctly
// rounded double of the text, divided by divisor (1 or 20) in double
// arithmetic. A text beyond the range of a double is still accepted with the
// divisor 20 when its exact quotient fits; it is then correctly rounded. A
// value that lies beyond the range of a double after the division raises
// "Floating point overflow"; underflow quietly gives 0 or a subnormal, with
// the sign of the text.
double TextToSetting(std::string_view text, std::string_view decimalSeparator, double divisor);

// The text that TextToSetting reads with the separator to exactly as it reads
// text with the separator from: the same value, or the same failure with the
// same message. A text of the accepted form gets to in place of its from, so
// that its sign, digits and exponent stay the same; a text that from refuses
// stays as it is when to refuses it too. Nothing when no text does it: a text
// that from refuses and to accepts ("1.5" from "," to "."), or a to that
// cannot stand where from stood.
std::optional<std::string> TextForSeparator(std::string_view text, std::string_view from, std::string_view to);

// Decimal or hexadecimal text to a 32-bit signed integer. Accepts optional
// leading blanks followed either by an optional sign and decimal digits, or by
// a hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing after it, not
// even a blank. A value outside -2^31 .. 2^31 - 1 is refused. Anything refused
// raises "'<text>' is not a valid integer value".
std::int32_t TextToInt32(std::string_view text);

// An integer in decimal: digits with a leading '-' for a negative value.
std::string Int32ToText(std::int32_t value);

// The red car's speed as the "red car speed" box shows it: speed x 20 in km/h
// with no decimals and at most three significant digits, rounded half away
// from zero, then " km/h". A value with more than three integer digits after
// rounding is shown as d[.dd]E<exp> with trailing zeros removed and no '+'.
// Examples: 5.0 -> "100 km/h", 2.125 -> "43 km/h", 61.7 -> "1.23E3 km/h".
// A value that rounds to zero reads "0 km/h", without a sign; so does a speed
// that is not finite.
std::string SpeedText(double speed);

// The error box's text for a failure message: a full stop is added when the
// message's last character sorts after '.'.
std::string ErrorBoxText(std::string_view message);

}  // namespace junction
