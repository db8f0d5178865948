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
// of its label on the form ("Min Speed"); the unit its value counts in,
// written after the number ("km/h"), and the range that sliders beside the
// boxes offer (the window's, and the page's, which web/src/sliders.ts holds
// and the test web.tables checks; a text outside it is still the model's to
// read).
struct TSettingName {
    TBox Box;
    std::string_view Option;
    std::string_view Key;
    std::string_view Label;
    std::string_view Unit;
    double SliderMin;
    double SliderMax;
    double SliderStep;
};

inline constexpr std::array<TSettingName, std::size(SettingBoxes)> SettingNames = {{
    {TBox::Edit3, "min-speed", "min_speed", "Min Speed", "km/h", 0, 100, 1},
    {TBox::Edit4, "max-speed", "max_speed", "Max Speed", "km/h", 0, 200, 1},
    {TBox::Edit5, "turn", "turn", "turn > (0-100%)", "%", 0, 100, 1},
    {TBox::Edit7, "min-interval", "min_interval", "min interval", "px", 0, 100, 1},
    {TBox::Edit8, "min-group", "min_group", "min group", "cars", 1, 20, 1},
}};

// The names of a settings box; box must be one of SettingBoxes (any other
// raises std::invalid_argument).
const TSettingName& SettingName(TBox box);
// The settings box that the option name names; none for any other text.
std::optional<TBox> BoxByOptionName(std::string_view option);
// "min-speed, max-speed, turn, min-interval or min-group", for messages.
inline constexpr std::string_view SettingOptionList = "min-speed, max-speed, turn, min-interval or min-group";

}  // namespace junction
