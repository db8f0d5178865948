#pragma once

#include "Boxes.h"
#include "Options.h"
#include "TickObserver.h"
#include "TrafficState.h"
#include "VirtualClock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace junction::sim {

// Feeds the model tick by tick, as the window's timer does, with a virtual
// clock and plain box texts, and shows each tick to the observers. It does no
// step of the model itself.
class TRunner {
public:
    // Takes the initial texts, the --set commands, the geometry and the clock
    // from options; the texts are not checked here (see InitialTextError).
    explicit TRunner(const TRunOptions& options);

    // Observers are told in the order they were added and must outlive the run.
    void AddObserver(TTickObserver& observer) { Observers.push_back(&observer); }

    // Show time: sets up the traffic at the clock's start reading.
    void ShowTime();

    // Runs the next tick: applies the --set commands due, sets the clock,
    // runs Simulate and tells the observers. Returns false when the tick failed.
    bool Tick();

    // Show time, then the given number of ticks.
    void Run(std::uint64_t ticks);

    std::uint64_t TicksRun() const { return TickNumber; }
    const TTrafficState& State() const { return Traffic; }
    const TBoxTexts& Boxes() const { return Texts; }

private:
    TTrafficState Traffic{};
    TBoxTexts Texts;
    TVirtualClock Clock;
    std::int32_t FieldW;
    std::int32_t FieldH;
    std::vector<TSetCommand> Sets;  // by tick, command-line order within a tick
    std::size_t NextSet = 0;
    std::uint64_t TickNumber = 0;
    std::string Error;  // the failed tick's error box text
    std::vector<TTickObserver*> Observers;
};

}  // namespace junction::sim
