/*
 * Estimates the time a piece of work still needs and rewrites one terminal line with it. Show
 * drops calls that come too early or too soon after the last one drawn, and Clear, which the
 * destructor also calls, wipes the line if it is on screen.
 */
#include "experiment/Progress.h"

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace junction::experiment {

namespace {

constexpr auto RefreshInterval = std::chrono::milliseconds(200);

}  // namespace

bool IsTerminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

std::string TimeLeftText(std::chrono::steady_clock::duration left)
{
    // Rounds up before the unit is chosen, so 59.2 s becomes 60 and reads "1 min 0 s".
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
    std::string text = "about ";
    if (seconds < 60)
        text += std::to_string(std::max<long long>(seconds, 1)) + " s";
    else if (seconds < 3600)
        text += std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    else
        text += std::to_string(seconds / 3600) + " h " + std::to_string(seconds % 3600 / 60) + " min";
    return text + " left";
}

std::string ProgressText(std::uint64_t done, std::uint64_t total, std::string_view unit,
                         std::chrono::steady_clock::duration elapsed)
{
    std::string text = std::to_string(done) + " of " + std::to_string(total) + " " + std::string(unit);
    if (done > 0 && done < total) {
        // Work left per work done: after 12 of 32 in 3 s the share is 20 / 12, which gives about 5
        // s.
        const double share = static_cast<double>(total - done) / static_cast<double>(done);
        text += ", " + TimeLeftText(std::chrono::duration_cast<std::chrono::steady_clock::duration>(elapsed * share));
    }
    return text;
}

TProgressLine::TProgressLine(std::FILE* stream, bool enabled, std::uint64_t total, std::string unit,
                             std::chrono::milliseconds delay)
    : Stream(stream), Enabled(enabled), Total(total), Unit(std::move(unit)), Start(std::chrono::steady_clock::now()),
      LastShown(Start - RefreshInterval), Delay(delay)
{
}

void TProgressLine::Show(std::uint64_t done)
{
    if (!Enabled)
        return;
    const auto now = std::chrono::steady_clock::now();
    // The constructor puts LastShown one interval back, so the first call is held up by Delay
    // alone.
    if (now - Start < Delay || now - LastShown < RefreshInterval)
        return;
    LastShown = now;
    // Erasing to the end of the line removes the tail of a longer earlier text.
    const std::string text = "\rjunction-sim: " + ProgressText(done, Total, Unit, now - Start) + "\x1b[K";
    std::fputs(text.c_str(), Stream);
    std::fflush(Stream);
    Shown = true;
}

void TProgressLine::Clear()
{
    if (!Shown)
        return;
    std::fputs("\r\x1b[K", Stream);
    std::fflush(Stream);
    Shown = false;
}

}  // namespace junction::experiment
