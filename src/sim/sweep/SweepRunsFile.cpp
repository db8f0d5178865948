/*
 * Writes the runs of a sweep so that a stop midway leaves them usable. A regular or new file is
 * written under a side name, with a journal beside it, and takes its real name only in Complete; a
 * pipe or device is written in place. The order is Open, WriteHeader, WriteRun for each run, then
 * Complete, or on a stop KeepIncomplete or KeepJournal, whose texts say what remains. With an
 * empty path no file is opened and these calls write nothing.
 */
#include "sim/sweep/SweepRunsFile.h"

#include "files/FileCalls.h"
#include "sim/options/MessageText.h"
#include "sim/runner/Interruption.h"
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
    // Any failure of stat counts as a name not taken.
    return ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

}  // namespace

// Replaced is worked out from the member, since the parameter has been moved from; Path must
// therefore be declared before it.
TSweepRunsFile::TSweepRunsFile(std::string path, std::uint64_t runs)
    : Path(std::move(path)), Runs(runs), Replaced(!Path.empty() && Path != "-" && IsReplacedFile(Path))
{
}

std::string TSweepRunsFile::JournalPath() const { return FollowLinks(Path) + ".journal"; }

void TSweepRunsFile::Open(std::FILE* out)
{
    if (Replaced) {
        // Both names come from the link's target, so a linked runs file is replaced where it lies
        // and the link stays.
        Target = FollowLinks(Path);
        Incomplete = Target + ".incomplete";
        File = std::make_unique<TOutputFile>(Incomplete, out);
    } else if (!Path.empty())
        File = std::make_unique<TOutputFile>(Path, out);
}

std::string TSweepRunsFile::ResumeHint() const { return " (--resume " + Path + " runs the rest)"; }

void TSweepRunsFile::WriteHeader(const std::string& text, std::uint64_t keep, std::uint64_t earlier,
                                 const std::string& earlierFiles)
{
    if (!File)
        return;
    Write(*File, text);
    if (!Replaced)
        return;
    Earlier = earlier;
    EarlierFiles = earlierFiles;
    RunsJournal = std::make_unique<TRunsJournal>(Target + ".journal", text, keep);
    const TSignalsHeld held;
    SetKeptNote("", Earlier,
                Printable(" of " + std::to_string(Runs) + " runs kept in " + EarlierFiles + RunsJournal->Path()
                          + ResumeHint())
                    + "\n");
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
    // Comes before the commit, while File is still set, so KeepIncomplete can still commit what
    // was written.
    ThrowIfInterrupted();
    File->Commit();
    File.reset();
    // ReplaceWith, not std::rename: Windows' rename refuses a name that
    // exists, and the runs file of a --resume always does.
    if (Replaced)
        if (const std::error_code ec = files::ReplaceWith(Incomplete, Target))
            throw EOutputError("cannot write " + Path + ": " + std::strerror(ec.value()));
    // The note goes before the journal it names, and the journal only after the replacement, so
    // that a failed replacement still leaves the journalled runs.
    SetKeptNote("", 0, "");
    if (RunsJournal) {
        RunsJournal->Remove();
        RunsJournal.reset();
    }
}

std::string TSweepRunsFile::KeepIncomplete()
{
    if (!File)
        return "nothing was written";
    const TSignalsHeld held;
    // With 30 earlier runs and 12 appended, 42 are journalled; if only 35 reached the file, the
    // text names both files and counts 42.
    const std::uint64_t journalled = RunsJournal ? Earlier + RunsJournal->Appended() : 0;
    try {
        File->Commit();
        File.reset();
    } catch (const EOutputError& error) {
        File.reset();
        if (RunsJournal && journalled > 0)
            return std::string("the runs file was not kept (") + error.what() + ")" + KeepJournal();
        return std::string("nothing was kept (") + error.what() + ")";
    }
    // Output written in place has no journal to resume from, so this text carries no resume hint.
    if (!Replaced)
        return std::to_string(Kept) + " runs were written to " + Path;
    std::string where = Incomplete;
    std::uint64_t kept = Kept;
    if (RunsJournal) {
        // The journal goes only when the file holds every run it holds.
        if (journalled <= Kept) {
            SetKeptNote("", 0, "");
            RunsJournal->Remove();
            RunsJournal.reset();
        } else {
            where += " and " + RunsJournal->Path();
            kept = journalled;
        }
    }
    const std::string tail = " of " + std::to_string(Runs) + " runs kept in " + where + ResumeHint();
    // What a second signal from here on says.
    SetKeptNote("", kept, Printable(tail) + "\n");
    return std::to_string(kept) + tail;
}

std::string TSweepRunsFile::KeepJournal()
{
    File.reset();
    if (!RunsJournal)
        return {};
    const TSignalsHeld held;
    const std::uint64_t kept = Earlier + RunsJournal->Appended();
    SetKeptNote("", 0, "");
    if (kept == 0) {
        // A journal of no run is no use to anyone.
        try {
            RunsJournal->Remove();
        } catch (const EOutputError&) {
        }
        RunsJournal.reset();
        return {};
    }
    // Remove is not called here, as the text below sends the user to this journal.
    RunsJournal.reset();
    // Opens with a semicolon because it is appended to the message of a failure, as in
    // KeepIncomplete.
    return "; " + std::to_string(kept) + " of " + std::to_string(Runs) + " runs kept in " + EarlierFiles
           + Target + ".journal" + ResumeHint();
}

}  // namespace junction::sim
