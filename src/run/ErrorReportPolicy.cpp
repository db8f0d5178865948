/*
 * Traces a failed tick to a settings box by converting the boxes' texts again and comparing
 * messages, then decides whether the failure is news. The last box and text shown silence repeats,
 * while the marks are kept per box and change on failures and edits.
 */
#include "run/ErrorReportPolicy.h"

#include "traffic/Settings.h"

namespace junction {

namespace {

// The failure message of box's text, or nothing when it converts.
std::optional<std::string> Failure(const TBoxes& boxes, TBox box)
{
    TSettingCheck check = CheckSetting(box, boxes.Text(box), boxes.DecimalSeparator());
    if (check.Value)
        return std::nullopt;
    return std::move(check.Message);
}

}  // namespace

std::optional<TBox> FailedSettingBox(const TBoxes& boxes, std::string_view message)
{
    for (const TBox box : SettingBoxes) {
        const std::optional<std::string> failure = Failure(boxes, box);
        if (failure)
            return *failure == message ? std::optional(box) : std::nullopt;
    }
    return std::nullopt;
}

TErrorReportPolicy::TVerdict TErrorReportPolicy::TickFailed(const TBoxes& boxes, const std::string& message)
{
    TVerdict verdict;
    verdict.Box = FailedSettingBox(boxes, message);
    // Returning here leaves the shown box and text alone, so a failure from elsewhere does not
    // make a known one count as new.
    if (!verdict.Box)
        return verdict;
    const TBox box = *verdict.Box;
    std::string text = boxes.Text(box);
    Marks[static_cast<std::size_t>(box)] = message;
    verdict.ShowBox = !(ShownBox == box && ShownText == text);
    ShownBox = box;
    ShownText = std::move(text);
    return verdict;
}

bool TErrorReportPolicy::TextChanged(const TBoxes& boxes, TBox box)
{
    // Forgetting the text means that even retyping the same bad one is reported again.
    if (ShownBox == box) {
        ShownBox.reset();
        ShownText.clear();
    }
    std::optional<std::string>& mark = Marks[static_cast<std::size_t>(box)];
    if (!mark)
        return false;
    std::optional<std::string> failure = Failure(boxes, box);
    // A different bad text with the same message leaves the mark as it was.
    if (failure == mark)
        return false;
    mark = std::move(failure);
    return true;
}

}  // namespace junction
