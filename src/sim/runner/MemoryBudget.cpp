/*
 * Estimates the memory that a run's pictures and videos need and compares it with the tightest
 * limit the process can find, to refuse a run that would not fit. PictureBytes adds up the outputs
 * asked for, while MemoryRoom passes one optional result through a series of checks, each of which
 * may lower it. MemoryRefusal compares the two and words the message. A limit that is not set or
 * cannot be read is skipped, so with none found nothing is refused.
 */
#include "sim/runner/MemoryBudget.h"

#if defined(_WIN32)
#include "sim/runner/MemoryBudgetWindows.h"
#endif

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace junction::sim {

namespace {

constexpr std::uint64_t SpaceTimeBytesPerPixel = 16;
constexpr std::uint64_t FrameBytesPerPixel = 5;
// A video: the frame drawn and the queue of eight frames at 4 bytes a pixel
// each, and the encoder's buffers, which grow with the scaled picture: its
// RGB and yuv420p copies and the frames an encoder looks ahead at, some 64
// bytes a scaled pixel.
constexpr std::uint64_t VideoBytesPerPixel = 4 + 8 * 4;
constexpr std::uint64_t EncoderBytesPerPixel = 64;
// The growing diagram's cars: two spans of 30 slots of 16 bytes a tick.
constexpr std::uint64_t SpaceTimeVideoBytesPerTick = 2 * 30 * 16;

#if !defined(_WIN32)
// The program's current size, from /proc/self/statm: field 0 is the whole
// address space, field 5 data and stack, in pages.
std::optional<std::uint64_t> StatmField(int field)
{
    // Reads field + 1 numbers and keeps the last one. A file that is missing or too short gives
    // nullopt.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t value = 0;
    for (int i = 0; i <= field; ++i)
        if (!(statm >> value))
            return std::nullopt;
    return value * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Keeps the smallest room seen so far together with the name of its limit. On a tie the limit
// considered first stays, so the order of the calls in MemoryRoom decides which one the message
// names.
void Consider(std::optional<TMemoryRoom>& room, std::uint64_t bytes, const char* limit)
{
    if (!room || bytes < room->Bytes)
        room = TMemoryRoom{bytes, limit};
}

// Uses the soft limit, the one the kernel enforces. When the current size cannot be read it counts
// as 0, and the whole limit is taken as room.
void ConsiderLimit(std::optional<TMemoryRoom>& room, int resource, int statmField, const char* limit)
{
    rlimit value{};
    if (getrlimit(resource, &value) != 0 || value.rlim_cur == RLIM_INFINITY)
        return;
    const std::uint64_t used = StatmField(statmField).value_or(0);
    const std::uint64_t cap = value.rlim_cur;
    // Use may already exceed a limit that was lowered later; the unsigned difference would then
    // wrap to a huge room, so it becomes 0.
    Consider(room, cap > used ? cap - used : 0, limit);
}

// The control group's room: memory.max less memory.current, with cgroup v2.
void ConsiderControlGroup(std::optional<TMemoryRoom>& room)
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        // The cgroup v2 entry has the form "0::/path"; dropping its first three characters leaves
        // the path below the mount point, so "0::/jobs/a" leads to /sys/fs/cgroup/jobs/a.
        if (!line.starts_with("0::"))
            continue;
        const std::string dir = "/sys/fs/cgroup" + line.substr(3);
        std::ifstream maxFile(dir + "/memory.max");
        std::ifstream currentFile(dir + "/memory.current");
        std::string max;
        std::uint64_t current = 0;
        // memory.max holds the word "max" when the group has no limit, which is why it is read as
        // text and parsed as a number only afterwards.
        if (!(maxFile >> max) || max == "max" || !(currentFile >> current))
            return;
        std::uint64_t cap = 0;
        const auto [end, ec] = std::from_chars(max.data(), max.data() + max.size(), cap);
        if (ec != std::errc() || end != max.data() + max.size())
            return;
        Consider(room, cap > current ? cap - current : 0, "the control group's memory limit");
        return;
    }
}

void ConsiderSystem(std::optional<TMemoryRoom>& room)
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    std::optional<std::uint64_t> available;
    std::uint64_t swap = 0;
    while (meminfo >> key >> kilobytes) {
        // Takes the rest of the line, " kB" or nothing at all, as some entries carry no unit.
        // Reading a word instead would swallow the next line's key there.
        std::getline(meminfo, unit);
        if (key == "MemAvailable:")
            available = kilobytes * 1024;
        else if (key == "SwapFree:")
            swap = kilobytes * 1024;
    }
    // Free swap only adds to the available memory; without a MemAvailable line the system sets no
    // bound.
    if (available)
        Consider(room, *available + swap, "the system's available memory and swap");
}

