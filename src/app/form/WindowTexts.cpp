#include "app/form/SharedTexts.h"

#include <QCoreApplication>

namespace junction {

QString WindowText(TSharedText text)
{
    switch (text) {
    case TSharedText::MinSpeed: return QCoreApplication::translate("TWindowTexts", "Min Speed");
    case TSharedText::MaxSpeed: return QCoreApplication::translate("TWindowTexts", "Max Speed");
    case TSharedText::Turn: return QCoreApplication::translate("TWindowTexts", "turn > (0-100%)");
    case TSharedText::MinInterval: return QCoreApplication::translate("TWindowTexts", "min interval");
    case TSharedText::MinGroup: return QCoreApplication::translate("TWindowTexts", "min group");
    case TSharedText::RedCarSpeed: return QCoreApplication::translate("TWindowTexts", "red car speed");
    case TSharedText::CarNumber: return QCoreApplication::translate("TWindowTexts", "car number");
    case TSharedText::CarPerHour: return SharedWords("car per hour");
    case TSharedText::Kmh: return SharedWords("km/h");
    case TSharedText::Pixels: return QCoreApplication::translate("TWindowTexts", "px");
    case TSharedText::Percent: return QCoreApplication::translate("TWindowTexts", "%");
    case TSharedText::Through:
    case TSharedText::Turning: break;
    }
    return SharedText(text);
}

QString SharedSettingLabel(TBox box)
{
    switch (box) {
    case TBox::Edit3: return WindowText(TSharedText::MinSpeed);
    case TBox::Edit4: return WindowText(TSharedText::MaxSpeed);
    case TBox::Edit5: return WindowText(TSharedText::Turn);
    case TBox::Edit7: return WindowText(TSharedText::MinInterval);
    case TBox::Edit8: return WindowText(TSharedText::MinGroup);
    default: break;
    }
    return {};
}

}  // namespace junction
