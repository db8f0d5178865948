#pragma once

#include "run/Intervention.h"
#include "run/SettingsTimeline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace junction {

// What junction-sim needs to replay a run tick by tick.
struct TSimCommandRun {
    std::uint64_t Ticks = 0;       // ticks run since show time
    std::uint32_t Seed = 0;        // the turning generator's state after show time
    std::uint32_t ClockStart = 0;  // the clock's reading at show time
    std::int32_t FieldW = 500;
    std::int32_t FieldH = 408;
    std::uint32_t TickMs = 50;                    // the steady clock's milliseconds per tick
    const TSettingsTimeline* Timeline = nullptr;  // the run's settings reads
    std::string DecimalSeparator = ".";           // the one the run's reads converted with, UTF-8
    // The run's interventions; those that begin within Ticks replay. None when null.
    const TInterventionPlan* Interventions = nullptr;
};

// The arguments of junction-sim (without the program's name), UTF-8, that
// replay the run's first Ticks ticks on the steady clock: --ticks, --seed,
// the clock's start and tick, the size and the decimal separator where they are not
// the defaults, the five start texts, and a --set TICK:BOX=TEXT for every
// change a settings read saw up to Ticks. A start text that junction-sim
// would refuse as an option goes in as a --set of the first settings read
// instead, as the run's read saw it. Then an --intervene TICK:CAR=KMH[:TICKS]
// for every intervention that begins within Ticks, in the order of their
// ticks.
std::vector<std::string> SimCommandArguments(const TSimCommandRun& run);

// program followed by the arguments, each quoted for a POSIX shell where it
// needs it (anything but ASCII letters, digits and _./:=@%+,-, and the empty
// argument), separated by spaces.
std::string ShellCommand(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace junction
