#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace junction::sim {

// The journal of a sweep's runs file: FILE.journal beside FILE, itself a
// runs file (the header, then a row for every run) whose rows are in the
// order the runs finish. Each row goes to the system with one write as soon
// as its run is done, so that it outlives the process however that ends
// (SIGKILL, the OOM killer, a second signal); the file is synced to the disk
// at most about a second after a row was written, so that a power loss costs
// at most the last second of rows. A write cut short (a power loss) leaves a
// last line without its line feed, which --resume drops.
//
// While a journal is open, a second stopping signal, which ends the program
// at once, first writes on standard error how many runs are kept and how to
// resume (see SetKeptNote).
// Rows up to this many bytes go to the journal in one write that no other
// write splits; a longer row takes a lock.
inline constexpr std::size_t JournalAtomicRow = 4096;

class TRunsJournal {
public:
    // Opens path. With keep, the rows of the first keep bytes are kept (the
    // complete rows an earlier sweep left, its torn last line cut off) and
    // the new rows follow; keep 0 starts the file anew with header. Raises
    // EOutputError naming path.
    TRunsJournal(std::string path, const std::string& header, std::uint64_t keep);
    TRunsJournal(const TRunsJournal&) = delete;
    TRunsJournal& operator=(const TRunsJournal&) = delete;
    // Syncs and closes the file, which stays.
    ~TRunsJournal();

    // Writes one row, from any thread; raises EOutputError naming the file.
    void Append(const std::string& line);

    // Syncs and closes the file, and removes it: its rows are in the runs
    // file now. Raises EOutputError when it cannot be removed.
    void Remove();

    const std::string& Path() const { return FilePath; }
    // The rows written by Append.
    std::uint64_t Appended() const { return Count.load(); }

private:
    void Sync();
    void SyncEverySecond();

    std::string FilePath;
    int Fd = -1;
    std::mutex Mutex;  // guards Stopping, and the writes of rows too long to go at once
    std::condition_variable Wake;
    std::atomic<bool> Dirty{false};
    bool Stopping = false;
    std::thread Syncer;
    std::atomic<std::uint64_t> Count{0};
};

// What a second stopping signal writes on standard error before the program
// ends: "junction-sim: interrupted again by SIGNAL; " + before + the number of
// runs kept + after (made Printable by the caller, ending in a line feed).
// The number starts at kept and grows by one with every KeptOneMore; an
// empty before and after write nothing. Called with the stopping signals held
// back, so that the handler never reads a note half made.
void SetKeptNote(const std::string& before, std::uint64_t kept, const std::string& after);
void KeptOneMore() noexcept;
// Writes the note on descriptor fd, naming signal; async-signal-safe.
void WriteKeptNote(int fd, int signal) noexcept;

}  // namespace junction::sim
