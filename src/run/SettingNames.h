#pragma once

#include "traffic/Settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace junction {

// How the program names each of the five settings boxes, in the order of
// SettingBoxes: the command lines' option ("min-speed"), the key of a
// column, a JSON object or a provenance line ("min_speed"), and the caption
// of its label on the form ("Min Speed").
struct TSettingName {
    TBox Box;
    std::string_view Option;
    std::string_view Key;
    std::string_view Label;
};

inline constexpr std::array<TSettingName, std::size(SettingBoxes)> SettingNames = {{
    {TBox::Edit3, "min-speed", "min_speed", "Min Speed"},
    {TBox::Edit4, "max-speed", "max_speed", "Max Speed"},
    {TBox::Edit5, "turn", "turn", "turn > (0-100%)"},
    {TBox::Edit7, "min-interval", "min_interval", "min interval"},
    {TBox::Edit8, "min-group", "min_group", "min group"},
}};

// The names of a settings box; box must be one of SettingBoxes (any other
// raises std::invalid_argument).
const TSettingName& SettingName(TBox box);
// The settings box that the option name names; none for any other text.
std::optional<TBox> BoxByOptionName(std::string_view option);
// "min-speed, max-speed, turn, min-interval or min-group", for messages.
inline constexpr std::string_view SettingOptionList = "min-speed, max-speed, turn, min-interval or min-group";

}  // namespace junction
