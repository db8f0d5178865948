#pragma once

#include "Boxes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace junction {

// The five settings boxes in the order in which a settings read converts
// them: "Min Speed", "Max Speed", "turn > (0-100%)", "min interval",
// "min group".
inline constexpr std::array<TBox, 5> SettingBoxes{TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8};

// Whether box is one of SettingBoxes.
bool IsSettingBox(TBox box);

// The failure message that a settings read raises for text in box, with the
// very conversion the read uses (speeds as doubles divided by 20, the turn
// share as a double, the interval and the group as 32-bit integers), or
// nothing when the text converts. box is one of SettingBoxes.
std::optional<std::string> SettingFailure(TBox box, std::string_view text, std::string_view decimalSeparator);

// The box whose text a settings read that failed with message stopped at:
// the first of SettingBoxes, in boxes as they are now, whose text fails, when
// it fails with that message. Nothing when the failure did not come from a
// settings read (a zero flow interval, say).
std::optional<TBox> FailedSettingBox(const TBoxes& boxes, std::string_view message);

}  // namespace junction
