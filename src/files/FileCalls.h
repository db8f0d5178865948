#pragma once

#include <cstdio>
#include <string>
#include <system_error>

// The calls of the file replacement that differ between systems: POSIX in
// FileCallsPosix.cpp, the Win32 file API in FileCallsWindows.cpp. Paths are
// the program's narrow strings (UTF-8 on Windows, turned into UTF-16 for the
// wide calls).
namespace junction::files {

// Creates path, which must not exist yet, and opens it for writing in binary
// mode. The creation is exclusive (O_EXCL, or CREATE_NEW on Windows): when
// the name is taken, nothing is opened and errno is EEXIST. A regular file at
// model lends the new file its permission bits (on POSIX). nullptr with errno
// set on failure.
std::FILE* CreateExclusive(const std::string& path, const std::string& model);

// Puts from in the place of to in one step: to, if it exists, is replaced and
// never missing meanwhile.
std::error_code ReplaceWith(const std::string& from, const std::string& to);

// Removes the file path; false when it could not.
bool RemoveFile(const std::string& path) noexcept;

}  // namespace junction::files
