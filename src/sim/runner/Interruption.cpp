#include "sim/runner/Interruption.h"

#include "files/TemporaryFiles.h"

#include <array>
#include <atomic>

namespace junction::sim {

#if !defined(_WIN32)
namespace {

constexpr std::array<int, 3> Stopping{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t Received = 0;

std::atomic<TLastWords> LastWords{nullptr};

// The first signal is recorded for the run to see; a second ends the
// program at once, as the signal's default does, but first removes the
// temporary files itself, since the run will not. Only async-signal-safe
// calls here.
extern "C" void RecordSignal(int signal)
{
    if (Received == 0) {
        Received = signal;
        return;
    }
    files::RemoveTemporaries();
    if (const TLastWords words = LastWords.load())
        words(signal);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Blocked while its handler runs: it ends the program once the handler
    // returns.
    raise(signal);
}

sigset_t StoppingSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : Stopping)
        sigaddset(&set, signal);
    return set;
}

}  // namespace
#endif

EInterrupted::EInterrupted(int signal) : std::runtime_error("interrupted by " + SignalName(signal)), Number(signal) {}

#if !defined(_WIN32)
TInterruptGuard::TInterruptGuard()
{
    Received = 0;
    struct sigaction record {};
    record.sa_handler = RecordSignal;
    // One handler at a time: a second signal of another kind waits for the
    // first one's handler.
    record.sa_mask = StoppingSet();
    // Writes and reads go on after the handler; the run looks at the flag.
    record.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Stopping.size(); ++i) {
        sigaction(Stopping[i], nullptr, &Saved[i]);
        if (Saved[i].sa_handler != SIG_IGN)
            sigaction(Stopping[i], &record, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &Saved[3]);
}

TInterruptGuard::~TInterruptGuard()
{
    for (std::size_t i = 0; i < Stopping.size(); ++i)
        sigaction(Stopping[i], &Saved[i], nullptr);
    sigaction(SIGPIPE, &Saved[3], nullptr);
}

int InterruptSignal() { return Received; }

void SetLastWords(TLastWords words) noexcept { LastWords.store(words); }
#endif

void ThrowIfInterrupted()
{
    if (const int signal = InterruptSignal(); signal != 0)
        throw EInterrupted(signal);
}

std::string SignalName(int signal)
{
    switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
    }
}

#if !defined(_WIN32)
TSignalsHeld::TSignalsHeld()
{
    const sigset_t set = StoppingSet();
    sigprocmask(SIG_BLOCK, &set, &Previous);
}

TSignalsHeld::~TSignalsHeld() { sigprocmask(SIG_SETMASK, &Previous, nullptr); }
#endif

}  // namespace junction::sim
