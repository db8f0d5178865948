#pragma once

#include <QString>

class QWidget;

namespace junction {

// What each of the nine edit boxes means, as its tooltip: what the number
// does in the model and its unit. The form's labels stay as they are.

// The tooltip of the edit box named name ("Edit1" .. "Edit9"), as rich text
// so that it wraps; empty for any other name.
QString EditToolTip(const QString& name);

// Sets the tooltip of every edit box Edit1 .. Edit9 among form's children.
void SetEditToolTips(QWidget& form);

// The tooltip of a box marked with a failure: the error box's text for it,
// then the box's own tooltip. A typed text too long for a tooltip is shown
// shortened in its middle; the error box shows it whole.
QString MarkedToolTip(const QString& errorText, const QString& toolTip);

}  // namespace junction
