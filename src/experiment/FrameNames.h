#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace junction::experiment {

// The name of a tick's frame in the folder of --frames: "frame-NNNNNN.png",
// the tick's number zero-padded to at least six digits and to as many as the
// run's last tick has, so that the names sort in the order of the ticks.
std::string FrameFileName(std::uint64_t tick, std::uint64_t lastTick);

// The tick whose frame a run of lastTick ticks, writing every every-th
// frame, names name; nothing when the run writes no frame of that name.
std::optional<std::uint64_t> FrameOfName(std::string_view name, std::uint64_t every, std::uint64_t lastTick);

}  // namespace junction::experiment
