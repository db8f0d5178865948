#pragma once

#include "traffic/Boxes.h"
#include "traffic/Settings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Marks a text of the settings' table for Qt Linguist: lupdate reads it as
// QT_TRANSLATE_NOOP (-tr-function-alias, see src/app/CMakeLists.txt), and the
// window translates it in the context SettingTextContext. Outside a window
// it is the text as it is.
#define JUNCTION_SETTING_TEXT(context, text) text

namespace junction {

// The context of the settings' texts in the window's catalogues
// (translations/window_<lang>.ts).
inline constexpr const char* SettingTextContext = "TSettingNames";

// Everything the program says about each of the five settings boxes, in the
// order of SettingBoxes: the command lines' option ("min-speed"), the key of
// a column, a JSON object, a scenario file or a provenance line
// ("min_speed"), the Python module's keyword ("min_speed"), the caption of
// its label on the form ("Min Speed", which the window's companions show in
// the user's language), the name a screen reader gives its box (the form's
// in English, as the form's labels; its slider's in the user's language), the
// tooltip of its box on the form (the form's own text, English in every
// language), the form's default text, the unit its value counts in, written
// after the number ("km/h"), and the range that sliders beside the boxes offer
// (the window's, and the page's, which web/src/sliders.ts holds and the test
// web.tables checks; a text outside it is still the model's to read).
struct TSettingName {
    TBox Box;
    std::string_view Option;
    std::string_view Key;
    std::string_view Keyword;
    std::string_view Label;
    std::string_view AccessibleName;
    std::string_view ToolTip;
    std::string_view Default;
    std::string_view Unit;
    double SliderMin;
    double SliderMax;
    double SliderStep;
};

inline constexpr std::array<TSettingName, std::size(SettingBoxes)> SettingNames = {{
    {
        .Box = TBox::Edit3,
        .Option = "min-speed",
        .Key = "min_speed",
        .Keyword = "min_speed",
        .Label = JUNCTION_SETTING_TEXT("TSettingNames", "Min Speed"),
        .AccessibleName = JUNCTION_SETTING_TEXT("TSettingNames", "Min Speed"),
        .ToolTip = "In km/h. Only turning cars use it, as they brake before the junction: from halfway to the "
                   "junction on, a turning car faster than Min Speed plus a margin that shrinks from 100 km/h to 0 "
                   "at the junction is slowed to a speed that falls from 104 km/h to 4 km/h.",
        .Default = DefaultText(TBox::Edit3),
        .Unit = "km/h",
        .SliderMin = 0,
        .SliderMax = 100,
        .SliderStep = 1,
    },
    {
        .Box = TBox::Edit4,
        .Option = "max-speed",
        .Key = "max_speed",
        .Keyword = "max_speed",
        .Label = JUNCTION_SETTING_TEXT("TSettingNames", "Max Speed"),
        .AccessibleName = JUNCTION_SETTING_TEXT("TSettingNames", "Max Speed"),
        .ToolTip = "In km/h: the speed with which every car enters. It is no limit: a car with no earlier car "
                   "within min interval speeds up by 1 km/h a step while it is slower than 100 km/h, and a car "
                   "that followed a turning car gains 20 km/h when that car turns off, so cars can drive faster "
                   "than Max Speed.",
        .Default = DefaultText(TBox::Edit4),
        .Unit = "km/h",
        .SliderMin = 0,
        .SliderMax = 200,
        .SliderStep = 1,
    },
    {
        .Box = TBox::Edit5,
        .Option = "turn",
        .Key = "turn",
        .Keyword = "turn",
        .Label = JUNCTION_SETTING_TEXT("TSettingNames", "turn > (0-100%)"),
        .AccessibleName = JUNCTION_SETTING_TEXT("TSettingNames", "turn > (0-100%)"),
        .ToolTip = "Starts groups of turning cars. Each entering car draws a whole number from 0 to min group "
                   "\u00d7 1000; a draw below turn \u00d7 10 starts a group: this car and the next min group "
                   "\u2212 1 cars turn. So the share of turning cars is not turn %: about 15 % with turn 15 and "
                   "min group 3, about 70 % with turn 100 and min group 3.",
        .Default = DefaultText(TBox::Edit5),
        .Unit = "%",
        .SliderMin = 0,
        .SliderMax = 100,
        .SliderStep = 1,
    },
    {
        .Box = TBox::Edit7,
        .Option = "min-interval",
        .Key = "min_interval",
        .Keyword = "min_interval",
        .Label = JUNCTION_SETTING_TEXT("TSettingNames", "min interval"),
        .AccessibleName = JUNCTION_SETTING_TEXT("TSettingNames", "min interval"),
        .ToolTip = "In pixels (1 pixel is about 0.28 m): the gap below which a car takes the speed of the earlier "
                   "car ahead of it exactly, widened by how much faster it is. A car also speeds up freely only "
                   "while no earlier car is within this distance.",
        .Default = DefaultText(TBox::Edit7),
        .Unit = "px",
        .SliderMin = 0,
        .SliderMax = 100,
        .SliderStep = 1,
    },
    {
        .Box = TBox::Edit8,
        .Option = "min-group",
        .Key = "min_group",
        .Keyword = "min_group",
        .Label = JUNCTION_SETTING_TEXT("TSettingNames", "min group"),
        .AccessibleName = JUNCTION_SETTING_TEXT("TSettingNames", "min group"),
        .ToolTip = "The number of turning cars in a group: the car whose draw starts a group turns, and so do the "
                   "next min group \u2212 1 cars. It also widens the draw to 0 .. min group \u00d7 1000, so larger "
                   "groups come more rarely.",
        .Default = DefaultText(TBox::Edit8),
        .Unit = "cars",
        .SliderMin = 1,
        .SliderMax = 20,
        .SliderStep = 1,
    },
}};

// The names of a settings box; box must be one of SettingBoxes (any other
// raises std::invalid_argument).
const TSettingName& SettingName(TBox box);
// The settings box that the option name names; none for any other text.
std::optional<TBox> BoxByOptionName(std::string_view option);
// "min-speed, max-speed, turn, min-interval or min-group", for messages.
inline constexpr std::string_view SettingOptionList = "min-speed, max-speed, turn, min-interval or min-group";

}  // namespace junction
