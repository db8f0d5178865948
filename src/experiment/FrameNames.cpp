/*
 * Turns ticks into frame file names and back. Both directions take the number's width from Digits,
 * so a name is recognised only under a last tick that gives the width it was written with.
 */
#include "experiment/FrameNames.h"

#include <algorithm>
#include <charconv>

namespace junction::experiment {

namespace {

constexpr std::string_view Prefix = "frame-";
constexpr std::string_view Suffix = ".png";

std::size_t Digits(std::uint64_t lastTick) { return std::max<std::size_t>(6, std::to_string(lastTick).size()); }

}  // namespace

std::string FrameFileName(std::uint64_t tick, std::uint64_t lastTick)
{
    std::string number = std::to_string(tick);
    const std::size_t digits = Digits(lastTick);
    if (number.size() < digits)
        number.insert(0, digits - number.size(), '0');
    return std::string(Prefix) + number + std::string(Suffix);
}

std::optional<std::uint64_t> FrameOfName(std::string_view name, std::uint64_t every, std::uint64_t lastTick)
{
    if (!name.starts_with(Prefix) || !name.ends_with(Suffix))
        return std::nullopt;
    // The prefix ends in "-" and the suffix starts with ".", so the two cannot overlap and the
    // length cannot wrap below zero.
    const std::string_view number = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    if (number.size() != Digits(lastTick))
        return std::nullopt;
    std::uint64_t tick = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), tick);
    // from_chars stops at the first non-digit, hence the test of end. With every 5 and lastTick
    // 20, "000010" gives 10, while "000012" and "000025" give nothing.
    if (ec != std::errc() || end != number.data() + number.size() || tick == 0 || tick > lastTick
        || tick % std::max<std::uint64_t>(1, every) != 0)
        return std::nullopt;
    return tick;
}

}  // namespace junction::experiment
