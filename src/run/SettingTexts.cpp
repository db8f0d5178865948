/*
 * Answers for a settings box by its index: names and defaults come from SettingNames, while texts
 * are converted by CheckSetting for the box at that index in SettingBoxes. SettingTextError and
 * SettingNumber share that conversion, so a text that the first accepts has a number in the
 * second, given the same separator. Nothing is kept between calls.
 */
#include "run/SettingTexts.h"

#include "run/SettingNames.h"
#include "traffic/Conversions.h"
#include "traffic/PlainNumbers.h"
#include "traffic/Settings.h"

#include <variant>

namespace junction {

static_assert(SettingNames.size() == SettingCount);
// One index serves both tables, so with another order a text would be checked by one box's rule
// and reported under another's name.
static_assert(
    [] {
        for (std::size_t i = 0; i < SettingCount; ++i)
            if (SettingNames[i].Box != SettingBoxes[i])
                return false;
        return true;
    }(),
    "SettingNames lists the boxes in the order of SettingBoxes");

TSettingTexts DefaultSettingTexts()
{
    TSettingTexts texts;
    for (std::size_t i = 0; i < SettingCount; ++i)
        texts[i] = std::string(SettingNames[i].Default);
    return texts;
}

// at() raises std::out_of_range for an index past the last setting.
std::string_view SettingOptionName(std::size_t setting) { return SettingNames.at(setting).Option; }

std::string_view SettingKey(std::size_t setting) { return SettingNames.at(setting).Key; }

std::string_view SettingKeyword(std::size_t setting) { return SettingNames.at(setting).Keyword; }

std::optional<std::size_t> SettingByOptionName(std::string_view name)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (SettingNames[i].Option == name)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> SettingByKeyword(std::string_view keyword)
{
    for (std::size_t i = 0; i < SettingCount; ++i)
        if (SettingNames[i].Keyword == keyword)
            return i;
    return std::nullopt;
}

std::string SettingOptionNames() { return std::string(SettingOptionList); }

TMessage SettingOptionNamesMessage()
{
    static_assert(SettingCount == 5, "the message of the names has a place for five");
    std::vector<TMessageArg> names;
    for (const TSettingName& name : SettingNames)
        names.emplace_back(std::string(name.Option));
    return Message(TMessageKind::BoxList, std::move(names));
}

std::optional<std::string> SettingTextError(std::size_t setting, std::string_view text,
                                            std::string_view decimalSeparator)
{
    const TSettingCheck check = CheckSetting(SettingBoxes[setting], text, decimalSeparator);
    if (check.Value)
        return std::nullopt;
    return ErrorBoxText(check.Message);
}

std::string SettingNumber(std::size_t setting, std::string_view text, std::string_view decimalSeparator)
{
    // setting indexes SettingBoxes unchecked here, so it must be below SettingCount; a text that
    // does not convert gives an empty string.
    const TSettingCheck check = CheckSetting(SettingBoxes[setting], text, decimalSeparator);
    if (!check.Value)
        return {};
    if (const auto* integer = std::get_if<std::int32_t>(&*check.Value))
        return std::to_string(*integer);
    const double value = std::get<double>(*check.Value);
    // -0.0 compares equal to 0.0, so a negative zero is passed on as plain 0.0.
    const auto shortest = [](double number) { return ShortestText(number == 0.0 ? 0.0 : number); };
    if (SettingBoxes[setting] == TBox::Edit5)
        return shortest(value);
    // A speed: the model holds km/h / 20; the typed number itself when it
    // reads back to that, else the held value times 20.
    std::string plain;
    // Rewrites the text for ReadPlainDouble: with ',' as separator, " +12,5" becomes "12.5".
    // Spaces go everywhere, a plus only at the front.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An empty separator would match at every position, and its size() - 1 below would wrap.
        if (text.substr(i).starts_with(decimalSeparator) && !decimalSeparator.empty()) {
            plain += '.';
            // The loop's own ++i passes the separator's last byte, so one of several bytes is
            // skipped whole.
            i += decimalSeparator.size() - 1;
        } else if (text[i] != ' ' && !(plain.empty() && text[i] == '+'))
            plain += text[i];
    }
    // "12.5" gives 12.5 / 20 = 0.625; if the model holds exactly that, 12.5 is written, free of
    // the rounding that multiplying back can add.
    if (const auto typed = ReadPlainDouble(plain); typed && *typed / KmhPerPixelTick == value)
        return shortest(*typed);
    return shortest(value * KmhPerPixelTick);
}

}  // namespace junction
