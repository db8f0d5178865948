#include "files/TemporaryFiles.h"

#include <array>
#include <atomic>
#include <cstring>

#if defined(_WIN32)
#include "files/FileCalls.h"
#else
#include <unistd.h>
#endif

namespace junction::files {

namespace {

enum TState : int {
    Free,      // the entry holds no file
    Filling,   // its path is being written by the thread that claimed it
    Live,      // its path names a temporary file
    Removing,  // a handler is unlinking it; its owner waits to drop it
};

// A handler reads the states while any thread may be changing them.
static_assert(std::atomic<int>::is_always_lock_free);

struct TEntry {
    std::atomic<int> State{Free};
    char Path[MaxTemporaryPath] = {};
};

std::array<TEntry, MaxTemporaries> Entries;

#if defined(_WIN32)
// Called on the thread of a console control event, which is no signal
// handler: the Win32 call may allocate.
void RemovePath(const char* path) noexcept { RemoveFile(path); }
#else
void RemovePath(const char* path) noexcept { ::unlink(path); }
#endif

}  // namespace

int AddTemporary(const std::string& path) noexcept
{
    if (path.size() >= MaxTemporaryPath)
        return -1;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        int expected = Free;
        if (!Entries[i].State.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(Entries[i].Path, path.c_str(), path.size() + 1);
        Entries[i].State.store(Live, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void DropTemporary(int entry) noexcept
{
    if (entry < 0 || static_cast<std::size_t>(entry) >= Entries.size())
        return;
    std::atomic<int>& state = Entries[static_cast<std::size_t>(entry)].State;
    // A handler on another thread may be reading the path: the entry is not
    // given back until it is done, so no new path is written under it.
    for (;;) {
        int expected = Live;
        if (state.compare_exchange_weak(expected, Free, std::memory_order_release)
            || (expected != Live && expected != Removing))
            return;
    }
}

void RemoveTemporaries() noexcept
{
    for (TEntry& entry : Entries) {
        int expected = Live;
        if (!entry.State.compare_exchange_strong(expected, Removing, std::memory_order_acquire))
            continue;
        RemovePath(entry.Path);
        entry.State.store(Live, std::memory_order_release);
    }
}

std::size_t TemporaryCount() noexcept
{
    std::size_t count = 0;
    for (const TEntry& entry : Entries)
        count += entry.State.load(std::memory_order_acquire) != Free ? 1 : 0;
    return count;
}

}  // namespace junction::files
