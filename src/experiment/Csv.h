#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace junction::experiment {

// Comma-separated values as RFC 4180 has them, with "\n" line endings.

// text as a field: in double quotes, inner quotes doubled, when always is
// set or when it holds a comma, a double quote or a line break; else as it is.
std::string CsvField(std::string_view text, bool always = false);

// One field read back, and whether it was quoted.
struct TCsvField {
    std::string Text;
    bool Quoted = false;
};

// One record and the line it starts on, counted from 1.
struct TCsvRecord {
    std::size_t Line = 0;
    std::vector<TCsvField> Fields;
};

// The records of a file's text; a final line break is optional, "\r\n" is
// read as "\n" and a quoted field may hold line breaks. Returns false, with
// the line where it went wrong in errorLine, on a quote inside an unquoted
// field, text after a closing quote or a quote left open.
bool ParseCsv(std::string_view text, std::vector<TCsvRecord>& records, std::size_t& errorLine);

}  // namespace junction::experiment
