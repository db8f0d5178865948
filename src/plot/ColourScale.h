#pragma once

#include <QColor>

namespace junction::plot {

// The heatmap's colours: a perceptually even scale from dark blue (t = 0)
// through teal and green to yellow (t = 1), readable in grey and by most
// colour-blind viewers. t is clamped to 0..1.
QColor HeatColour(double t);

}  // namespace junction::plot
