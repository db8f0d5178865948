#pragma once

#include <array>

namespace junction {

// A speed of the animation: how often the timer fires and how many ticks
// each of its events runs (the last one drawn). The window's speeds; the
// page's (web/src/speeds.ts) are held equal to them by the test web.tables.
struct TRunSpeed {
    const char* Name;   // on the command line: "0.25", ..., "max"
    const char* Label;  // in the Controls window: "¼×", ..., "as fast as it goes"
    int IntervalMs;     // between timer events
    int TicksPerEvent;  // 0: as many as fit in FastBudgetMs
};

inline constexpr std::array<TRunSpeed, 8> RunSpeeds = {{
    {"0.25", "\u00bc\u00d7", 200, 1},
    {"0.5", "\u00bd\u00d7", 100, 1},
    {"1", "1\u00d7", 50, 1},
    {"2", "2\u00d7", 50, 2},
    {"5", "5\u00d7", 50, 5},
    {"10", "10\u00d7", 50, 10},
    {"50", "50\u00d7", 50, 50},
    {"max", "as fast as it goes", 50, 0},
}};

// The speed of the form: 20 ticks a second, one per event.
inline constexpr int NormalSpeed = 2;
inline constexpr int FastestSpeed = static_cast<int>(RunSpeeds.size()) - 1;

// At "as fast as it goes" an event runs ticks for this long, then draws the
// last and returns to the event loop, which then has the rest of the 50 ms
// for input and repaints: the window answers within about one interval.
inline constexpr int FastBudgetMs = 40;

}  // namespace junction
