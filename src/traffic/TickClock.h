#pragma once

#include <cstdint>

namespace junction {

// The millisecond tick count that the flow estimate reads: 32-bit, wrapping
// after 2^32 ms. The window passes the system's monotonic clock, tests and the
// headless runner a virtual one.
class TTickClock {
public:
    virtual ~TTickClock() = default;
    virtual std::uint32_t GetTickCount() = 0;
};

// A clock that reads whatever it was last set to.
class TManualClock final : public TTickClock {
public:
    explicit TManualClock(std::uint32_t now = 0) : Now(now) {}
    std::uint32_t GetTickCount() override { return Now; }
    std::uint32_t Now;
};

}  // namespace junction
