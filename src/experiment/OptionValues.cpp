#include "experiment/OptionValues.h"

#include "run/DecimalSeparator.h"
#include "experiment/ExperimentError.h"
#include "run/ScenarioFile.h"
#include "experiment/Seeds.h"
#include "run/SettingTexts.h"
#include "run/SettingNames.h"
#include "experiment/OutputCollisions.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "video/VideoFormat.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

namespace junction::experiment::values {

// Decimal digits only, no sign, no blanks, within 0..max.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value > max)
        return std::nullopt;
    return value;
}

// Appended piece by piece: GCC 12 at -O3 takes a literal + a temporary
// string for an overlapping copy (a false -Wrestrict, its bug 105329).
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted.append(text).append("'");
    return quoted;
}

// value as a number from min to max, or EUsageError "OPTION: 'VALUE' is not WHAT".
std::uint64_t Unsigned(std::string_view option, std::string_view value, std::uint64_t min, std::uint64_t max,
                       const std::string& what)
{
    const auto number = ParseUnsigned(value, max);
    if (!number || *number < min)
        throw EUsageError(std::string(option) + ": " + Quoted(value) + " is not " + what);
    return *number;
}

std::int32_t FieldSize(std::string_view option, std::string_view value)
{
    return static_cast<std::int32_t>(
        Unsigned(option, value, MinFieldSize, MaxFieldSize,
                 "a size from " + std::to_string(MinFieldSize) + " to " + std::to_string(MaxFieldSize)));
}

// A CSV's file: a name or "-" for standard output.
std::string CsvPath(std::string_view option, std::string_view value)
{
    if (value.empty())
        throw EUsageError(std::string(option) + " needs a file name or '-'");
    return std::string(value);
}

// A picture's file: a name; pictures do not go to standard output.
std::string PicturePath(std::string_view option, std::string_view value)
{
    if (value.empty() || value == "-")
        throw EUsageError(std::string(option) + " needs a file name (pictures do not go to standard output)");
    return std::string(value);
}

TSetCommand ParseSet(std::string_view value)
{
    const auto colon = value.find(':');
    const auto equals = colon == std::string_view::npos ? std::string_view::npos : value.find('=', colon + 1);
    if (colon == std::string_view::npos || equals == std::string_view::npos)
        throw EUsageError("--set: " + Quoted(value) + " is not of the form TICK:BOX=TEXT");
    const std::string_view tickText = value.substr(0, colon);
    const std::string_view boxName = value.substr(colon + 1, equals - colon - 1);
    const auto tick = ParseUnsigned(tickText, MaxTicks);
    if (!tick || *tick == 0)
        throw EUsageError("--set: tick " + Quoted(tickText) + " is not a tick number (1 or more)");
    const auto box = BoxByOptionName(boxName);
    if (!box)
        throw EUsageError("--set: " + Quoted(boxName) + " is not a box (" + std::string(SettingOptionList) + ")");
    return TSetCommand{*tick, *box, std::string(value.substr(equals + 1))};
}

// "WxH" within the bounds of --spacetime-size.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseSize(std::string_view text)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseUnsigned(text.substr(0, x), MaxSpaceTimeSize);
    const auto height = ParseUnsigned(text.substr(x + 1), MaxSpaceTimeSize);
    if (!width || !height || *width < MinSpaceTimeWidth || *height < MinSpaceTimeHeight)
        return std::nullopt;
    return std::pair{static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height)};
}

// A video's file: a name ending in .gif, .mp4 or .webm.
std::string VideoPath(std::string_view option, std::string_view value)
{
    std::string path = PicturePath(option, value);
    if (!video::FormatOfPath(path))
        throw EUsageError(std::string(option) + ": '" + path + "' is not a .gif, .mp4 or .webm file");
    return path;
}

}  // namespace junction::experiment::values
