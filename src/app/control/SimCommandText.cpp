/*
 * Converts the run layer's command line between std::string and Qt strings, as UTF-8 both ways, so
 * that non-ASCII setting texts survive.
 */
#include "app/control/SimCommandText.h"

namespace junction {

QStringList SimCommandWords(const TSimCommandRun& run)
{
    QStringList words;
    for (const std::string& word : SimCommandArguments(run))
        words << QString::fromStdString(word);
    return words;
}

QString ShellCommandText(const QString& program, const TSimCommandRun& run)
{
    return QString::fromStdString(ShellCommand(program.toStdString(), SimCommandArguments(run)));
}

}  // namespace junction
