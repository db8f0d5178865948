#pragma once

#include <QString>

namespace junction {

// The application's title as this program has it without a title of its own:
// the file name of programPath up to its first dot, every letter after the
// first in lower case. "/usr/bin/junction" gives "junction", "JUNCTION.EXE"
// gives "Junction".
QString ApplicationTitle(const QString& programPath);

// ApplicationTitle of the running program's file.
QString ApplicationTitle();

}  // namespace junction
