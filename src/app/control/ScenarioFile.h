#pragma once

#include "run/RunScenario.h"
#include "run/ScenarioFile.h"
#include "run/SettingsTimeline.h"
#include "run/SimCommand.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace junction {

// What the window starts from a scenario: the five texts (the form's
// defaults for those the file leaves out), the seed (0 without one) and the
// timeline of typed changes, in the order of their ticks. The field's size,
// the clock and the ticks are junction-sim's and are not used here, nor is a
// sweep: Ignored says so, one sentence each, for the user. The description
// is shown while the scenario runs; the detectors are placed.
// Pixels: the drawing area of the window, and so the field its runs have.
inline constexpr std::int32_t WindowFieldW = 500;
inline constexpr std::int32_t WindowFieldH = 408;

struct TScenarioStart {
    TSettingTexts Texts;  // in the order of SettingBoxes
    std::uint32_t Seed = 0;
    std::vector<TSettingChange> Timeline;
    std::string Description;                   // what the scenario shows and what to watch
    std::vector<TIntervention> Interventions;  // in the order of the file
    std::vector<std::string> Detectors;        // "main:D" or "branch:D"
    std::vector<std::string> Ignored;
};

// The start of scenario for a window whose boxes read with separator. A file
// written with another separator has its texts written anew with the
// window's, each only where that text converts exactly as the file's does
// (the same value, or the same message); "12.5" of a "." file becomes "12,5"
// under ",". A text for which there is none (a "1.5" that fails under the
// file's "," but would convert under the window's ".") raises
// EExperimentError naming the file (name), the key and the text, so that
// nothing runs otherwise than the file says.
TScenarioStart ScenarioStart(const TRunDescription& scenario, const std::string& separator,
                             const std::string& name);

// The folder of the scenarios that come with the program, beside it
// (bin/../share/junction/scenarios) where it is installed or built; empty
// when there is none.
QString ShippedScenarioFolder();

}  // namespace junction
