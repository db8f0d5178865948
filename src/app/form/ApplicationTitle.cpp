/*
 * Turns an executable's path into a title for the application.
 */
#include "app/form/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace junction {

QString ApplicationTitle(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    // Without a dot indexOf gives -1, and left(-1) keeps the whole name.
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

}  // namespace junction
