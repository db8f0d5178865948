// Starts a program with the Qt variables that wine does not hand over.
// wine keeps every QT_* variable of the Linux environment from the Windows
// program it starts, so script/wine-run renames each QT_NAME=VALUE to
// JUNCTION_WINE_QT_NAME=VALUE and starts the program through this one, which
// sets QT_NAME=VALUE again (a Windows process passes its variables on to its
// children unfiltered), runs the rest of its command line as it stands and
// ends with the program's exit status.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t Prefix[] = L"JUNCTION_WINE_";

// The command line after its first word (this program's name), as Windows'
// rules for the first word have it: quoted up to the next quote, else up to
// the first blank.
const wchar_t* Rest(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"')
            ++line;
        if (*line == L'"')
            ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

void RestoreQtVariables()
{
    wchar_t* block = GetEnvironmentStringsW();
    if (block == nullptr)
        return;
    const std::size_t prefix = std::wcslen(Prefix);
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text = entry;
        const std::size_t equals = text.find(L'=', 1);
        if (equals == std::wstring::npos || text.compare(0, prefix, Prefix) != 0)
            continue;
        const std::wstring name = text.substr(prefix, equals - prefix);
        if (name.rfind(L"QT_", 0) == 0)
            SetEnvironmentVariableW(name.c_str(), text.c_str() + equals + 1);
    }
    FreeEnvironmentStringsW(block);
}

}  // namespace

int wmain()
{
    std::wstring command = Rest(GetCommandLineW());
    if (command.empty()) {
        std::fputws(L"usage: junction-wine-environment PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    RestoreQtVariables();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fwprintf(stderr, L"junction-wine-environment: cannot start %ls (error %lu)\n", command.c_str(),
                      GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
