#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace junction {

// A C stream whose bytes a test reads back: a stream in memory where the C
// library has one (open_memstream), else a temporary file in the user's
// temporary folder that goes when it is closed (Windows' C library has no
// memory streams, and its tmpfile() writes to the drive's root).
class TCapturedStream {
public:
    TCapturedStream()
    {
#if defined(_WIN32)
        wchar_t folder[MAX_PATH + 1];
        wchar_t name[MAX_PATH + 1];
        if (GetTempPathW(MAX_PATH + 1, folder) != 0 && GetTempFileNameW(folder, L"cap", 0, name) != 0)
            Stream = _wfopen(name, L"w+bD");
#else
        Stream = open_memstream(&Buffer, &Size);
#endif
    }
    ~TCapturedStream()
    {
        if (Stream != nullptr)
            std::fclose(Stream);
        std::free(Buffer);
    }
    TCapturedStream(const TCapturedStream&) = delete;
    TCapturedStream& operator=(const TCapturedStream&) = delete;

    std::FILE* Get() const { return Stream; }

    // Everything written so far.
    std::string Text()
    {
        std::fflush(Stream);
#if defined(_WIN32)
        const long end = std::ftell(Stream);
        std::string text(static_cast<std::size_t>(end > 0 ? end : 0), '\0');
        std::rewind(Stream);
        const std::size_t read = std::fread(text.data(), 1, text.size(), Stream);
        text.resize(read);
        std::fseek(Stream, 0, SEEK_END);
        return text;
#else
        return std::string(Buffer, Size);
#endif
    }

private:
    std::FILE* Stream = nullptr;
    char* Buffer = nullptr;
    std::size_t Size = 0;
};

}  // namespace junction
