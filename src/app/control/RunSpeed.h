#pragma once

#include "run/RunSpeeds.h"

#include <QString>

#include <optional>

namespace junction {

// Whether a speed runs more ticks per event than one.
inline bool IsFasterThanNormal(int speed) { return RunSpeeds[static_cast<std::size_t>(speed)].TicksPerEvent != 1; }

// The index of the speed a command line names: a number equal to one of
// 0.25, 0.5, 1, 2, 5, 10, 50 ("1.0", "1e1", "1/4" and "\u00bc" too), or "max";
// nothing for any other text.
std::optional<int> ParseRunSpeed(const QString& text);

// The speeds a command line may name, for messages: "0.25, 0.5, 1, 2, 5,
// 10, 50 or max".
QString RunSpeedNames();

}  // namespace junction
