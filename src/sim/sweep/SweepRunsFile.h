#pragma once

#include "sim/outputs/OutputFile.h"
#include "sim/sweep/RunsJournal.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace junction::sim {

// The runs file of a sweep (--runs, or the file of --resume). A regular file,
// or a name not taken, is written in grid order as FILE.incomplete until
// every run is in, and then named FILE; one that stops early stays
// FILE.incomplete, for --resume. Beside it, FILE.journal gets every run's row
// as soon as the run is done (see TRunsJournal), so that the runs done
// outlive any end of the process; it goes once FILE, or FILE.incomplete,
// holds all its rows. Standard output ("-"), a device or a pipe is written in
// place, with no journal.
class TSweepRunsFile {
public:
    // path: empty for none; runs: the shard's number of runs.
    TSweepRunsFile(std::string path, std::uint64_t runs);

    // Whether the file is replaced, and so has a journal.
    bool HasJournal() const { return Replaced; }
    // The journal's name: the runs file's, its links followed, and ".journal".
    std::string JournalPath() const;

    // Opens the file, if there is one; raises EOutputError naming it.
    void Open(std::FILE* out);
    bool IsOpen() const { return static_cast<bool>(File); }

    // The header, and one line of a run (counted as kept); nothing when not
    // open. The header opens the journal too: keep is the bytes of an earlier
    // journal to go on with (0: start it anew), earlier how many runs the
    // earlier files of --resume hold, earlierFiles their names ("FILE.incomplete
    // and ", or empty).
    void WriteHeader(const std::string& text, std::uint64_t keep = 0, std::uint64_t earlier = 0,
                     const std::string& earlierFiles = {});
    void WriteRun(const std::string& line);

    // The journal, while it is open; null when there is none.
    TRunsJournal* Journal() { return RunsJournal.get(); }

    // Once every run is in: closes the file and gives it its name, and
    // removes the journal, with the signals held back; raises EInterrupted for
    // a signal that came before, EOutputError when the file cannot be written.
    void Complete();

    // After a sweep that stopped early: closes the file, keeping what was
    // written, and says what became of it ("3 of 10 runs kept in ..."); the
    // journal stays unless the file holds all its rows.
    std::string KeepIncomplete();

    // After a sweep that failed: drops the file and says what the journal
    // keeps ("; 3 of 10 runs kept in FILE.journal (...)"), or nothing.
    std::string KeepJournal();

private:
    std::string ResumeHint() const;

    std::string Path;
    std::uint64_t Runs;
    bool Replaced;           // written as Incomplete and renamed to Target
    std::string Target;      // Path with its links followed
    std::string Incomplete;  // Target.incomplete
    std::unique_ptr<TOutputFile> File;
    std::uint64_t Kept = 0;     // runs written
    std::unique_ptr<TRunsJournal> RunsJournal;
    std::uint64_t Earlier = 0;  // runs that the files of --resume hold
    std::string EarlierFiles;
};

}  // namespace junction::sim
