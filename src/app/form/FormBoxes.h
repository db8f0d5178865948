#pragma once

#include "traffic/Boxes.h"

#include <QLineEdit>

#include <array>

namespace junction {

// The model's boxes over the window's edit boxes: Text and SetText read and
// write the QLineEdit of the same name, in UTF-8. The decimal separator is
// that of the user's locale.
class TFormBoxes final : public TBoxes {
public:
    // The line edits in the order of TBox: Edit1, Edit2, Edit3, Edit4, Edit5,
    // Edit7, Edit8, Edit9. None may be null; the boxes must outlive this.
    explicit TFormBoxes(const std::array<QLineEdit*, BoxCount>& edits);

    std::string Text(TBox box) const override;
    void SetText(TBox box, std::string_view text) override;
    std::string DecimalSeparator() const override;

private:
    QLineEdit* Edit(TBox box) const { return Edits[static_cast<std::size_t>(box)]; }
    std::array<QLineEdit*, BoxCount> Edits;
};

}  // namespace junction
