#pragma once

#include <csignal>
#include <cstdint>

// Windows has no SIGHUP: the number that the console window's closing is
// reported as (an interruption), the one it has on POSIX.
#if defined(_WIN32) && !defined(SIGHUP)
#define SIGHUP 1
#endif

namespace junction {

// How a program of the junction ends (junction-sim, the window's command
// line), each way with its exit status: the one table of them.
enum class TEnding : std::uint8_t {
    Done,
    OutputFailed,  // a file or standard output could not be written, a video not encoded, memory not had
    Refused,       // a refused command line, scenario file, runs file or initial text
    BrokenPipe,    // standard output's reader went away (head): quiet, as a program SIGPIPE killed
    Interrupted,   // SIGINT, SIGTERM or SIGHUP; nothing written
};

// The exit status of ending; signal is the interruption's number (an
// interrupted program ends with 128 + it, as a shell reports a program the
// signal killed).
constexpr int ExitStatus(TEnding ending, int signal = 0)
{
    switch (ending) {
    case TEnding::Done: return 0;
    case TEnding::OutputFailed: return 1;
    case TEnding::Refused: return 2;
    case TEnding::BrokenPipe: return 128 + 13;  // SIGPIPE's number, which Windows lacks
    case TEnding::Interrupted: return 128 + signal;
    }
    return 1;
}

}  // namespace junction
