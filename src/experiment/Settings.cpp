/*
 * Holds the names of the five settings boxes in two tables and checks whether a typed text
 * converts for its box. Both tables and SettingBoxes are read with the same index, so their orders
 * must agree.
 */
#include "Settings.h"

#include "Conversions.h"
#include "TrafficError.h"

namespace junction::experiment {

namespace {

// Index 2, for example, must be "turn" here because SettingBoxes holds TBox::Edit5 there.
constexpr std::array<std::string_view, SettingCount> OptionNames = {"min-speed", "max-speed", "turn", "min-interval",
                                                                    "min-group"};
constexpr std::array<std::string_view, SettingCount> Keys = {"min_speed", "max_speed", "turn", "min_interval",
                                                             "min_group"};

}  // namespace

TSettingTexts DefaultSettingTexts()
{
    TSettingTexts texts;
    for (std::size_t i = 0; i < SettingCount; ++i)
        texts[i] = std::string(DefaultText(SettingBoxes[i]));
    return texts;
}

std::string_view SettingOptionName(std::size_t setting)
{
    return OptionNames.at(setting);
}

std::string_view SettingKey(std::size_t setting)
{
    return Keys.at(setting);
}

std::optional<std::size_t> SettingByOptionName(std::string_view name)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (OptionNames[i] == name)
            return i;
    return std::nullopt;
}

std::string SettingOptionNames()
{
    return "min-speed, max-speed, turn, min-interval or min-group";
}

// Only the success of the conversion counts: its result is thrown away, and an ETrafficError
// becomes the returned text. An index above 4 leaves as std::out_of_range instead, which the
// handler does not catch.
std::optional<std::string> SettingTextError(std::size_t setting, std::string_view text)
{
    try {
        switch (SettingBoxes.at(setting)) {
        case TBox::Edit3:
        case TBox::Edit4: TextToSetting(text, ".", 20.0); break;
        case TBox::Edit5: TextToSetting(text, ".", 1.0); break;
        // The two remaining boxes, Edit7 and Edit8, take whole numbers.
        default: TextToInt32(text); break;
        }
    }
    catch (const ETrafficError& error) {
        return ErrorBoxText(error.Message());
    }
    return std::nullopt;
}

}  // namespace junction::experiment
