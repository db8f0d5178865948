/*
 * Gives the wording of labels and units in the user's language, looked up by enumerator or by
 * settings box. The box lookup goes through the enumerator lookup, so a label has a single source
 * text.
 */
#include "app/SharedTexts.h"

#include <QCoreApplication>

namespace junction {

QString SharedText(TSharedText text)
{
    // Only this file holds the texts of the context "Shared", so that the
    // window's own catalogue does not list them a second time.
    const char* source = "";
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged.
    switch (text) {
    case TSharedText::MinSpeed: source = QT_TRANSLATE_NOOP("Shared", "Min Speed"); break;
    case TSharedText::MaxSpeed: source = QT_TRANSLATE_NOOP("Shared", "Max Speed"); break;
    case TSharedText::Turn: source = QT_TRANSLATE_NOOP("Shared", "turn > (0-100%)"); break;
    case TSharedText::MinInterval: source = QT_TRANSLATE_NOOP("Shared", "min interval"); break;
    case TSharedText::MinGroup: source = QT_TRANSLATE_NOOP("Shared", "min group"); break;
    case TSharedText::RedCarSpeed: source = QT_TRANSLATE_NOOP("Shared", "red car speed"); break;
    case TSharedText::CarNumber: source = QT_TRANSLATE_NOOP("Shared", "car number"); break;
    case TSharedText::CarPerHour: source = QT_TRANSLATE_NOOP("Shared", "car per hour"); break;
    case TSharedText::Kmh: source = QT_TRANSLATE_NOOP("Shared", "km/h"); break;
    case TSharedText::Pixels: source = QT_TRANSLATE_NOOP("Shared", "px"); break;
    case TSharedText::Percent: source = QT_TRANSLATE_NOOP("Shared", "%"); break;
    }
    // The lookup happens on each call, so the result follows the translators installed at that
    // moment; without a translation the English source comes back.
    return QCoreApplication::translate("Shared", source);
}

// For example, Edit7 leads to MinInterval and so to the translation of "min interval". A box that
// is not a setting, such as Edit1, gives a null string.
QString SharedSettingLabel(TBox box)
{
    switch (box) {
    case TBox::Edit3: return SharedText(TSharedText::MinSpeed);
    case TBox::Edit4: return SharedText(TSharedText::MaxSpeed);
    case TBox::Edit5: return SharedText(TSharedText::Turn);
    case TBox::Edit7: return SharedText(TSharedText::MinInterval);
    case TBox::Edit8: return SharedText(TSharedText::MinGroup);
    default: break;
    }
    return {};
}

}  // namespace junction
