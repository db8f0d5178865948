/*
 * Answers the model's reads and writes of boxes, holding the three display boxes as strings beside
 * the form. A display read comes from the string, while other boxes go straight to the form. A
 * display write changes the string first, then reaches the box at once or, while deferring, waits
 * as pending until Flush. Writing and Pending tell the textChanged handler when the string must
 * not be taken from the box.
 */
#include "app/control/RunBoxes.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace junction {

TRunBoxes::TRunBoxes(TBoxes& form, const std::array<QLineEdit*, DisplayCount>& displays) : Form(form), Edits(displays)
{
    for (std::size_t i = 0; i < DisplayCount; ++i) {
        Displays[i] = Edits[i]->text().toStdString();
        // Whatever else changes the box (the user typing), the mirror
        // follows; writes of this object's own set the mirror themselves,
        // without converting the box's text back.
        connect(Edits[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            // With a write pending the mirror is newer than the box, so the box's text must not
            // replace it.
            if (!Writing && !Pending[i])
                Displays[i] = text.toStdString();
        });
    }
}

bool TRunBoxes::IsDisplay(TBox box, TDisplay& display)
{
    switch (box) {
    case TBox::Edit1: display = TDisplay::CarNumber; return true;
    case TBox::Edit2: display = TDisplay::RedCarSpeed; return true;
    case TBox::Edit9: display = TDisplay::CarsPerHour; return true;
    default: return false;
    }
}

std::string TRunBoxes::Text(TBox box) const
{
    TDisplay display{};
    if (IsDisplay(box, display))
        return Displays[Index(display)];
    return Form.Text(box);
}

void TRunBoxes::SetText(TBox box, std::string_view text)
{
    TDisplay display{};
    if (!IsDisplay(box, display)) {
        Form.SetText(box, text);
        return;
    }
    const std::size_t i = Index(display);
    // Deferred writes of "3", "4" and "5" overwrite one another here, so Flush writes only "5".
    Displays[i].assign(text);
    if (Deferring) {
        Pending[i] = true;
        return;
    }
    const QScopedValueRollback<bool> own(Writing, true);
    Form.SetText(box, text);
}

void TRunBoxes::SetDeferring(bool deferring)
{
    Deferring = deferring;
    if (!deferring)
        Flush();
}

void TRunBoxes::Flush()
{
    static constexpr std::array<TBox, DisplayCount> Boxes = {TBox::Edit1, TBox::Edit2, TBox::Edit9};
    for (std::size_t i = 0; i < DisplayCount; ++i) {
        if (!Pending[i])
            continue;
        Pending[i] = false;
        const QScopedValueRollback<bool> own(Writing, true);
        Form.SetText(Boxes[i], Displays[i]);
    }
}

void TRunBoxes::ShowDisplayText(TDisplay display, std::string_view text)
{
    static constexpr std::array<TBox, DisplayCount> Boxes = {TBox::Edit1, TBox::Edit2, TBox::Edit9};
    const std::size_t i = Index(display);
    // A kept write is superseded here; left pending, it would stop the mirror from following what
    // the user types next.
    Pending[i] = false;
    Displays[i].assign(text);
    const QScopedValueRollback<bool> own(Writing, true);
    Form.SetText(Boxes[i], text);
}

}  // namespace junction
