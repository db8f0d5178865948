/*
 * Writes an output under a random temporary name beside its target and renames it over the target
 * on commit, so a failed run leaves the old content in place. With a commit group, Commit() only
 * closes the file and queues it, and CommitAll() later does the queued renames in one go. Standard
 * output and existing targets that are not regular files are written directly and are never
 * renamed. Discard() is the shared clean-up for failures and destruction.
 */
#include "OutputFile.h"

#include "Interruption.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace junction::sim {

namespace {

// Links followed at most, as the system does before it gives ELOOP.
constexpr int MostLinks = 40;

std::string Failure(const std::string& path, int error)
{
    return "cannot write " + path + (error != 0 ? ": " + std::string(std::strerror(error)) : std::string());
}

std::string RandomSuffix(std::mt19937& generator)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = Digits[generator() % (sizeof Digits - 1)];
    return suffix;
}

}  // namespace

std::string FollowLinks(const std::string& path)
{
    std::filesystem::path target = path;
    for (int hop = 0;; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)))
            return target.string();
        // Forty links are followed; a target that is still a link after that raises ELOOP, which
        // also ends a loop of links.
        if (hop == MostLinks)
            throw EOutputError(Failure(path, ELOOP));
        const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
        if (ec)
            throw EOutputError(Failure(path, ec.value()));
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

void TCommitGroup::CommitAll()
{
    // Lives until the function returns, so it covers the check as well as the renames. The check
    // comes before the first rename, while no file has its name yet.
    const TSignalsHeld held;
    ThrowIfInterrupted();
    for (TOutputFile* file : Completed)
        file->Rename();
    Completed.clear();
    for (const auto& rename : Renames)
        rename();
    Renames.clear();
}

TOutputFile::TOutputFile(std::string path, std::FILE* standardOutput, TCommitGroup* group)
    : Path(std::move(path)), Group(group)
{
    if (Path == "-") {
        Stream = standardOutput;
        StreamSink.emplace(Stream, "standard output");
        return;
    }

    Target = FollowLinks(Path);
    std::error_code ec;
    const auto status = std::filesystem::status(Target, ec);
    if (std::filesystem::is_directory(status))
        throw EOutputError(Failure(Path, EISDIR));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        errno = 0;
        Stream = std::fopen(Target.c_str(), "wb");
        if (Stream == nullptr)
            throw EOutputError(Failure(Path, errno));
    } else {
        std::mt19937 generator{std::random_device{}()};
        for (int attempt = 0; Stream == nullptr; ++attempt) {
            TempPath = Target + ".tmp-" + RandomSuffix(generator);
            errno = 0;
            // The x makes fopen fail with EEXIST instead of emptying a file that has this name;
            // only that error leads to another suffix, for at most 101 tries.
            Stream = std::fopen(TempPath.c_str(), "wbx");
            if (Stream == nullptr && (errno != EEXIST || attempt == 100)) {
                const int error = errno;
                TempPath.clear();
                throw EOutputError(Failure(Path, error));
            }
        }
        // The file it replaces keeps its permission bits.
        struct stat existing {};
        if (::stat(Target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::fchmod(::fileno(Stream), existing.st_mode & 07777);
    }
    Owned = true;
    StreamSink.emplace(Stream, Path);
}

TOutputFile::~TOutputFile() { Discard(); }

void TOutputFile::Commit()
{
    StreamSink->Flush();
    if (!Owned)
        return;
    // fclose gives up the stream even when it fails, so ownership ends first and Discard() cannot
    // close it twice.
    Owned = false;
    errno = 0;
    const bool closed = std::fclose(Stream) == 0;
    Stream = nullptr;
    if (!closed) {
        const int error = errno;
        Discard();
        throw EOutputError(Failure(Path, error));
    }
    if (TempPath.empty())
        return;
    if (Group)
        Group->Add(*this);
    else
        Rename();
}

void TOutputFile::Rename()
{
    std::error_code ec;
    std::filesystem::rename(TempPath, Target, ec);
    if (ec) {
        Discard();
        throw EOutputError("cannot write " + Path + ": " + ec.message());
    }
    // An empty TempPath marks the rename as done; otherwise the destructor would try to remove the
    // old temporary name.
    TempPath.clear();
}

void TOutputFile::Discard() noexcept
{
    if (Owned && Stream != nullptr)
        std::fclose(Stream);
    Owned = false;
    Stream = nullptr;
    if (!TempPath.empty()) {
        std::remove(TempPath.c_str());
        TempPath.clear();
    }
}

}  // namespace junction::sim
