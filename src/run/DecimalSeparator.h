#pragma once

#include <string>
#include <string_view>

namespace junction {

// The decimal separator of a run's box texts, as a scenario file or
// junction-sim's command line gives it.

// The separator that the model reads where none is given.
inline constexpr std::string_view PlainSeparator = ".";

// Whether separator (UTF-8) can be the decimal separator of the settings'
// texts: exactly one character of Unicode's "other punctuation" ('.', ',',
// U+066B ARABIC DECIMAL SEPARATOR, ...), which is what locales use. Everything
// else that the conversion would read in a number's place is refused: a digit
// or a blank (read as such before the separator is looked for), '+' and '-'
// (the sign), a letter ('e' and 'E' start the exponent), and an empty or a
// longer text.
bool IsDecimalSeparator(std::string_view separator);

// What a refused separator is not, for messages: "'X' is not " + this.
inline constexpr std::string_view DecimalSeparatorRule = "one punctuation character such as '.' or ','";

// A plain decimal text with '.' as its point ("12.5", a sweep's value or a
// JSON number's shortest text) as typed with separator: "12,5".
std::string WithSeparator(std::string_view plain, std::string_view separator);

}  // namespace junction
