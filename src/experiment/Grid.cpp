/*
 * Numbers the runs of a sweep without storing them: the constructor checks and multiplies the axis
 * sizes, and Run and PointTexts work a run's seed and texts out of its index by division and
 * remainder. Neither checks the index.
 */
#include "experiment/Grid.h"

#include "run/DecimalSeparator.h"
#include "experiment/ExperimentError.h"

namespace junction::experiment {

TGrid::TGrid(TSettingTexts base, std::vector<TSweepAxis> axes, std::vector<std::uint32_t> seeds,
             std::string decimalSeparator)
    : Base(std::move(base)), SweepAxes(std::move(axes)), Seeds(std::move(seeds)), Separator(std::move(decimalSeparator))
{
    if (Seeds.empty())
        throw EExperimentError("a sweep needs at least one seed");
    for (std::size_t i = 0; i < SweepAxes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (SweepAxes[j].Setting == SweepAxes[i].Setting)
                throw EExperimentError("--sweep " + std::string(SettingOptionName(SweepAxes[i].Setting))
                                       + " is given twice");
        const std::uint64_t values = SweepAxes[i].Values.size();
        // Dividing the limit instead of multiplying Points keeps the test itself from overflowing;
        // the test for zero must come first, as values is the divisor.
        if (values == 0 || Points > MaxGridRuns / values)
            throw EExperimentError("the sweep has more than " + std::to_string(MaxGridRuns) + " runs");
        Points *= values;
    }
    if (Points > MaxGridRuns / Seeds.size())
        throw EExperimentError("the sweep has more than " + std::to_string(MaxGridRuns) + " runs");
}

TSettingTexts TGrid::PointTexts(std::uint64_t point) const
{
    TSettingTexts texts = Base;
    // Peels off one axis at a time, the fastest (last) first. With axes of 2 and 3 values, point 4
    // takes value 4 % 3 = 1 of the last axis, then 4 / 3 = 1 leaves value 1 of the first.
    for (std::size_t a = SweepAxes.size(); a-- > 0;) {
        const auto& values = SweepAxes[a].Values;
        texts[SweepAxes[a].Setting] = WithSeparator(values[point % values.size()], Separator);
        point /= values.size();
    }
    return texts;
}

TGridRun TGrid::Run(std::uint64_t i) const
{
    const std::uint64_t point = i / Seeds.size();
    return {point, PointTexts(point), Seeds[i % Seeds.size()]};
}

std::optional<std::string> TGrid::ValueError() const
{
    // Tries each value once on its own axis, not each point of the product.
    for (const TSweepAxis& axis : SweepAxes)
        for (const std::string& value : axis.Values)
            if (const auto error = SettingTextError(axis.Setting, WithSeparator(value, Separator), Separator))
                return "--sweep " + std::string(SettingOptionName(axis.Setting)) + ": " + *error;
    return std::nullopt;
}

}  // namespace junction::experiment
