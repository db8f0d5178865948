#pragma once

#include "traffic/Boxes.h"
#include "traffic/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace junction {

// Settings are read on every ReadEvery-th tick counted while slot 1 is
// occupied (TTrafficState::ReadTick), first when the count reaches ReadEvery.
inline constexpr unsigned ReadEvery = 5;

// A car whose Pos falls below LeftEnd has left the road backwards at the entry.
inline constexpr double LeftEnd = -10.0;

// The settings boxes, in the order a settings read converts them.
inline constexpr TBox SettingBoxes[] = {TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8};

// What a settings read makes of one box's text: a double for Edit3 and Edit4
// (pixels per tick, the typed km/h divided by KmhPerPixelTick) and for Edit5
// (per cent as typed), a 32-bit integer for Edit7 and Edit8.
using TSettingValue = std::variant<double, std::int32_t>;

// The outcome of converting one box's text: the value, or the message the
// read raises (before the error box adds its full stop).
struct TSettingCheck {
    std::optional<TSettingValue> Value;
    std::string Message;  // empty when Value holds the result
};

// Converts text exactly as a settings read converts the text of box, with the
// given decimal separator. box must be one of SettingBoxes; any other box
// raises std::invalid_argument.
TSettingCheck CheckSetting(TBox box, std::string_view text, std::string_view decimalSeparator);

// The text that a settings read of box converts with the separator to
// exactly as it converts text with the separator from (the same value or the
// same message), or nothing when there is none. The integer boxes read no
// separator and keep their texts; the others as TextForSeparator. box must be
// one of SettingBoxes; any other box raises std::invalid_argument.
std::optional<std::string> SettingTextForSeparator(TBox box, std::string_view text, std::string_view from,
                                                   std::string_view to);

}  // namespace junction
