#include "modules/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace junction::modules {

namespace {

std::mutex Mutex;

// The libraries loaded so far, by name. QLibrary leaves a library loaded when
// it is destroyed; they are kept so that a second use resolves without a search.
std::map<std::string, std::unique_ptr<QLibrary>>& Loaded()
{
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    return loaded;
}

#if defined(_WIN32)
// The program's file, as Windows knows it.
QString ExecutableFile()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return QDir::fromNativeSeparators(QString::fromWCharArray(path.data(), static_cast<qsizetype>(length)));
        path.resize(path.size() * 2);
    }
}
#else
// The program's file, from the kernel's link to it.
QString ExecutableFile()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.symLinkTarget() : QString();
}
#endif

// The running program's folder. Before an application object exists (a run of
// junction-sim that makes no picture has none), the system's word for it.
QString ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    const QString file = ExecutableFile();
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

}  // namespace

std::string ModuleFolder()
{
    const QString program = ProgramFolder();
    if (program.isEmpty())
        return {};
    return QDir::cleanPath(program + QStringLiteral("/" JUNCTION_MODULE_FROM_BIN)).toStdString();
}

void* ModuleSymbol(const std::string& name, const char* symbol)
{
    const std::lock_guard lock(Mutex);
    auto& library = Loaded()[name];
    if (!library) {
        const std::string folder = ModuleFolder();
        // Without a folder, the system's search path.
        const QString file = QString::fromStdString(folder.empty() ? name : folder + "/" + name);
        auto loading = std::make_unique<QLibrary>(file);
        if (!loading->load()) {
            const std::string reason = loading->errorString().toStdString();
            Loaded().erase(name);
            throw EModuleError(name, reason);
        }
        library = std::move(loading);
    }
    void* address = reinterpret_cast<void*>(library->resolve(symbol));
    if (address == nullptr)
        throw EModuleError(name, library->errorString().toStdString());
    return address;
}

bool ModuleLoaded(const std::string& name)
{
    const std::lock_guard lock(Mutex);
    const auto found = Loaded().find(name);
    return found != Loaded().end() && found->second && found->second->isLoaded();
}

}  // namespace junction::modules
