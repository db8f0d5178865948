/*
 * Maps the speeds a command line names to indexes into RunSpeeds, and lists the same names for
 * messages.
 */
#include "app/control/RunSpeed.h"

#include <QStringList>

namespace junction {

std::optional<int> ParseRunSpeed(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("max"))
        return FastestSpeed;
    double value = 0.0;
    if (t == QStringLiteral("\u00bc") || t == QLatin1String("1/4")) {
        value = 0.25;
    } else if (t == QStringLiteral("\u00bd") || t == QLatin1String("1/2")) {
        value = 0.5;
    } else {
        bool ok = false;
        value = t.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    for (int i = 0; i < FastestSpeed; ++i)
        if (QString::fromLatin1(RunSpeeds[static_cast<std::size_t>(i)].Name).toDouble() == value)
            return i;
    return std::nullopt;
}

QString RunSpeedNames()
{
    QStringList names;
    for (int i = 0; i < FastestSpeed; ++i)
        names << QString::fromLatin1(RunSpeeds[static_cast<std::size_t>(i)].Name);
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + QString::fromLatin1(RunSpeeds.back().Name);
}

}  // namespace junction
