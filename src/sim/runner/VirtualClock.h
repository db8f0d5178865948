#pragma once

#include "traffic/TickClock.h"

#include <cstdint>

namespace junction::sim {

// The runner's millisecond clock: at show time it reads Start, and during tick
// t it reads Start + t x TickMs modulo 2^32, however often it is read.
class TVirtualClock final : public TTickClock {
public:
    TVirtualClock(std::uint32_t start, std::uint32_t tickMs) : Start(start), TickMs(tickMs), Now(start) {}

    // From now on the clock reads the time of tick t (0 is show time).
    void SetTick(std::uint64_t t) { Now = static_cast<std::uint32_t>(Start + static_cast<std::uint32_t>(t) * TickMs); }
    std::uint32_t GetTickCount() override { return Now; }

private:
    std::uint32_t Start;
    std::uint32_t TickMs;
    std::uint32_t Now;
};

}  // namespace junction::sim
