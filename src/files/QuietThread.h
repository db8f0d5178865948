#pragma once

#include <thread>
#include <utility>

#if !defined(_WIN32)
#include <csignal>
#include <pthread.h>
#endif

namespace junction::files {

// Starts a thread in which the signals that stop a run (SIGINT, SIGTERM,
// SIGHUP) are blocked from its first instruction, so that a signal sent to
// the process always reaches the thread that started the run. That thread
// holds the signals back while it creates a temporary file and enters it in
// the table of temporaries, so a handler never runs between the two; a
// worker thread taking the signal could.
template <typename... Args>
std::thread StartQuietThread(Args&&... args)
{
#if defined(_WIN32)
    return std::thread(std::forward<Args>(args)...);
#else
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGHUP);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stopping, &previous);
    try {
        std::thread thread(std::forward<Args>(args)...);
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return thread;
    } catch (...) {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
    }
#endif
}

}  // namespace junction::files
