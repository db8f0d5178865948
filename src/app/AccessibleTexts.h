#pragma once

class QWidget;

namespace junction {

class TForm1;

// Accessible names and descriptions, for screen readers, set in code (the
// form's description stays as it is): the form's boxes are named after the
// labels beside them (which become their buddies) and described by their
// tooltips; the drawing area and the button have names and descriptions of
// their own.
void SetAccessibleTexts(TForm1& form);

// Gives window and every widget in it that has no accessible name one: its
// caption (a group's or a window's title; Qt names buttons and labels by
// their texts), else its
// tooltip, else its window's title and its object name; and a description
// from its tooltip where it has none. Names already set stay.
void NameForAccessibility(QWidget& window);

}  // namespace junction
