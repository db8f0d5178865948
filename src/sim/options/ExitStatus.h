#pragma once

namespace junction::sim {

// Exit statuses of junction-sim.
inline constexpr int ExitDone = 0;
inline constexpr int ExitOutputFailed = 1;  // a file or standard output could not be written
inline constexpr int ExitRefused = 2;       // a refused command line or initial text
// Standard output's reader went away (head): quiet, as a program killed by
// SIGPIPE, with nothing written.
inline constexpr int ExitBrokenPipe = 128 + 13;
// Ended by SIGINT, SIGTERM or SIGHUP: 128 + the signal's number, as a shell
// reports a program the signal killed; nothing written.
inline constexpr int ExitInterrupted(int signal) { return 128 + signal; }

}  // namespace junction::sim
