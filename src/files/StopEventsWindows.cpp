#include "files/TemporaryFiles.h"

#include <windows.h>

namespace junction::files {

namespace {

// A critical section may be entered again by the thread that holds it, so a
// rename of a run's files that holds the events may rename each file under
// a hold of its own. Initialised before main and never deleted, so that a
// handler at the program's end still finds it.
CRITICAL_SECTION& Section()
{
    static CRITICAL_SECTION section;
    static const bool made = (InitializeCriticalSection(&section), true);
    (void)made;
    return section;
}

const bool Initialised = (Section(), true);

}  // namespace

TStopEventsHeld::TStopEventsHeld() noexcept { EnterCriticalSection(&Section()); }

TStopEventsHeld::~TStopEventsHeld() { LeaveCriticalSection(&Section()); }

}  // namespace junction::files
