#pragma once

#include "Boxes.h"
#include "Options.h"
#include "TickObserver.h"
#include "TrafficState.h"
#include "VirtualClock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace junction::sim {

// Feeds the model tick by tick, as the window's timer does, with a virtual
// clock and plain box texts, and shows each tick to the observers. It does no
// step of the model itself.
class TRunner {
public:
    // Takes the initial texts with their decimal separator, the --set
    // commands, the geometry, the clock and the seed from options; the texts
    // are not checked here (see InitialTextError).
    explicit TRunner(const TRunOptions& options);

    // Observers are told in the order they were added and must outlive the run.
    void AddObserver(TTickObserver& observer) { Observers.push_back(&observer); }
    // Forgets every observer: for a copy of a runner, which must not tell the
    // original's observers.
    void RemoveObservers() { Observers.clear(); }

    // Types text into a box now, between ticks, as a user types into the
    // window's box while it runs; the next settings read takes it. Not checked.
    void SetText(TBox box, std::string_view text) { Texts.SetText(box, text); }

    // Show time: sets up the traffic at the clock's start reading, then gives
    // the turning generator the seed.
    void ShowTime();

    // Runs the next tick: applies the --set commands due, sets the clock,
    // runs Simulate (as its traffic step and its entry step, telling the
    // observers before, between and after) and tells the observers. Returns
    // false when the tick failed.
    bool Tick();

    // Show time, then the given number of ticks.
    void Run(std::uint64_t ticks);

    // Tells the observers that the run is over, with the view of the last tick.
    void Finish();

    const TTrafficState& State() const { return Traffic; }
    const TBoxTexts& Boxes() const { return Texts; }
    // The ticks run since show time.
    std::uint64_t TickCount() const { return TickNumber; }

private:
    TTrafficState Traffic{};
    TBoxTexts Texts;
    TVirtualClock Clock;
    std::int32_t FieldW;
    std::int32_t FieldH;
    std::uint32_t Seed;
    std::vector<TSetCommand> Sets;  // by tick, command-line order within a tick
    std::size_t NextSet = 0;
    std::uint64_t TickNumber = 0;
    bool Failed = false;  // the last tick failed
    std::string Error;    // the failed tick's error box text
    std::vector<TTickObserver*> Observers;
};

}  // namespace junction::sim
