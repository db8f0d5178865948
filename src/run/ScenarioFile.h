#pragma once

#include "run/RunDescription.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace junction {

// The most a scenario file may hold, bytes: 1 MiB, far more than any
// scenario needs; a larger file (or an endless one, /dev/zero) is refused
// after reading one byte more.
inline constexpr std::size_t MaxScenarioBytes = 1024 * 1024;

// Reads the run description of a scenario file's JSON text; name is the
// file's name in messages. Raises EDescriptionError with one line:
// "NAME: line L, column C: ..." for text that is not JSON, else
// "NAME: KEY: what is wrong" (for example
// "x.json: turn: 'abc' is not a valid floating point value." or
// "x.json: set[2].tick: 0 is not a tick number (1 or more)"), and
// "NAME: line L: KEY is given twice (first on line M)" for a key that an
// object holds twice. The texts are converted with the file's decimal
// separator, and a JSON number given for a box's text is its shortest
// decimal text written with that separator.
TRunDescription ParseScenario(std::string_view json, const std::string& name);

// Reads a scenario file; a file that cannot be read, or holds more than
// MaxScenarioBytes, raises EDescriptionError naming it and the reason.
TRunDescription ReadScenarioFile(const std::string& path);

// The description as an indented JSON document (four spaces a level, keys
// in order, a line break at the end) that ParseScenario reads back to the
// same description; parts that the description does not set are left out.
std::string ScenarioJson(const TRunDescription& description);

}  // namespace junction
