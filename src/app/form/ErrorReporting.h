#pragma once

#include "run/ErrorReportPolicy.h"
#include "traffic/Boxes.h"

#include <QObject>

#include <array>
#include <string>

class QLineEdit;

namespace junction {

class TErrorMark;

// The window's side of TErrorReportPolicy: it watches the texts of the five
// settings boxes, and shows a box's mark as a red frame (TErrorMark) and a
// tooltip that starts with the error box's text, and takes both off when the
// box's text converts.
class TErrorReporting final : public QObject {
    Q_OBJECT

public:
    // boxes reads the edits, given in the order of TBox (as TFormBoxes takes
    // them); both must outlive this.
    TErrorReporting(const TBoxes& boxes, const std::array<QLineEdit*, BoxCount>& edits, QObject* parent = nullptr);

    // A tick failed with message: marks the settings box it came from, if
    // any, and returns whether the error box is to be shown.
    bool TickFailed(const std::string& message);

    // Whether box carries a mark.
    bool IsMarked(TBox box) const { return Policy.Mark(box).has_value(); }

private:
    void ShowMark(TBox box);
    QLineEdit* Edit(TBox box) const { return Edits[static_cast<std::size_t>(box)]; }

    const TBoxes& Boxes;
    std::array<QLineEdit*, BoxCount> Edits;
    std::array<TErrorMark*, BoxCount> Marks{};
    TErrorReportPolicy Policy;
};

}  // namespace junction
