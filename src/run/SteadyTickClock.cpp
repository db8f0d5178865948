/*
 * Reads the monotonic clock in milliseconds and hands out one shared clock object, built on the
 * first call of SystemTickClock.
 */
#include "run/SteadyTickClock.h"

#include <chrono>

namespace junction {

std::uint32_t TSteadyTickClock::GetTickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::uint32_t>(ms);
}

TTickClock& SystemTickClock()
{
    static TSteadyTickClock clock;
    return clock;
}

}  // namespace junction
