#pragma once

#include "run/SimCommand.h"

#include <QString>
#include <QStringList>

namespace junction {

// The run layer's junction-sim command line (SimCommandArguments,
// ShellCommand) as the window shows and copies it.
QStringList SimCommandWords(const TSimCommandRun& run);
QString ShellCommandText(const QString& program, const TSimCommandRun& run);

}  // namespace junction
