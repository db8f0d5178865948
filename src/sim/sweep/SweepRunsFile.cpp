#include "sim/sweep/SweepRunsFile.h"

#include "sim/runner/Interruption.h"
#include "files/FileCalls.h"
#include "sim/sweep/AggregateOutputs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace junction::sim {

namespace {

// Whether path is a file to replace (a regular file or a name not taken),
// rather than a device or a pipe written in place.
bool IsReplacedFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

}  // namespace

TSweepRunsFile::TSweepRunsFile(std::string path, std::uint64_t runs)
    : Path(std::move(path)), Runs(runs), Replaced(!Path.empty() && Path != "-" && IsReplacedFile(Path))
{
}

void TSweepRunsFile::Open(std::FILE* out)
{
    if (Replaced) {
        Target = FollowLinks(Path);
        Incomplete = Target + ".incomplete";
        File = std::make_unique<TOutputFile>(Incomplete, out);
    } else if (!Path.empty())
        File = std::make_unique<TOutputFile>(Path, out);
}

void TSweepRunsFile::WriteHeader(const std::string& text)
{
    if (File)
        Write(*File, text);
}

void TSweepRunsFile::WriteRun(const std::string& line)
{
    if (!File)
        return;
    Write(*File, line);
    ++Kept;
}

void TSweepRunsFile::Complete()
{
    if (!File)
        return;
    const TSignalsHeld held;
    ThrowIfInterrupted();
    File->Commit();
    File.reset();
    // ReplaceWith, not std::rename: Windows' rename refuses a name that
    // exists, and the runs file of a --resume always does.
    if (Replaced)
        if (const std::error_code ec = files::ReplaceWith(Incomplete, Target))
            throw EOutputError("cannot write " + Path + ": " + std::strerror(ec.value()));
}

std::string TSweepRunsFile::KeepIncomplete()
{
    if (!File)
        return "nothing was written";
    try {
        const TSignalsHeld held;
        File->Commit();
        File.reset();
    } catch (const EOutputError& error) {
        return std::string("nothing was kept (") + error.what() + ")";
    }
    if (!Replaced)
        return std::to_string(Kept) + " runs were written to " + Path;
    return std::to_string(Kept) + " of " + std::to_string(Runs) + " runs kept in " + Incomplete + " (--resume " + Path
           + " runs the rest)";
}

}  // namespace junction::sim
