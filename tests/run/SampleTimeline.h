#pragma once

#include "run/SettingsTimeline.h"

namespace junction {

// The reads of a short run: a start text that does not convert ("abc" in
// Max Speed), a change, a read that sees no change, a text with a quote and
// a change back at tick 20.
inline TSettingsTimeline SampleTimeline()
{
    TSettingsTimeline timeline;
    timeline.Start({"10", "abc", "15", "14", "3"});
    timeline.Read(5, TBox::Edit3, "10");
    timeline.Read(5, TBox::Edit4, "abc");
    timeline.Read(10, TBox::Edit4, "90");
    timeline.Read(15, TBox::Edit4, "90");
    timeline.Read(15, TBox::Edit7, "it's");
    timeline.Read(20, TBox::Edit7, "14");
    return timeline;
}

}  // namespace junction
