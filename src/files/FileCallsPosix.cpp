/*
 * Creates, swaps and removes files through POSIX and standard library calls, reporting failure by
 * return value, not exception.
 */
#include "files/FileCalls.h"

#include <filesystem>

#include <sys/stat.h>

namespace junction::files {

std::FILE* CreateExclusive(const std::string& path, const std::string& model)
{
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file == nullptr)
        return nullptr;
    struct stat existing {};
    // fchmod ignores the umask: a 0664 model gives 0664 even under umask 077. Without a regular
    // model, fopen's mode stays.
    if (::stat(model.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(::fileno(file), existing.st_mode & 07777);
    return file;
}

std::error_code ReplaceWith(const std::string& from, const std::string& to)
{
    std::error_code ec;
    // Fails across file systems, so both paths must share one.
    std::filesystem::rename(from, to, ec);
    return ec;
}

bool RemoveFile(const std::string& path) noexcept { return std::remove(path.c_str()) == 0; }

}  // namespace junction::files
