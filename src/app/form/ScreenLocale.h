#pragma once

#include <QLocale>

namespace junction {

// The locale that numbers on screen are written in: the user's (a decimal
// comma in German), without group separators, so that "12300 veh/h" reads
// the same as the number that a file or Copy gives with ".".
inline QLocale ScreenLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace junction
