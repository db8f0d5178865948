#pragma once

#include "run/SettingTexts.h"
#include "run/TypedText.h"
#include "traffic/Boxes.h"
#include "traffic/Settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace junction {

// A text that a settings read saw in a box for the first time since the box
// last held another text; Tick is the tick whose settings read saw it.
using TSettingChange = TTypedText;

// What the settings reads of a run saw: the five texts at its start and each
// change of a box's text that a read saw, in the order of the ticks. Texts
// typed and changed back between two reads never reach the model and are not
// kept. Allocates only when a read sees a change.
class TSettingsTimeline {
public:
    // A run starts (show time or a restart) with these texts in the boxes, in
    // the order of SettingBoxes.
    void Start(const TSettingTexts& texts);
    // The settings read of tick saw text in box (one of the five).
    void Read(std::uint64_t tick, TBox box, const std::string& text);
    // Forgets what the reads after tick saw: the run goes on from tick.
    void DiscardAfter(std::uint64_t tick);

    const std::string& StartText(TBox box) const { return Starts[SettingIndex(box)]; }
    const std::vector<TSettingChange>& Changes() const { return Kept; }
    // The tick of the run's first settings read; 0 before it.
    std::uint64_t FirstReadTick() const { return FirstRead; }

    // The index of a settings box in SettingBoxes.
    static std::size_t SettingIndex(TBox box);

private:
    TSettingTexts Starts;
    // The text each box held at the last read, or its start text.
    TSettingTexts Current;
    std::vector<TSettingChange> Kept;
    std::uint64_t FirstRead = 0;
};

}  // namespace junction
