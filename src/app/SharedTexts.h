#pragma once

#include "traffic/Boxes.h"

#include <QString>

namespace junction {

// The texts that the window shows beside the form and the page shows too,
// in the user's language: translated once, in the context "Shared" of
// translations/shared_<lang>.ts, which the page's catalogue reads as well.
enum class TSharedText {
    MinSpeed,     // the form's labels of the five settings
    MaxSpeed,
    Turn,
    MinInterval,
    MinGroup,
    RedCarSpeed,  // the form's labels of the three figures
    CarNumber,
    CarPerHour,
    Kmh,          // units
    Pixels,
    Percent,
};

QString SharedText(TSharedText text);
// The label of a settings box (Edit3, Edit4, Edit5, Edit7 or Edit8) in the
// user's language; the form keeps its own as specified.
QString SharedSettingLabel(TBox box);

}  // namespace junction
