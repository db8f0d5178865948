#pragma once

#include "experiment/Aggregate.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace junction::sim {

// The settings (indices into SettingBoxes) whose text differs
// between the aggregate's points: the swept ones.
std::vector<std::size_t> VaryingSettings(const experiment::TAggregate& aggregate);

// Why the aggregate cannot be plotted with metric, as one line; empty when
// it can: metric must be one of its numeric keys, one or two settings must
// vary, and their texts must be numbers, written with decimalSeparator as
// the runs' boxes read them.
std::string PlotError(const experiment::TAggregate& aggregate, const std::string& metric,
                      std::string_view decimalSeparator = ".");

// metric's mean against the one varying setting with its 95% band, or over
// the two as a heatmap, titled with the metric, the seeds and the settings
// that stay fixed. Needs a QApplication; the aggregate must pass PlotError
// with the same decimalSeparator.
QImage SweepPlot(const experiment::TAggregate& aggregate, const std::string& metric, QSize size,
                 std::string_view decimalSeparator = ".");

// The default size of --plot, in pixels.
inline constexpr int PlotWidth = 1000;
inline constexpr int PlotHeight = 640;

}  // namespace junction::sim
