/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target. The
 * constructor resolves links and refuses a directory, CreateTemporary opens the file to write, and
 * then either Rename puts it in place or Discard removes it. Temp and Entry tie these steps
 * together: they name the pending file and its place among the temporaries. Neither Rename nor
 * Discard closes the FILE handed out.
 */
#include "files/ReplacedFile.h"

#include "files/TemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <csignal>

#include <pthread.h>
#include <sys/stat.h>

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

// Holds every signal back while it exists, so that a file and its entry
// among the temporary files come and go together for a handler.
class TSignalsBlocked {
public:
    // Only the calling thread's mask changes, and the destructor restores the earlier mask, so
    // these objects may nest.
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
        // Being in the target's directory keeps the later rename within one directory.
        std::string candidate = Resolved + ".tmp-" + RandomSuffix(generator);
        const TSignalsBlocked blocked;
        errno = 0;
        // The "x" makes fopen fail on an existing name, which leads to another suffix, up to 101
        // tries.
        std::FILE* file = std::fopen(candidate.c_str(), "wbx");
        if (file != nullptr) {
            Entry = AddTemporary(candidate);
            struct stat existing {};
            // Carries the old file's permission bits over, which the rename would otherwise lose.
            if (::stat(Resolved.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
                ::fchmod(::fileno(file), existing.st_mode & 07777);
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
        std::filesystem::rename(Temp, Resolved, ec);
        if (!ec) {
            DropTemporary(Entry);
            Entry = -1;
        }
    }
    // Signals are let through again before this point. Temp is still set, so Discard can find the
    // file to remove.
    if (ec) {
        Discard();
        throw EFileError(ec.message());
    }
    Temp.clear();
}

void TReplacedFile::Discard() noexcept
{
    if (!Temp.empty()) {
        // The file goes before its entry, so it is never left on disk unlisted. Clearing Temp
        // makes a second call do nothing.
        std::remove(Temp.c_str());
        DropTemporary(Entry);
        Entry = -1;
        Temp.clear();
    }
}

}  // namespace junction::files
