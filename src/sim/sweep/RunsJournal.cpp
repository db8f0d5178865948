#include "sim/sweep/RunsJournal.h"

#include "files/QuietThread.h"
#include "sim/outputs/OutputBuffer.h"
#include "sim/runner/Interruption.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#if defined(_WIN32)
#include <io.h>
#endif

namespace junction::sim {

namespace {

// The system's side of the journal, kept in functions of their own.

#if defined(_WIN32)
// Windows' C library: O_NOINHERIT keeps the descriptor from child processes
// as O_CLOEXEC does, and O_BINARY writes the rows' bytes as they are.
constexpr int JournalFlags = O_NOINHERIT | O_BINARY;
#else
constexpr int JournalFlags = O_CLOEXEC;
#endif

// Opens path for writing at its end, created with 0666 less the umask, cut
// to keep bytes (nothing when keep is 0); -1 and errno on failure.
int OpenJournal(const std::string& path, std::uint64_t keep)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | JournalFlags, 0666);
    if (fd < 0)
        return -1;
    if (::ftruncate(fd, static_cast<off_t>(keep)) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Writes all of size bytes; false and errno on failure.
bool WriteAll(int fd, const char* data, std::size_t size) noexcept
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

#if defined(_WIN32)
// Windows' C library has no fdatasync: _commit flushes the file to the disk.
bool SyncFile(int fd) noexcept { return ::_commit(fd) == 0; }
#else
bool SyncFile(int fd) noexcept { return ::fdatasync(fd) == 0; }
#endif

#if defined(_WIN32)
// Windows has no folder to sync: NTFS keeps a new file's name in its journal,
// and _commit has flushed the file.
void SyncFolder(const std::string&) noexcept {}
#else
// Syncs the folder that holds path, so that a new file's name outlives a
// power loss as its rows do; a folder that cannot be opened is left.
void SyncFolder(const std::string& path) noexcept
{
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

std::string Failure(const std::string& path, int error)
{
    return "cannot write " + path + (error != 0 ? ": " + std::string(std::strerror(error)) : std::string());
}

// The note of a second signal, read by its handler: fixed buffers, filled
// with the signals held back, and a lock-free count.
constexpr std::size_t NoteBytes = 8192;
std::array<char, NoteBytes> NoteBefore{};
std::array<char, NoteBytes> NoteAfter{};
std::size_t NoteBeforeSize = 0;
std::size_t NoteAfterSize = 0;
std::atomic<std::uint64_t> NoteKept{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

std::size_t CopyNote(std::array<char, NoteBytes>& buffer, const std::string& text)
{
    const std::size_t size = std::min(text.size(), buffer.size());
    std::memcpy(buffer.data(), text.data(), size);
    return size;
}

extern "C" void WriteKeptNoteOnError(int signal) noexcept { WriteKeptNote(STDERR_FILENO, signal); }

}  // namespace

TRunsJournal::TRunsJournal(std::string path, const std::string& header, std::uint64_t keep)
    : FilePath(std::move(path))
{
    errno = 0;
    Fd = OpenJournal(FilePath, keep);
    if (Fd < 0)
        throw EOutputError(Failure(FilePath, errno));
    if (keep == 0) {
        if (!WriteAll(Fd, header.data(), header.size()) || !SyncFile(Fd)) {
            const int error = errno;
            ::close(Fd);
            throw EOutputError(Failure(FilePath, error));
        }
        SyncFolder(FilePath);
    }
    Syncer = files::StartQuietThread([this] { SyncEverySecond(); });
}

TRunsJournal::~TRunsJournal()
{
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Wake.notify_all();
    if (Syncer.joinable())
        Syncer.join();
    if (Fd >= 0) {
        SyncFile(Fd);
        ::close(Fd);
    }
}

void TRunsJournal::Append(const std::string& line)
{
    // One write of the whole row to a file opened for appending: the system
    // puts it at the end whole, so the jobs need no lock between them (a row
    // longer than the system writes at once would; rows are far shorter).
    errno = 0;
    if (line.size() > JournalAtomicRow) {
        const std::lock_guard lock(Mutex);
        if (!WriteAll(Fd, line.data(), line.size()))
            throw EOutputError(Failure(FilePath, errno));
    } else if (!WriteAll(Fd, line.data(), line.size()))
        throw EOutputError(Failure(FilePath, errno));
    Dirty.store(true, std::memory_order_release);
    Count.fetch_add(1);
    KeptOneMore();
}

void TRunsJournal::Sync()
{
    if (Dirty.exchange(false, std::memory_order_acq_rel) && !SyncFile(Fd))
        Dirty = true;
}

void TRunsJournal::SyncEverySecond()
{
    std::unique_lock lock(Mutex);
    while (!Stopping) {
        Wake.wait_for(lock, std::chrono::seconds(1));
        // Synced without the lock, so that a long sync holds up no write.
        lock.unlock();
        Sync();
        lock.lock();
    }
}

void TRunsJournal::Remove()
{
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Wake.notify_all();
    if (Syncer.joinable())
        Syncer.join();
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    errno = 0;
    if (::unlink(FilePath.c_str()) != 0 && errno != ENOENT)
        throw EOutputError("cannot remove " + FilePath + ": " + std::strerror(errno));
}

void SetKeptNote(const std::string& before, std::uint64_t kept, const std::string& after)
{
    NoteBeforeSize = 0;
    NoteAfterSize = 0;
    NoteKept.store(kept);
    NoteBeforeSize = CopyNote(NoteBefore, before);
    NoteAfterSize = CopyNote(NoteAfter, after);
    SetLastWords(before.empty() && after.empty() ? nullptr : WriteKeptNoteOnError);
}

void KeptOneMore() noexcept { NoteKept.fetch_add(1); }

void WriteKeptNote(int fd, int signal) noexcept
{
    if (NoteBeforeSize == 0 && NoteAfterSize == 0)
        return;
    const char* name = signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : "a signal";
    char number[24];
    std::size_t digits = 0;
    std::uint64_t kept = NoteKept.load();
    do {
        number[sizeof number - 1 - digits++] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    } while (kept > 0 && digits < sizeof number);
    constexpr char Start[] = "junction-sim: interrupted again by ";
    WriteAll(fd, Start, sizeof Start - 1);
    WriteAll(fd, name, std::strlen(name));
    WriteAll(fd, "; ", 2);
    WriteAll(fd, NoteBefore.data(), NoteBeforeSize);
    WriteAll(fd, number + sizeof number - digits, digits);
    WriteAll(fd, NoteAfter.data(), NoteAfterSize);
}

}  // namespace junction::sim
