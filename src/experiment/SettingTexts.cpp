/*
 * Looks up the settings' names, default texts and text errors by index, with SettingNames and
 * SettingBoxes running in the same order.
 */
#include "SettingTexts.h"

#include "Conversions.h"
#include "Settings.h"
#include "run/SettingNames.h"

namespace junction::experiment {

// The loops below index SettingNames up to SettingCount, so a table of another size must not
// compile.
static_assert(SettingNames.size() == SettingCount);

TSettingTexts DefaultSettingTexts()
{
    TSettingTexts texts;
    for (std::size_t i = 0; i < SettingCount; ++i)
        texts[i] = std::string(DefaultText(SettingBoxes[i]));
    return texts;
}

std::string_view SettingOptionName(std::size_t setting) { return SettingNames.at(setting).Option; }

std::string_view SettingKey(std::size_t setting) { return SettingNames.at(setting).Key; }

std::optional<std::size_t> SettingByOptionName(std::string_view name)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (SettingNames[i].Option == name)
            return i;
    return std::nullopt;
}

std::string SettingOptionNames() { return std::string(SettingOptionList); }

// Gives nothing for a text that converts, else the message as the error box words it. An index
// past the last setting throws std::out_of_range.
std::optional<std::string> SettingTextError(std::size_t setting, std::string_view text,
                                            std::string_view decimalSeparator)
{
    const TSettingCheck check = CheckSetting(SettingBoxes.at(setting), text, decimalSeparator);
    if (check.Value)
        return std::nullopt;
    return ErrorBoxText(check.Message);
}

}  // namespace junction::experiment
