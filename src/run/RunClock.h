#pragma once

#include "traffic/TickClock.h"

#include <cstdint>

namespace junction {

// The millisecond clock that a run reads: the system's clock, or the steady
// clock, on which tick t reads a fixed reading plus the tick's milliseconds
// (50 unless chosen) for every tick since, however often and however fast it
// is read. junction-sim's runs are on the steady clock from show time on.
//
// Many ticks in one timer event would read the same system millisecond, and
// the flow estimate would divide by zero; so a run that goes faster than the
// animation, steps or rewinds moves onto the steady clock, continuing from
// the reading that stands for the tick it goes on from. Its readings then
// never go back and never repeat from one tick to the next.
class TRunClock final : public TTickClock {
public:
    // The window's tick: 50 ms.
    static constexpr std::uint32_t TickMs = 50;

    // system must outlive the clock and its copies; msPerTick is what the
    // steady clock advances by from one tick to the next.
    explicit TRunClock(TTickClock& system, std::uint32_t msPerTick = TickMs);

    // The system clock's reading, or on the steady clock the reading of the
    // tick set by BeginTick.
    std::uint32_t GetTickCount() override;

    // A run starts at show time (tick 0): on the system clock, or on the
    // steady clock reading reading (0 unless given) at show time.
    void StartSystem();
    void StartSteady(std::uint32_t reading = 0);
    // From the tick after tick on, the steady clock: tick + k reads
    // reading + MsPerTick() x k (modulo 2^32).
    void ContinueSteady(std::uint64_t tick, std::uint32_t reading);

    // The next tick to run; on the steady clock it sets the reading.
    void BeginTick(std::uint64_t tick);
    // The reading that stands for the tick just run: on the steady clock its
    // own, on the system clock a fresh reading.
    std::uint32_t EndTick();

    bool Steady() const { return OnSteady; }
    // The first tick of this stretch on the steady clock: 0 when the run
    // started on it, else the tick after the one it continued from.
    std::uint64_t SteadySince() const { return Since; }
    std::uint32_t MsPerTick() const { return StepMs; }

private:
    TTickClock* System;  // a pointer, so that a run's copy shares it
    std::uint32_t StepMs;
    bool OnSteady = false;
    std::uint64_t Since = 0;
    std::uint64_t OriginTick = 0;  // the tick whose reading Origin is
    std::uint32_t Origin = 0;
    std::uint32_t Now = 0;  // the steady reading of the current tick
};

}  // namespace junction
