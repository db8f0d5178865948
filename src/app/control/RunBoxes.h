#pragma once

#include "run/RunHistory.h"
#include "traffic/Boxes.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QLineEdit;

namespace junction {

// The boxes as a run of the window hands them to the model. Reads and writes
// go to the window's edit boxes, as they always did, and the display texts
// are mirrored as plain strings for the history (the run's course tells the
// settings reads to its record of reads).
//
// While deferring (the ticks of a timer event that are not drawn), writes to
// the display boxes are kept and reach the boxes together on Flush, so that
// ticks that nobody sees do not lay out line edits. The user cannot type
// between the ticks of one event, so the model reads the same texts either way.
class TRunBoxes final : public QObject, public TBoxes {
    Q_OBJECT

public:
    // form: the window's boxes; displays: Edit1, Edit2 and Edit9 (TDisplay
    // order). All must outlive this object.
    TRunBoxes(TBoxes& form, const std::array<QLineEdit*, DisplayCount>& displays);

    std::string Text(TBox box) const override;
    void SetText(TBox box, std::string_view text) override;
    std::string DecimalSeparator() const override { return Form.DecimalSeparator(); }

    void SetDeferring(bool deferring);
    // Writes the kept display texts to their boxes.
    void Flush();

    // A display box's text as the model or the user last left it, pending
    // writes included.
    const std::string& DisplayText(TDisplay display) const { return Displays[Index(display)]; }
    // Sets a display box at once, as showing a past tick does.
    void ShowDisplayText(TDisplay display, std::string_view text);

private:
    static std::size_t Index(TDisplay display) { return static_cast<std::size_t>(display); }
    static bool IsDisplay(TBox box, TDisplay& display);

    TBoxes& Form;
    std::array<QLineEdit*, DisplayCount> Edits;
    bool Deferring = false;
    bool Writing = false;  // a write of this object's own is under way
    std::array<std::string, DisplayCount> Displays;
    std::array<bool, DisplayCount> Pending{};
};

}  // namespace junction
