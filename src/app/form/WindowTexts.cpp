/*
 * Gives the window its wording for texts it shares with other parts of the program. WindowText
 * picks the source by text: a setting's label, a window translation, or the shared wording; the
 * two setting functions search SettingNames by box.
 */
#include "app/form/SharedTexts.h"

#include "run/SettingNames.h"

#include <QCoreApplication>

namespace junction {

QString WindowText(TSharedText text)
{
    switch (text) {
    case TSharedText::MinSpeed: return SharedSettingLabel(TBox::Edit3);
    case TSharedText::MaxSpeed: return SharedSettingLabel(TBox::Edit4);
    case TSharedText::Turn: return SharedSettingLabel(TBox::Edit5);
    case TSharedText::MinInterval: return SharedSettingLabel(TBox::Edit7);
    case TSharedText::MinGroup: return SharedSettingLabel(TBox::Edit8);
    case TSharedText::RedCarSpeed: return QCoreApplication::translate("TWindowTexts", "red car speed");
    case TSharedText::CarNumber: return QCoreApplication::translate("TWindowTexts", "car number");
    case TSharedText::CarPerHour: return SharedWords("car per hour");
    case TSharedText::Kmh: return SharedWords("km/h");
    case TSharedText::Pixels: return QCoreApplication::translate("TWindowTexts", "px");
    case TSharedText::Percent: return QCoreApplication::translate("TWindowTexts", "%");
    // These two have no wording of the window's own and take the shared one below.
    case TSharedText::Through:
    case TSharedText::Turning: break;
    }
    return SharedText(text);
}

QString SharedSettingLabel(TBox box)
{
    // translate reads a C string, so Label must end in a null character. A box without an entry
    // gives an empty text.
    for (const TSettingName& setting : SettingNames)
        if (setting.Box == box)
            return QCoreApplication::translate(SettingTextContext, setting.Label.data());
    return {};
}

QString SettingAccessibleName(TBox box)
{
    for (const TSettingName& setting : SettingNames)
        if (setting.Box == box)
            return QCoreApplication::translate(SettingTextContext, setting.AccessibleName.data());
    return {};
}

}  // namespace junction
