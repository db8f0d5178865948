/*
 * Keeps a text copy of three display boxes, so that their text can be read and written without
 * touching the widgets each time. Reads of the other boxes go to the form and then through the
 * timeline at the current tick, which may replace the text. While deferring is on, a display write
 * stops at the copy and is marked pending; turning deferring off flushes the pending ones to the
 * form. Edits made in a box flow back into the copy through textChanged.
 */
#include "RunBoxes.h"

#include <QLineEdit>

namespace junction {

TRunBoxes::TRunBoxes(TBoxes& form, const std::array<QLineEdit*, DisplayCount>& displays, TSettingsTimeline& timeline)
    : Form(form), Edits(displays), Timeline(timeline)
{
    for (std::size_t i = 0; i < DisplayCount; ++i) {
        Displays[i] = Edits[i]->text().toStdString();
        // Whatever changes the box (the user, a write), the mirror follows,
        // except while a write of the model's is still pending.
        connect(Edits[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!Pending[i])
                Displays[i] = text.toStdString();
        });
    }
}

bool TRunBoxes::IsDisplay(TBox box, TDisplay& display)
{
    switch (box) {
    case TBox::Edit1:
        display = TDisplay::CarNumber;
        return true;
    case TBox::Edit2:
        display = TDisplay::RedCarSpeed;
        return true;
    case TBox::Edit9:
        display = TDisplay::CarsPerHour;
        return true;
    default:
        return false;
    }
}

std::string TRunBoxes::Text(TBox box) const
{
    TDisplay display{};
    if (IsDisplay(box, display))
        return Displays[Index(display)];
    std::string text = Form.Text(box);
    Timeline.Read(Tick, box, text);
    return text;
}

void TRunBoxes::SetText(TBox box, std::string_view text)
{
    TDisplay display{};
    if (!IsDisplay(box, display)) {
        Form.SetText(box, text);
        return;
    }
    const std::size_t i = Index(display);
    // The copy changes first, so Text returns the new value even while the box still shows the old
    // one.
    Displays[i].assign(text);
    if (Deferring) {
        Pending[i] = true;
        return;
    }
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
        // Cleared before the write, because the textChanged handler ignores a box that is still
        // pending.
        Pending[i] = false;
        Form.SetText(Boxes[i], Displays[i]);
    }
}

void TRunBoxes::ShowDisplayText(TDisplay display, std::string_view text)
{
    static constexpr std::array<TBox, DisplayCount> Boxes = {TBox::Edit1, TBox::Edit2, TBox::Edit9};
    const std::size_t i = Index(display);
    // Drops a deferred write, which a later Flush would otherwise put over this text.
    Pending[i] = false;
    Form.SetText(Boxes[i], text);
    // QLineEdit sends no textChanged when its text stays the same. With "5" in the box and "7"
    // pending, showing "5" would leave "7" in the copy without this read.
    Displays[i] = Edits[i]->text().toStdString();
}

}  // namespace junction
