#pragma once

#include <cstddef>
#include <string>

namespace junction::files {

// The temporary files of the process that are neither renamed nor removed
// yet, in a table that a signal handler may read: a fixed number of entries,
// each a path buffer allocated with the program and a lock-free state, so
// that RemoveTemporaries() takes no lock and allocates nothing. Any thread
// may add and drop entries.
inline constexpr std::size_t MaxTemporaries = 64;
// Bytes of a path, its terminating NUL included.
inline constexpr std::size_t MaxTemporaryPath = 4096;

// Enters path; returns its entry, or -1 when the table is full or the path
// longer than MaxTemporaryPath - 1 bytes: such a file is removed only by its
// owner.
int AddTemporary(const std::string& path) noexcept;

// Forgets entry (from AddTemporary; -1 is ignored), once the file is renamed
// or removed.
void DropTemporary(int entry) noexcept;

// Unlinks every file entered and not dropped. Async-signal-safe: meant for a
// handler that ends the process. The entries stay until their owners drop
// them.
void RemoveTemporaries() noexcept;

// The entries in use, for tests.
std::size_t TemporaryCount() noexcept;

#if defined(_WIN32)
// Windows has no signals to block: a console control event (Ctrl+C, the
// console window closed) runs its handler on a thread of its own, at any
// moment. While one of these exists, on any thread, such a handler that
// takes one too waits: a writer holds one while it creates a temporary and
// enters it in the table, or renames its files, as it blocks signals on
// POSIX. It may be nested on one thread.
class TStopEventsHeld {
public:
    TStopEventsHeld() noexcept;
    ~TStopEventsHeld();
    TStopEventsHeld(const TStopEventsHeld&) = delete;
    TStopEventsHeld& operator=(const TStopEventsHeld&) = delete;
};
#endif

}  // namespace junction::files
