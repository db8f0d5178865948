// The run's interruptions on Windows: console control events in the place
// of POSIX signals (Interruption.h says what each one counts as).
#include "sim/runner/Interruption.h"

#include "files/TemporaryFiles.h"

#include <atomic>

#include <windows.h>

namespace junction::sim {

namespace {

std::atomic<int> Received{0};
std::atomic<TLastWords> LastWords{nullptr};
// Set when the run has finished with its files, so that a handler waiting
// for it (the console closing) may return.
std::atomic<bool> Guarded{false};

int SignalOf(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: return SIGINT;
    case CTRL_CLOSE_EVENT: return SIGHUP;
    default: return SIGTERM;  // CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT
    }
}

BOOL WINAPI RecordEvent(DWORD event)
{
    const int signal = SignalOf(event);
    int none = 0;
    const bool first = Received.compare_exchange_strong(none, signal);
    if (first && event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT)
        return TRUE;
    if (first) {
        // Windows ends the process once this returns, or after a few seconds:
        // the run is given that time to end between ticks and tidy up.
        for (int waited = 0; Guarded.load() && waited < 400; ++waited)
            Sleep(10);
    }
    // A second event, or the end of the process: the temporaries go first,
    // once a rename of the run's files has finished.
    {
        const files::TStopEventsHeld held;
        files::RemoveTemporaries();
        if (const TLastWords words = LastWords.load())
            words(signal);
    }
    ExitProcess(static_cast<UINT>(ExitStatus(TEnding::Interrupted, signal)));
}

}  // namespace

TInterruptGuard::TInterruptGuard()
{
    Received = 0;
    Guarded = true;
    // A process started with Ctrl+C ignored (its parent's choice, the
    // counterpart of nohup) keeps ignoring it: SetConsoleCtrlHandler(nullptr,
    // TRUE) was inherited and Ctrl+C never reaches a handler.
    Installed = SetConsoleCtrlHandler(RecordEvent, TRUE) != 0;
}

TInterruptGuard::~TInterruptGuard()
{
    Guarded = false;
    if (Installed)
        SetConsoleCtrlHandler(RecordEvent, FALSE);
}

int InterruptSignal() { return Received.load(); }

void SetLastWords(TLastWords words) noexcept { LastWords.store(words); }

TSignalsHeld::TSignalsHeld() = default;

TSignalsHeld::~TSignalsHeld() = default;

}  // namespace junction::sim
