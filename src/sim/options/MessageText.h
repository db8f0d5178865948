#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace junction::sim {

// text made safe for one line on a terminal: every control character is
// written as an escape, so that no typed text can move the cursor, clear the
// screen or split the line. ESC becomes \e, line feed \n, carriage return \r,
// tab \t, any other C0 control and DEL \xHH, and a C1 control (U+0080 ..
// U+009F, in UTF-8) \u00HH. Everything else, other UTF-8 and backslashes
// included, stays as it is.
std::string Printable(std::string_view text);

// Writes "junction-sim: TEXT" and a line feed to err, TEXT made Printable.
void Message(std::FILE* err, std::string_view text);

}  // namespace junction::sim
