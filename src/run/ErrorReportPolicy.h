#pragma once

#include "traffic/Boxes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace junction {

// The box at which a settings read that failed with message stopped: the
// first of the settings boxes, in the read's order and as boxes hold them
// now, whose text does not convert, when it fails with that message. Nothing
// when the failure did not come from a settings read (a zero flow interval,
// say).
std::optional<TBox> FailedSettingBox(const TBoxes& boxes, std::string_view message);

// Which failed ticks of the window bring up an error box, and which settings
// boxes are marked as holding a text that does not convert.
//
// The model fails every settings read of a text that does not convert, four
// times a second, and each such tick fails as before. The window reports
// such a failure once for a given box and text: no further box until that
// box's text changes or another box fails, so that a text can be mended
// without a modal box coming back every quarter of a second. A failure that
// no settings box caused (a zero flow interval) is shown every time. The box
// a read failed at stays marked, with its failure, until its text converts.
class TErrorReportPolicy {
public:
    struct TVerdict {
        // Whether to show the error box.
        bool ShowBox = true;
        // The settings box the failure came from; nothing for another failure.
        std::optional<TBox> Box;
    };

    // A tick failed with message. boxes hold the texts that the tick read.
    TVerdict TickFailed(const TBoxes& boxes, const std::string& message);

    // box's text changed, typed or written; box is a settings box. A marked box whose new text
    // converts loses its mark; one whose new text still fails keeps it with
    // the new failure. Returns whether box's mark changed.
    bool TextChanged(const TBoxes& boxes, TBox box);

    // The failure message box is marked with (before the error box adds its
    // full stop); nothing when it is not marked.
    const std::optional<std::string>& Mark(TBox box) const { return Marks[static_cast<std::size_t>(box)]; }

private:
    // The box and text whose failure was last shown; reset when that box's
    // text changes.
    std::optional<TBox> ShownBox;
    std::string ShownText;
    std::array<std::optional<std::string>, BoxCount> Marks;
};

}  // namespace junction
