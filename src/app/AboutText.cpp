#include "AboutText.h"

#include "Version.h"

namespace junction {

namespace {

// The name and the description as the desktop menu entry has them.
const char ProgramName[] = "Junction traffic";
const char Description[] = "Watch road traffic at a junction: cars that follow, brake and turn off.";

}  // namespace

QString AboutCaption()
{
    return QStringLiteral("About %1").arg(QLatin1String(ProgramName));
}

QString AboutText()
{
    return QStringLiteral("%1\n%2\nVersion %3")
        .arg(QLatin1String(ProgramName), QLatin1String(Description), QLatin1String(ProjectVersion));
}

}  // namespace junction