#endif

}  // namespace

// Outputs that were not asked for add nothing, and a single frame and a frames directory together
// count once. A video of a 100 x 50 field at scale 4 needs 5000 * (36 + 16 * 64) = 5,300,000
// bytes.
std::uint64_t PictureBytes(const experiment::TRunOptions& options)
{
    std::uint64_t bytes = 0;
    if (!options.SpaceTimePath.empty())
        bytes += static_cast<std::uint64_t>(options.SpaceTimeWidth)
                 * static_cast<std::uint64_t>(options.SpaceTimeHeight) * SpaceTimeBytesPerPixel;
    if (!options.FramePath.empty() || !options.FramesDir.empty())
        bytes +=
            static_cast<std::uint64_t>(options.Width) * static_cast<std::uint64_t>(options.Height) * FrameBytesPerPixel;
    const auto scale = static_cast<std::uint64_t>(options.VideoScale);
    if (!options.VideoPath.empty())
        bytes += static_cast<std::uint64_t>(options.Width) * static_cast<std::uint64_t>(options.Height)
                 * (VideoBytesPerPixel + scale * scale * EncoderBytesPerPixel);
    if (!options.SpaceTimeVideoPath.empty()) {
        const std::uint64_t pixels =
            static_cast<std::uint64_t>(options.SpaceTimeWidth) * static_cast<std::uint64_t>(options.SpaceTimeHeight);
        bytes += pixels * (SpaceTimeBytesPerPixel + VideoBytesPerPixel + EncoderBytesPerPixel);
        // Caps the ticks so that the product on the next line cannot wrap around to a small
        // number.
        const std::uint64_t ticks = std::min<std::uint64_t>(options.Ticks, UINT64_MAX / SpaceTimeVideoBytesPerTick);
        bytes += ticks * SpaceTimeVideoBytesPerTick;
    }
    return bytes;
}

#if defined(_WIN32)
std::optional<TMemoryRoom> MemoryRoom()
{
    std::optional<TMemoryRoom> room;
    ConsiderWindowsJob(room);
    ConsiderWindowsSystem(room);
    return room;
}
#else
std::optional<TMemoryRoom> MemoryRoom()
{
    std::optional<TMemoryRoom> room;
    // Each limit is paired with the statm field that measures the same thing: field 0 for the
    // address space, field 5 for data.
    ConsiderLimit(room, RLIMIT_AS, 0, "the limit on virtual memory (ulimit -v)");
    ConsiderLimit(room, RLIMIT_DATA, 5, "the limit on data memory (ulimit -d)");
    ConsiderControlGroup(room);
    ConsiderSystem(room);
    return room;
}
#endif

// Decimal units, with one digit after the point below 10 of a unit: 5,300,000 gives "5.3 MB",
// 250,000,000 gives "250 MB" and 1,500,000,000 gives "1.5 GB".
std::string Bytes(std::uint64_t bytes)
{
    const double megabytes = static_cast<double>(bytes) / 1e6;
    char text[32];
    if (megabytes < 1000.0)
        std::snprintf(text, sizeof text, megabytes < 10.0 ? "%.1f MB" : "%.0f MB", megabytes);
    else
        std::snprintf(text, sizeof text, megabytes < 10000.0 ? "%.1f GB" : "%.0f GB", megabytes / 1000.0);
    return text;
}

std::optional<std::string> MemoryRefusal(const experiment::TRunOptions& options, const std::optional<TMemoryRoom>& room)
{
    const std::uint64_t needed = PictureBytes(options);
    // An unknown room never refuses a run, and a need that equals the room still passes.
    if (!room || needed <= room->Bytes)
        return std::nullopt;
    return "not enough memory for the pictures: they need about " + Bytes(needed) + ", and " + room->Limit + " leaves "
           + Bytes(room->Bytes);
}

}  // namespace junction::sim
