#pragma once

#include "traffic/Boxes.h"

#include <cstdint>
#include <string>

namespace junction {

// A text typed into a settings box just before a tick: what a scenario's
// timeline, junction-sim's --set and the window's record of its settings
// reads all hold. The text is kept as typed, not checked.
struct TTypedText {
    // 1..: the text is in the box when tick Tick runs (and reads it, if it
    // reads the settings). In a record of reads: the tick whose read saw it.
    std::uint64_t Tick = 0;
    TBox Box = TBox::Edit3;  // one of SettingBoxes
    std::string Text;

    bool operator==(const TTypedText&) const = default;
};

}  // namespace junction
