#pragma once

#include "run/Intervention.h"
#include "run/SettingTexts.h"
#include "run/SweepAxis.h"
#include "run/TypedText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace junction {

// Everything that defines a run (or, with sweep axes and seeds, a sweep of
// runs), each part optional: what a scenario file holds and what every face
// starts a run from. What a description leaves out keeps the program's
// default; what a face's own input (a command line) gives overrides it.
struct TRunDescription {
    std::string Description;  // what to watch
    // The decimal separator that the box texts (initial, timeline and sweep
    // values) are read with; "." when none is given.
    std::optional<std::string> DecimalSeparator;
    std::array<std::optional<std::string>, SettingCount> Texts;  // initial box texts, in SettingBoxes order
    std::optional<std::uint32_t> Seed;
    std::optional<std::int32_t> Width;
    std::optional<std::int32_t> Height;
    std::optional<std::uint32_t> TickMs;
    std::optional<std::uint32_t> ClockStart;
    std::optional<std::uint64_t> Ticks;
    std::vector<TTypedText> Sets;              // the timeline of typed changes, in file order
    std::vector<TIntervention> Interventions;  // cars made to brake or hold a speed, in file order
    std::vector<std::string> Detectors;        // "main:D" or "branch:D"
    std::vector<TSweepAxis> Sweeps;
    std::optional<std::vector<std::uint32_t>> Seeds;  // the sweep's seeds

    bool operator==(const TRunDescription&) const = default;
};

// Bounds that a description's numbers must keep, as on the command line.
inline constexpr std::int32_t MinFieldSize = 2;
inline constexpr std::int32_t MaxFieldSize = 16384;
// Ticks are exact JSON numbers up to 2^53.
inline constexpr std::uint64_t MaxScenarioTicks = 9007199254740992ULL;
// Most seeds a sweep may run per settings point.
inline constexpr std::uint32_t MaxSeedCount = 1000000;

// Whether text is a detector of the form "main:D" or "branch:D", D a
// decimal number of pixels along x from the entry ("120", "262.5", "-4",
// "1e2"). Whether the place lies on the road depends on the field's size and
// is the runner's to check.
bool IsDetectorText(std::string_view text);

}  // namespace junction
