/*
 * Finds out whether a settings text converts, and which box caused a failed read. SettingFailure
 * runs the conversion for its error alone and drops the value; FailedSettingBox repeats that over
 * the boxes in reading order.
 */
#include "SettingCheck.h"

#include "Conversions.h"
#include "TrafficError.h"

#include <algorithm>

namespace junction {

namespace {

// Typed speeds are km/h; the model holds pixels per tick.
constexpr double KmhPerPixelTick = 20.0;

}  // namespace

bool IsSettingBox(TBox box)
{
    return std::find(SettingBoxes.begin(), SettingBoxes.end(), box) != SettingBoxes.end();
}

std::optional<std::string> SettingFailure(TBox box, std::string_view text, std::string_view decimalSeparator)
{
    try {
        switch (box) {
        case TBox::Edit3:
        case TBox::Edit4:
            TextToSetting(text, decimalSeparator, KmhPerPixelTick);
            break;
        case TBox::Edit5:
            TextToSetting(text, decimalSeparator, 1.0);
            break;
        case TBox::Edit7:
        case TBox::Edit8:
            TextToInt32(text);
            break;
        // Boxes without a conversion here count as having no failure.
        default:
            break;
        }
    } catch (const ETrafficError& error) {
        return error.Message();
    }
    return std::nullopt;
}

std::optional<TBox> FailedSettingBox(const TBoxes& boxes, std::string_view message)
{
    const std::string separator = boxes.DecimalSeparator();
    for (const TBox box : SettingBoxes) {
        const std::optional<std::string> failure = SettingFailure(box, boxes.Text(box), separator);
        if (!failure)
            continue;
        if (*failure == message)
            return box;
        // A read stops at its first bad text, so later boxes cannot be the source. If Edit3 and
        // Edit7 both fail, a message that fits just Edit7 gives no box.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace junction
