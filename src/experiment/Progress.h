#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace junction::experiment {

// Whether stream is a terminal (and so a person is watching it).
bool IsTerminal(std::FILE* stream);

// "12 of 32 runs, about 4 s left": done of total in unit, and the time left
// at the pace so far; without an estimate while nothing is done.
std::string ProgressText(std::uint64_t done, std::uint64_t total, std::string_view unit,
                         std::chrono::steady_clock::duration elapsed);

// "about 4 s left", "about 3 min 20 s left", "about 2 h 5 min left".
std::string TimeLeftText(std::chrono::steady_clock::duration left);

// A line of progress on a terminal, rewritten in place ("\r" and an erase to
// the end of the line) and erased again when the work ends, so that the
// stream then holds only what the program writes after it. Shows nothing
// before delay has passed since construction, so short work stays silent,
// nor when the stream is not a terminal.
class TProgressLine {
public:
    TProgressLine(std::FILE* stream, bool enabled, std::uint64_t total, std::string unit,
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;
    ~TProgressLine() { Clear(); }

    // done of total so far; rewrites the line at most five times a second.
    void Show(std::uint64_t done);
    // Erases the line when one was shown.
    void Clear();

private:
    std::FILE* Stream;
    bool Enabled;
    std::uint64_t Total;
    std::string Unit;
    std::chrono::steady_clock::time_point Start;
    std::chrono::steady_clock::time_point LastShown;
    std::chrono::milliseconds Delay;
    bool Shown = false;
};

}  // namespace junction::experiment
