#pragma once

#include <QString>

class QFont;
class QRect;
class QWidget;

namespace junction {

// Shows a failure modally with the error icon and an OK button, captioned
// caption, and returns once the user has closed it. A text that a standard
// message box shows whole is shown in one (QMessageBox::Critical); a longer
// one, or one with a word too wide to wrap, in a box of the same parts whose
// text wraps anywhere, can be selected and copied and scrolls where it is
// taller than half the screen, so that the box always fits the screen. The
// text is shown exactly as given.
void ShowErrorMessage(QWidget* parent, const QString& text, const QString& caption);

// Whether a standard message box in font shows text whole and fits a screen
// whose available area is available: no word wider than the width at which
// the box wraps its text, and the wrapped text no taller than half the area.
bool FitsMessageBox(const QString& text, const QFont& font, const QRect& available);

}  // namespace junction
