/*
 * Gives a run its millisecond readings, either passed on from the system clock or worked out from
 * the tick number. On the steady clock BeginTick sets the reading, and it stays the same until the
 * next tick begins.
 */
#include "run/RunClock.h"

namespace junction {

TRunClock::TRunClock(TTickClock& system, std::uint32_t msPerTick) : System(&system), StepMs(msPerTick) {}

std::uint32_t TRunClock::GetTickCount() { return OnSteady ? Now : System->GetTickCount(); }

void TRunClock::StartSystem()
{
    OnSteady = false;
    Since = 0;
    OriginTick = 0;
    Origin = 0;
}

void TRunClock::StartSteady(std::uint32_t reading)
{
    OnSteady = true;
    Since = 0;
    OriginTick = 0;
    Origin = reading;
    Now = reading;
}

void TRunClock::ContinueSteady(std::uint64_t tick, std::uint32_t reading)
{
    // Going on from an earlier tick of the same stretch keeps the stretch.
    if (!OnSteady || Since > tick + 1)
        Since = tick + 1;
    OnSteady = true;
    OriginTick = tick;
    Origin = reading;
    Now = reading;
}

void TRunClock::BeginTick(std::uint64_t tick)
{
    // Counted from the origin, so repeating a tick gives the same reading: origin tick 40 at 2000
    // with 50 ms steps gives 2150 for tick 43.
    if (OnSteady)
        Now = static_cast<std::uint32_t>(Origin + static_cast<std::uint32_t>(tick - OriginTick) * StepMs);
}

std::uint32_t TRunClock::EndTick() { return OnSteady ? Now : System->GetTickCount(); }

}  // namespace junction
