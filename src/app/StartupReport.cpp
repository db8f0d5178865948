#include "app/StartupReport.h"

#include "app/form/TImage.h"

#include <QEvent>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef __linux__
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#endif

namespace junction {

namespace {

// Taken during static initialisation, before main: the fallback origin.
const std::chrono::steady_clock::time_point ProgramStart = std::chrono::steady_clock::now();

#ifdef __linux__
// Seconds from the process's start, as the kernel recorded it (field 22 of
// /proc/self/stat, in clock ticks since boot, so up to one tick early), to
// now on the same clock. Negative when it cannot be read.
double SecondsSinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; the fields after it
    // are numbers, field 3 first.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return -1.0;
    std::size_t at = nameEnd + 1;
    for (int field = 3; field <= 22 && at != std::string::npos; ++field) {
        at = stat.find_first_not_of(' ', at);
        if (field == 22)
            break;
        at = stat.find(' ', at);
    }
    if (at == std::string::npos)
        return -1.0;
    const unsigned long long startTicks = std::strtoull(stat.c_str() + at, nullptr, 10);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1.0;
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return nowSeconds - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}
#endif

}  // namespace

TStartupReport::TStartupReport(TImage& image, QObject* parent) : QObject(parent), Image(image)
{
    if (Requested())
        Image.installEventFilter(this);
}

bool TStartupReport::Requested()
{
    const QByteArray value = qgetenv("JUNCTION_STARTUP_REPORT");
    return !value.isEmpty() && value != "0";
}

double TStartupReport::MillisecondsSinceStart(bool& fromProcessStart)
{
#ifdef __linux__
    const double seconds = SecondsSinceProcessStart();
    if (seconds >= 0.0) {
        fromProcessStart = true;
        return seconds * 1000.0;
    }
#endif
    fromProcessStart = false;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - ProgramStart;
    return elapsed.count();
}

bool TStartupReport::eventFilter(QObject* watched, QEvent* event)
{
    // The first paint with a picture is the first frame; the window's
    // backing store hands it to the window system once every widget of
    // the update is painted, so the report waits for the event loop's
    // next turn.
    if (!Reported && watched == &Image && event->type() == QEvent::Paint && !Image.Picture().isNull()) {
        Reported = true;
        Image.removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            bool fromProcessStart = false;
            const double ms = MillisecondsSinceStart(fromProcessStart);
            std::fprintf(stderr, "first frame after %.0f ms (%s)\n", ms,
                         fromProcessStart ? "since process start" : "since program initialisation");
            std::fflush(stderr);
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace junction
