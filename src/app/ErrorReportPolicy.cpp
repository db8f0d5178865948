/*
 * Decides whether a failed tick calls for a message and which setting boxes carry an error mark.
 * TickFailed() sets the mark and remembers the failure last shown; TextChanged() renews or clears
 * both as a box is edited.
 */
#include "ErrorReportPolicy.h"

#include "SettingCheck.h"

namespace junction {

TErrorReportPolicy::TVerdict TErrorReportPolicy::TickFailed(const TBoxes& boxes, const std::string& message)
{
    TVerdict verdict;
    verdict.Box = FailedSettingBox(boxes, message);
    if (!verdict.Box)
        return verdict;
    const TBox box = *verdict.Box;
    std::string text = boxes.Text(box);
    Marks[static_cast<std::size_t>(box)] = message;
    // The same box failing again with the same text asks for no second message.
    verdict.ShowBox = !(ShownBox == box && ShownText == text);
    ShownBox = box;
    ShownText = std::move(text);
    return verdict;
}

bool TErrorReportPolicy::TextChanged(const TBoxes& boxes, TBox box)
{
    if (ShownBox == box) {
        ShownBox.reset();
        ShownText.clear();
    }
    std::optional<std::string>& mark = Marks[static_cast<std::size_t>(box)];
    if (!mark)
        return false;
    std::optional<std::string> failure = SettingFailure(box, boxes.Text(box), boxes.DecimalSeparator());
    // An unchanged failure reports no change to the caller.
    if (failure == mark)
        return false;
    mark = std::move(failure);
    return true;
}

}  // namespace junction
