#pragma once

#include "sim/outputs/OutputFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace junction::sim {

// The runs file of a sweep (--runs, or the file of --resume). A regular file,
// or a name not taken, is written as FILE.incomplete until every run is in,
// and then named FILE; one that stops early stays FILE.incomplete, for
// --resume. Standard output ("-"), a device or a pipe is written in place.
class TSweepRunsFile {
public:
    // path: empty for none; runs: the shard's number of runs.
    TSweepRunsFile(std::string path, std::uint64_t runs);

    // Opens the file, if there is one; raises EOutputError naming it.
    void Open(std::FILE* out);
    bool IsOpen() const { return static_cast<bool>(File); }

    // The header, and one line of a run (counted as kept); nothing when not open.
    void WriteHeader(const std::string& text);
    void WriteRun(const std::string& line);

    // Once every run is in: closes the file and gives it its name, with the
    // signals held back; raises EInterrupted for a signal that came before,
    // EOutputError when the file cannot be written.
    void Complete();

    // After a sweep that stopped early: closes the file, keeping what was
    // written, and says what became of it ("3 of 10 runs kept in ...").
    std::string KeepIncomplete();

private:
    std::string Path;
    std::uint64_t Runs;
    bool Replaced;           // written as Incomplete and renamed to Target
    std::string Target;      // Path with its links followed
    std::string Incomplete;  // Target.incomplete
    std::unique_ptr<TOutputFile> File;
    std::uint64_t Kept = 0;  // runs written
};

}  // namespace junction::sim
