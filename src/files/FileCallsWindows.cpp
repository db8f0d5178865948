#include "files/FileCalls.h"

#include "files/WideText.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace junction::files {

namespace {

// The C library's errno for a Win32 error, for the words strerror gives.
int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    default: return EIO;
    }
}

}  // namespace

// msvcrt's fopen ignores the "x" of "wbx", so the exclusive create is
// CreateFileW's CREATE_NEW; the handle becomes a descriptor and a stream.
std::FILE* CreateExclusive(const std::string& path, const std::string&)
{
    const std::wstring wide = Wide(path);
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        DeleteFileW(wide.c_str());
        errno = EMFILE;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int error = errno;
        _close(descriptor);
        DeleteFileW(wide.c_str());
        errno = error;
    }
    return file;
}

// MoveFileExW with MOVEFILE_REPLACE_EXISTING puts the new file in the old
// one's place in one step on one volume; MOVEFILE_WRITE_THROUGH returns once
// the move is on the disk.
std::error_code ReplaceWith(const std::string& from, const std::string& to)
{
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return std::error_code(ErrnoOf(GetLastError()), std::generic_category());
}

bool RemoveFile(const std::string& path) noexcept
{
    try {
        return DeleteFileW(Wide(path).c_str()) != 0;
    } catch (...) {
        return false;
    }
}

}  // namespace junction::files
