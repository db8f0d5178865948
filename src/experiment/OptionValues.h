#pragma once

#include "experiment/ExperimentError.h"
#include "run/TypedText.h"
#include "experiment/RunOptions.h"
#include "traffic/Boxes.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The readers of the command line's values: each turns an option's text
// into its value or raises EUsageError with the line that refuses it.
namespace junction::experiment::values {

inline constexpr std::uint64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
inline constexpr std::uint32_t Max32 = std::numeric_limits<std::uint32_t>::max();

// Decimal digits only, no sign, no blanks, within 0..max.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max);
// text in single quotes, as a refusal quotes what was typed.
std::string Quoted(std::string_view text);
// value as a number from min to max, or EUsageError "OPTION: 'VALUE' is not WHAT".
std::uint64_t Unsigned(std::string_view option, std::string_view value, std::uint64_t min, std::uint64_t max,
                       const std::string& what);
// A field's width or height.
std::int32_t FieldSize(std::string_view option, std::string_view value);
// A CSV's file: a name or "-" for standard output.
std::string CsvPath(std::string_view option, std::string_view value);
// A picture's file: a name; pictures do not go to standard output.
std::string PicturePath(std::string_view option, std::string_view value);
// "TICK:BOX=TEXT" of --set.
TSetCommand ParseSet(std::string_view value);
// "WxH" within the bounds of --spacetime-size.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseSize(std::string_view text);
// A video's file: a name ending in .gif, .mp4 or .webm.
std::string VideoPath(std::string_view option, std::string_view value);

// Runs f, turning an experiment's refusal into the command line's.
template <typename F>
void Refusing(F&& f)
{
    try {
        f();
    } catch (const experiment::EExperimentError& error) {
        throw EUsageError(error.what());
    }
}

}  // namespace junction::experiment::values
