/*
 * Keeps a run's setting texts as start texts plus changes, comparing each read with the text last
 * seen in that box. Reads must come in tick order, as DiscardAfter cuts the list at the first
 * later tick.
 */
#include "run/SettingsTimeline.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace junction {

std::size_t TSettingsTimeline::SettingIndex(TBox box)
{
    const auto found = std::find(std::begin(SettingBoxes), std::end(SettingBoxes), box);
    assert(found != std::end(SettingBoxes));
    return static_cast<std::size_t>(found - std::begin(SettingBoxes));
}

void TSettingsTimeline::Start(const TSettingTexts& texts)
{
    Starts = texts;
    Current = texts;
    Kept.clear();
    FirstRead = 0;
}

void TSettingsTimeline::Read(std::uint64_t tick, TBox box, const std::string& text)
{
    // 0 stands for no read yet, so ticks count from 1.
    if (FirstRead == 0)
        FirstRead = tick;
    std::string& current = Current[SettingIndex(box)];
    if (current == text)
        return;
    current = text;
    Kept.push_back({tick, box, text});
}

void TSettingsTimeline::DiscardAfter(std::uint64_t tick)
{
    const auto later =
        std::find_if(Kept.begin(), Kept.end(), [tick](const TSettingChange& c) { return c.Tick > tick; });
    if (later == Kept.end() && FirstRead <= tick)
        return;
    Kept.erase(later, Kept.end());
    if (FirstRead > tick)
        FirstRead = 0;
    // Replays the kept changes: with start "60", "80" at tick 5 and "70" at tick 9,
    // DiscardAfter(7) leaves "80", so a new read of "70" counts as a change.
    Current = Starts;
    for (const TSettingChange& change : Kept)
        Current[SettingIndex(change.Box)] = change.Text;
}

}  // namespace junction
