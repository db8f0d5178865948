/*
 * Builds the caption and text of the About box from fixed strings and the build's version.
 */
#include "app/AboutText.h"

#include "Version.h"

#include <QCoreApplication>

namespace junction {

namespace {

// The name and the description as the desktop menu entry has them.
const char ProgramName[] = "Junction traffic";
const char Description[] = "Watch road traffic at a junction: cars that follow, brake and turn off.";
const char Copyright[] = "Copyright \u00a9 2026 The junction traffic developers";
const char Licence[] = "Free software under the GNU General Public License, version 3 or any later version "
                       "(GPL-3.0-or-later), with ABSOLUTELY NO WARRANTY.";

}  // namespace

QString AboutCaption() { return QCoreApplication::translate("TAboutText", "About %1").arg(QLatin1String(ProgramName)); }

QString AboutText()
{
    // One arg call fills all five places at once, so a percent sign inside a text is not taken for
    // a place.
    return QCoreApplication::translate("TAboutText", "%1\n%2\nVersion %3\n%4\n%5")
        .arg(QLatin1String(ProgramName), QLatin1String(Description), QLatin1String(ProjectVersion),
             QString::fromUtf8(Copyright), QLatin1String(Licence));
}

}  // namespace junction
