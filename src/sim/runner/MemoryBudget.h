#pragma once

#include "experiment/RunOptions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace junction::sim {

// What the pictures of a run need at their largest, in bytes: the space-time
// diagram's three layers of lines and the finished picture, 16 bytes a pixel
// of --spacetime-size; a frame, of --width x --height, at 4 bytes a pixel
// and 1 more for its palette copy; a video's frames, queue and encoder; the
// growing diagram's cars, by tick. The run's other needs (the CSV buffers,
// the cars' tracks) are small beside them and left out.
std::uint64_t PictureBytes(const experiment::TRunOptions& options);

// The memory the program can still have, and what sets that: the smallest of
// the limits on its address space and its data (RLIMIT_AS, RLIMIT_DATA), of
// its control group (memory.max), and of the system's available memory and
// free swap. Nothing when none of them can be read.
struct TMemoryRoom {
    std::uint64_t Bytes = 0;
    std::string Limit;  // "the limit on virtual memory", ...
};
std::optional<TMemoryRoom> MemoryRoom();

// "4.3 GB", "36 MB", with one decimal below 10.
std::string Bytes(std::uint64_t bytes);

// The line that refuses a run whose pictures need more than room; nothing
// when they fit or room is unknown.
std::optional<std::string> MemoryRefusal(const experiment::TRunOptions& options,
                                         const std::optional<TMemoryRoom>& room);

}  // namespace junction::sim
