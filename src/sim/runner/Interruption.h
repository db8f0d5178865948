#pragma once

#include <csignal>
#include <stdexcept>
#include <string>

namespace junction::sim {

// A run ended early by SIGINT, SIGTERM or SIGHUP. Signal() is its number.
class EInterrupted : public std::runtime_error {
public:
    explicit EInterrupted(int signal);
    int Signal() const { return Number; }

private:
    int Number;
};

// While it exists, SIGINT, SIGTERM and SIGHUP only record that they came:
// the run looks between ticks (ThrowIfInterrupted) and once more just before
// its files get their names, and then ends, removing its temporary files. A
// second one of them ends the program at once, as the signal's default does.
// A signal that was ignored when the program started (nohup) stays ignored.
// SIGPIPE is ignored as well, so that a reader that goes away shows up as a
// failed write (EPIPE), which the run handles like an interruption.
class TInterruptGuard {
public:
    TInterruptGuard();
    ~TInterruptGuard();
    TInterruptGuard(const TInterruptGuard&) = delete;
    TInterruptGuard& operator=(const TInterruptGuard&) = delete;

private:
    struct sigaction Saved[4];
};

// The first of the signals received while a guard existed; 0 for none.
int InterruptSignal();

// Raises EInterrupted when one of the signals has come.
void ThrowIfInterrupted();

// What a second signal writes before it ends the program (words(signal),
// async-signal-safe; null for nothing): a sweep's count of the runs it keeps.
using TLastWords = void (*)(int signal) noexcept;
void SetLastWords(TLastWords words) noexcept;

// "SIGINT", "SIGTERM", "SIGHUP".
std::string SignalName(int signal);

// Holds the three signals back while it exists, so that the files of a run
// are renamed all or none; they are delivered when it goes.
class TSignalsHeld {
public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;

private:
    sigset_t Previous;
};

}  // namespace junction::sim
