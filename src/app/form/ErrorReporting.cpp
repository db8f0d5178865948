/*
 * Joins the edit boxes to the policy that decides which of them is marked. Edits and failed ticks
 * go to Policy first, and ShowMark then brings the widgets in line with what Policy holds for that
 * box.
 */
#include "app/form/ErrorReporting.h"

#include "app/form/EditToolTips.h"
#include "app/form/ErrorMark.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"

#include <QLineEdit>

namespace junction {

TErrorReporting::TErrorReporting(const TBoxes& boxes, const std::array<QLineEdit*, BoxCount>& edits, QObject* parent)
    : QObject(parent), Boxes(boxes), Edits(edits)
{
    for (const TBox box : SettingBoxes) {
        connect(Edit(box), &QLineEdit::textChanged, this, [this, box] {
            if (Policy.TextChanged(Boxes, box))
                ShowMark(box);
        });
    }
}

bool TErrorReporting::TickFailed(const std::string& message)
{
    const TErrorReportPolicy::TVerdict verdict = Policy.TickFailed(Boxes, message);
    if (verdict.Box)
        ShowMark(*verdict.Box);
    return verdict.ShowBox;
}

void TErrorReporting::ShowMark(TBox box)
{
    QLineEdit* edit = Edit(box);
    // A reference, so that a mark created below is kept in its slot.
    TErrorMark*& mark = Marks[static_cast<std::size_t>(box)];
    const std::optional<std::string>& failure = Policy.Mark(box);
    const QString toolTip = EditToolTip(edit->objectName());
    if (!failure) {
        if (mark)
            mark->hide();
        edit->setToolTip(toolTip);
        return;
    }
    // Made at the box's first failure, then hidden and shown again. The edit owns it as its
    // parent.
    if (!mark)
        mark = new TErrorMark(*edit);
    mark->show();
    mark->raise();
    mark->update();
    edit->setToolTip(MarkedToolTip(QString::fromStdString(ErrorBoxText(*failure)), toolTip));
}

}  // namespace junction
