#pragma once

#include <QString>

namespace junction {

// The About box: its caption, "About Junction traffic", and its text, five
// lines: the program's name, what it does, "Version X.Y.Z" of the build, the
// copyright, and the licence (GPL-3.0-or-later) with its lack of warranty.
QString AboutCaption();
QString AboutText();

}  // namespace junction
