#include "VideoFile.h"

#include "VideoError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace junction::video {

namespace {

EVideoError Failure(const std::string& path, int error)
{
    return EVideoError("write", path, error != 0 ? std::strerror(error) : "the file cannot be created");
}

std::string RandomSuffix(std::mt19937& generator)
{
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = Digits[generator() % (sizeof Digits - 1)];
    return suffix;
}

// Links followed at most, as the system does before it gives ELOOP.
constexpr int MostLinks = 40;

// path with the links at its end followed to the file they lead to, which
// need not exist.
std::string FollowLinks(const std::string& path)
{
    std::filesystem::path target = path;
    for (int hop = 0;; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)))
            return target.string();
        if (hop == MostLinks)
            throw Failure(path, ELOOP);
        const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
        if (ec)
            throw Failure(path, ec.value());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

}  // namespace

TVideoFile::TVideoFile(std::string path) : Target(std::move(path)), Resolved(FollowLinks(Target))
{
    std::error_code ec;
    const auto status = std::filesystem::status(Resolved, ec);
    if (std::filesystem::is_directory(status))
        throw Failure(Target, EISDIR);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Direct = true;
        return;
    }
    std::mt19937 generator{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        std::string candidate = Resolved + ".tmp-" + RandomSuffix(generator);
        errno = 0;
        std::FILE* file = std::fopen(candidate.c_str(), "wbx");
        if (file != nullptr) {
            // The file it replaces keeps its permission bits.
            struct stat existing {};
            if (::stat(Resolved.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
                ::fchmod(::fileno(file), existing.st_mode & 07777);
            std::fclose(file);
            Temp = std::move(candidate);
            return;
        }
        if (errno != EEXIST || attempt == 100)
            throw Failure(Target, errno);
    }
}

TVideoFile::~TVideoFile() { Discard(); }

void TVideoFile::Commit()
{
    if (Direct || Committed)
        return;
    if (Temp.empty())
        throw EVideoError("write", Target, "the recording was abandoned");
    std::error_code ec;
    std::filesystem::rename(Temp, Resolved, ec);
    if (ec) {
        Discard();
        throw EVideoError("write", Target, ec.message());
    }
    Temp.clear();
    Committed = true;
}

void TVideoFile::Discard() noexcept
{
    if (!Temp.empty()) {
        std::remove(Temp.c_str());
        Temp.clear();
    }
}

}  // namespace junction::video
