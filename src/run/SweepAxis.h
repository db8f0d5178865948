#pragma once

#include "run/Message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace junction {

// One swept setting: the values its box takes, in order, as the texts typed
// into the box.
struct TSweepAxis {
    std::size_t Setting = 0;          // index into SettingBoxes
    std::string From, To, Step;       // as given
    std::vector<std::string> Values;  // From, From + Step, ... up to and including To when it is hit

    bool operator==(const TSweepAxis&) const = default;
};

// Most values one axis may have.
inline constexpr std::size_t MaxSweepValues = 100000;

// The axis of FROM, TO and STEP: plain decimal numbers (an optional '-',
// digits, an optional '.' and digits; no exponent), STEP above 0 and FROM not
// above TO. The values are computed exactly in decimal, so 0:1:0.1 gives 0,
// 0.1, ..., 1, each written as the shortest plain decimal text (no exponent,
// no trailing zeros: "0", "10", "12.5"). Raises EDescriptionError with a
// message at what (e.g. "--sweep turn") that names the bad part. The values
// are not checked against the box; see SettingTextError.
TSweepAxis MakeSweepAxis(std::size_t setting, std::string_view from, std::string_view to, std::string_view step,
                         const TMessageArg& what);

// "BOX=FROM:TO:STEP", BOX as the command line names a box ("turn").
// Raises EDescriptionError starting "--sweep".
TSweepAxis ParseSweep(std::string_view text);

// The shortest decimal text without an exponent that reads back as value
// ("0", "12.5", "1000000", "0.1"); "-0" is written as "0". value must be finite.
std::string ShortestDecimal(double value);

}  // namespace junction
