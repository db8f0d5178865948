#pragma once

#include "traffic/TickClock.h"

#include <cstdint>

namespace junction {

// The system's millisecond tick count, taken from the monotonic clock and
// truncated to 32 bits, so it wraps after 2^32 ms (about 49.7 days) as the
// model expects.
class TSteadyTickClock final : public TTickClock {
public:
    std::uint32_t GetTickCount() override;
};

// The one system clock of the program, for everything that reads it.
TTickClock& SystemTickClock();

}  // namespace junction
