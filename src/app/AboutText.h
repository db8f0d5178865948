#pragma once

#include <QString>

namespace junction {

// The About box: its caption, "About Junction traffic", and its text, three
// lines: the program's name, what it does, and "Version X.Y.Z" of the build.
QString AboutCaption();
QString AboutText();

}  // namespace junction
