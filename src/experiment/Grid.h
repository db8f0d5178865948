#pragma once

#include "run/SettingTexts.h"
#include "run/SweepAxis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace junction::experiment {

// One run of a sweep: a settings point and a seed.
struct TGridRun {
    std::uint64_t Point = 0;  // index of the settings point, in grid order
    TSettingTexts Texts;      // the five initial texts of the point
    std::uint32_t Seed = 0;
};

// Most runs a sweep may have: enough for any study, few enough that the
// results of every run fit in memory.
inline constexpr std::uint64_t MaxGridRuns = 10000000;

// The runs of a sweep: the product of its axes, every point with every seed.
// The first axis varies slowest and the seeds fastest, so run i is point
// i / seeds with seed i % seeds; that is the grid order of the runs file.
class TGrid {
public:
    // base: the texts of the boxes no axis sweeps. An empty axes list is one
    // point, base itself. The axes' values go into their boxes as typed with
    // decimalSeparator in place of their '.'. Raises EExperimentError when a
    // box is swept twice, when seeds is empty or when there are more than
    // MaxGridRuns runs.
    TGrid(TSettingTexts base, std::vector<TSweepAxis> axes, std::vector<std::uint32_t> seeds,
          std::string decimalSeparator = ".");

    std::uint64_t PointCount() const { return Points; }
    std::uint64_t RunCount() const { return Points * Seeds.size(); }
    const std::vector<TSweepAxis>& Axes() const { return SweepAxes; }
    const std::vector<std::uint32_t>& SeedList() const { return Seeds; }

    // The texts of a point; 0 <= point < PointCount().
    TSettingTexts PointTexts(std::uint64_t point) const;
    // Run i; 0 <= i < RunCount().
    TGridRun Run(std::uint64_t i) const;

    // The first value of an axis that its box does not take, typed with the
    // grid's decimal separator, as a line naming the option and the error
    // box's text ("--sweep min-group: '1.5' is not a valid integer value.");
    // nothing when all convert.
    std::optional<std::string> ValueError() const;

private:
    TSettingTexts Base;
    std::vector<TSweepAxis> SweepAxes;
    std::vector<std::uint32_t> Seeds;
    std::string Separator;
    std::uint64_t Points = 1;
};

}  // namespace junction::experiment
