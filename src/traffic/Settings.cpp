/*
 * Turns one settings box's text into a value or an error message, and carries such texts over to
 * another decimal separator; both switches group the boxes by number type and must agree.
 */
#include "traffic/Settings.h"

#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <stdexcept>

namespace junction {

TSettingCheck CheckSetting(TBox box, std::string_view text, std::string_view decimalSeparator)
{
    try {
        switch (box) {
        // A typed 50 becomes 50 / 20 = 2.5 pixels per tick.
        case TBox::Edit3:
        case TBox::Edit4: return {TextToSetting(text, decimalSeparator, KmhPerPixelTick), {}};
        case TBox::Edit5: return {TextToSetting(text, decimalSeparator, 1.0), {}};
        case TBox::Edit7:
        case TBox::Edit8: return {TextToInt32(text), {}};
        default: break;
        }
    } catch (const ETrafficError& error) {
        return {std::nullopt, error.Message()};
    }
    // Outside the try, so a wrong box reaches the caller as an exception, never as a Message.
    throw std::invalid_argument("CheckSetting: not a settings box");
}

std::optional<std::string> SettingTextForSeparator(TBox box, std::string_view text, std::string_view from,
                                                   std::string_view to)
{
    switch (box) {
    case TBox::Edit3:
    case TBox::Edit4:
    case TBox::Edit5: return TextForSeparator(text, from, to);
    // Copied unchecked: a text that is no integer stays one, and fails later with the same
    // message.
    case TBox::Edit7:
    case TBox::Edit8: return std::string(text);
    default: break;
    }
    throw std::invalid_argument("SettingTextForSeparator: not a settings box");
}

}  // namespace junction
