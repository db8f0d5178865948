#include "SettingTexts.h"

#include "Conversions.h"
#include "Settings.h"

namespace junction::experiment {

namespace {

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

std::string_view SettingOptionName(std::size_t setting) { return OptionNames.at(setting); }

std::string_view SettingKey(std::size_t setting) { return Keys.at(setting); }

std::optional<std::size_t> SettingByOptionName(std::string_view name)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (OptionNames[i] == name)
            return i;
    return std::nullopt;
}

std::string SettingOptionNames() { return "min-speed, max-speed, turn, min-interval or min-group"; }

std::optional<std::string> SettingTextError(std::size_t setting, std::string_view text,
                                            std::string_view decimalSeparator)
{
    const TSettingCheck check = CheckSetting(SettingBoxes.at(setting), text, decimalSeparator);
    if (check.Value)
        return std::nullopt;
    return ErrorBoxText(check.Message);
}

}  // namespace junction::experiment
