#include "files/ReplacedFile.h"

#include "files/FileCalls.h"
#include "files/TemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#if !defined(_WIN32)
#include <csignal>

#include <pthread.h>
#include <sys/stat.h>
#endif

namespace junction::files {

namespace {

// Links followed at most, as the system does before it gives ELOOP.
constexpr int MostLinks = 40;

EFileError Failure(int error) { return EFileError(error != 0 ? std::strerror(error) : ""); }

std::string RandomSuffix(std::mt19937& generator)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = Digits[generator() % (sizeof Digits - 1)];
    return suffix;
}

#if defined(_WIN32)
// Windows has no signals to hold back: its console control events come on a
// thread of their own, which waits for this to go before it removes files.
using TSignalsBlocked = TStopEventsHeld;
#else
// Holds every signal back while it exists, so that a file and its entry
// among the temporary files come and go together for a handler.
class TSignalsBlocked {
public:
    TSignalsBlocked()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &Previous);
    }
    ~TSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &Previous, nullptr); }
    TSignalsBlocked(const TSignalsBlocked&) = delete;
    TSignalsBlocked& operator=(const TSignalsBlocked&) = delete;

private:
    sigset_t Previous;
};
#endif

}  // namespace

// Renaming onto a link would replace the link, not the file it points to. The path returned need
// not exist, as a dangling link ends the loop too.
std::string FollowLinks(const std::string& path)
{
    std::filesystem::path target = path;
    for (int hop = 0;; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)))
            return target.string();
        if (hop == MostLinks)
            throw Failure(ELOOP);
        const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
        if (ec)
            throw Failure(ec.value());
        // A relative link counts from its own directory: "out/a" pointing to "b" gives "out/b".
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

TReplacedFile::TReplacedFile(const std::string& path) : Resolved(FollowLinks(path))
{
    std::error_code ec;
    const auto status = std::filesystem::status(Resolved, ec);
    if (std::filesystem::is_directory(status))
        throw Failure(EISDIR);
    // True for an existing target such as a device or pipe, false for a missing one.
    Direct = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::FILE* TReplacedFile::CreateTemporary()
{
    std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        std::string candidate = Resolved + ".tmp-" + RandomSuffix(generator);
        const TSignalsBlocked blocked;
        errno = 0;
        std::FILE* file = CreateExclusive(candidate, Resolved);
        if (file != nullptr) {
            Entry = AddTemporary(candidate);
            Temp = std::move(candidate);
            return file;
        }
        if (errno != EEXIST || attempt == 100)
            throw Failure(errno);
    }
}

void TReplacedFile::Rename()
{
    std::error_code ec;
    {
        const TSignalsBlocked blocked;
        ec = ReplaceWith(Temp, Resolved);
        if (!ec) {
            DropTemporary(Entry);
            Entry = -1;
        }
    }
    if (ec) {
        Discard();
        throw EFileError(ec.message());
    }
    Temp.clear();
}

void TReplacedFile::Discard() noexcept
{
    if (!Temp.empty()) {
        RemoveFile(Temp);
        DropTemporary(Entry);
        Entry = -1;
        Temp.clear();
    }
}

}  // namespace junction::files
