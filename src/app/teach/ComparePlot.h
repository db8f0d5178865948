#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QPalette;
class QRect;

namespace junction {

// The colours of the two sides in the Compare window: the window's run, the twin.
inline const std::array<QColor, 2> CompareColours{QColor(30, 90, 200), QColor(230, 120, 0)};

// The ticks the Compare window's plots cover: From up to Now, a side's line
// up to its Last tick, the branch marked.
struct TCompareSpan {
    std::uint64_t From = 0;
    std::uint64_t Now = 0;
    std::uint64_t Branch = 0;
    std::array<std::uint64_t, 2> Last{};
};

// One figure of both sides; Value(side, tick) is nothing where the figure
// has none (a detector's flow over less than 10 s, its speed when no car
// passed), and the line breaks there.
struct TComparePlot {
    QString Title;
    std::function<std::optional<double>(std::size_t side, std::uint64_t tick)> Value;
};

// Paints plot into area: the title along the top, a framed box below it
// with a line of each side (in CompareColours) sampled once a pixel across
// the span, the branch as a dashed line and the top of the scale (from 0,
// at least 1, a tenth above the highest value) in its corner. Needs Now
// above From.
void PaintComparePlot(QPainter& painter, const QRect& area, const TComparePlot& plot, const TCompareSpan& span,
                      const QPalette& palette);

}  // namespace junction
