#include "app/teach/ComparePlot.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <vector>

namespace junction {

void PaintComparePlot(QPainter& painter, const QRect& area, const TComparePlot& plot, const TCompareSpan& span,
                      const QPalette& palette)
{
    const QRect box(area.left(), area.top() + 16, area.width(), area.height() - 20);
    painter.setPen(palette.text().color());
    // Cut short where the plot is narrower than its title, so that titles
    // side by side do not run into each other.
    painter.drawText(QRect(box.left(), area.top(), box.width(), 16), Qt::AlignLeft,
                     painter.fontMetrics().elidedText(plot.Title, Qt::ElideRight, box.width()));
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(box);
    const int samples = std::max(2, box.width());
    const std::uint64_t width = span.Now - span.From;
    // Each side's line as its unbroken runs of (sample, value).
    std::array<std::vector<QPolygonF>, 2> runs;
    double top = 1.0;
    for (std::size_t side = 0; side < 2; ++side) {
        runs[side].emplace_back();
        for (int k = 0; k < samples; ++k) {
            const std::uint64_t t =
                span.From + width * static_cast<std::uint64_t>(k) / static_cast<std::uint64_t>(samples - 1);
            if (t > span.Last[side])
                break;
            const std::optional<double> value = plot.Value(side, t);
            if (!value) {
                if (!runs[side].back().isEmpty())
                    runs[side].emplace_back();
                continue;
            }
            top = std::max(top, *value);
            runs[side].back().append(QPointF(k, *value));
        }
    }
    top *= 1.1;
    for (std::size_t side = 0; side < 2; ++side) {
        // One pixel wide: the raster engine's fast path. A wider line is
        // stroked as a filled outline, which took most of a redraw for a
        // jagged series spanning minutes.
        painter.setPen(QPen(CompareColours[side], 1.0));
        for (const QPolygonF& run : runs[side]) {
            QPolygonF scaled;
            for (const QPointF& point : run)
                scaled.append(QPointF(box.left() + point.x() * box.width() / samples,
                                      box.bottom() - point.y() / top * (box.height() - 2)));
            painter.drawPolyline(scaled);
        }
    }
    const double x =
        box.left() + static_cast<double>(span.Branch - span.From) / static_cast<double>(width) * box.width();
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
    painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    painter.setPen(palette.text().color());
    painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignRight | Qt::AlignTop, QString::number(top, 'f', 0));
}

}  // namespace junction
