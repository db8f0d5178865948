#pragma once

#include "experiment/SettingTexts.h"
#include "experiment/Sweep.h"
#include "run/Intervention.h"
#include "run/TypedText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace junction::experiment {

// A text typed into a settings box just before a tick (1..), as a
// scenario's timeline holds it.
using TScenarioSet = TTypedText;

// A scenario file: what a run (or a sweep) needs, each key optional. What a
// file leaves out keeps the program's default; what the command line gives
// overrides the file.
struct TScenario {
    std::string Description;  // what to watch
    // The decimal separator that the box texts (initial, timeline and sweep
    // values) are read with; "." when none is given.
    std::optional<std::string> DecimalSeparator;
    std::array<std::optional<std::string>, SettingCount> Texts;  // initial box texts
    std::optional<std::uint32_t> Seed;
    std::optional<std::int32_t> Width;
    std::optional<std::int32_t> Height;
    std::optional<std::uint32_t> TickMs;
    std::optional<std::uint32_t> ClockStart;
    std::optional<std::uint64_t> Ticks;
    std::vector<TScenarioSet> Sets;      // the timeline of typed changes, in file order
    std::vector<TIntervention> Interventions;  // cars made to brake or hold a speed, in file order
    std::vector<std::string> Detectors;  // "main:D" or "branch:D"
    std::vector<TSweepAxis> Sweeps;
    std::optional<std::vector<std::uint32_t>> Seeds;  // the sweep's seeds

    bool operator==(const TScenario&) const = default;
};

// Bounds that a scenario's numbers must keep, as on the command line.
inline constexpr std::int32_t MinScenarioFieldSize = 2;
inline constexpr std::int32_t MaxScenarioFieldSize = 16384;
// Ticks are exact JSON numbers up to 2^53.
inline constexpr std::uint64_t MaxScenarioTicks = 9007199254740992ULL;
// The most a scenario file may hold, bytes: 1 MiB, far more than any
// scenario needs; a larger file (or an endless one, /dev/zero) is refused
// after reading one byte more.
inline constexpr qsizetype MaxScenarioBytes = 1024 * 1024;

// Reads the scenario of a JSON text; name is the file's name in messages.
// Raises EExperimentError with one line: "NAME: line L, column C: ..." for
// text that is not JSON, else "NAME: KEY: what is wrong" (for example
// "x.json: turn: 'abc' is not a valid floating point value." or
// "x.json: set[2].tick: 0 is not a tick number (1 or more)"), and
// "NAME: line L: KEY is given twice (first on line M)" for a key that an
// object holds twice. The texts are
// converted with the file's decimal separator, and a JSON number given for a
// box's text is its shortest decimal text written with that separator.
TScenario ParseScenario(const QByteArray& json, const std::string& name);

// Reads a scenario file; a file that cannot be read, or holds more than
// MaxScenarioBytes, raises EExperimentError naming it and the reason.
TScenario ReadScenarioFile(const QString& path);

// The scenario as an indented JSON document that ParseScenario reads back
// to the same scenario; keys that the scenario does not set are left out.
QByteArray ScenarioJson(const TScenario& scenario);

// Whether text is a detector of the form "main:D" or "branch:D", D a
// decimal number of pixels along x from the entry ("120", "262.5", "-4",
// "1e2"). Whether the place lies on the road depends on the field's size and
// is the runner's to check.
bool IsDetectorText(std::string_view text);

}  // namespace junction::experiment
