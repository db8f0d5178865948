/*
 * Computes where the parts of a space-time diagram lie and paints what goes beneath and above its
 * lines. LayOutSpaceTime() derives the plot from font metrics, and the two paint functions place
 * their texts by the same margins, so a changed gap must be changed in both places. The backdrop
 * has to be painted before the lines, since it fills the whole area, and the overlay after them.
 * Positions go through PosToPlotY() in both, which keeps the grid, the junction's line and the
 * cars in step.
 */
#include "render/SpaceTimeLayout.h"

#include "render/FramePainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace junction {

namespace {

constexpr int Padding = 10;
constexpr int TickLength = 4;
constexpr int LabelGap = 4;
constexpr int LegendSample = 22;  // length of a legend's sample line

const QColor GroundColour{255, 255, 255};
const QColor TextColour{0, 0, 0};
const QColor AxisColour{96, 96, 96};
const QColor GridColour{232, 232, 232};
const QColor JunctionColour{64, 64, 64, 230};

// The diagram's texts are set in DejaVu Sans (Debian's fonts-dejavu-core, which
// the package depends on), so that a picture comes out the same on every
// machine; where it is missing, the system's sans serif stands in.
QFont DiagramFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The step between labelled ticks: 1, 2 or 5 times a power of ten, the
// smallest that leaves at least minSpacing pixels between two labels.
double NiceStep(double unitsPerPixel, double minSpacing)
{
    // For 0.05 units a pixel and a spacing of 70 pixels, least is 3.5; the search starts at power
    // 1, rejects 1 and 2 and returns 5. A least of zero or below would have no logarithm, so 1.0
    // takes its place there.
    const double least = unitsPerPixel * minSpacing;
    double power = std::pow(10.0, std::floor(std::log10(least > 0 ? least : 1.0)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * power >= least)
                return factor * power;
        // Reached when even 5 times the power is too small: a least of 7 fails 1, 2 and 5 and
        // returns 10.
        power *= 10.0;
    }
}

// Decimals needed to write multiples of step (1, 2 or 5 times 10^k).
int DecimalsOf(double step) { return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

// Sets the items in one row from the plot's left edge, each a sample line followed by its text.
// The row is not wrapped or cut, so in a narrow area it can run past the right edge.
void PaintLegend(QPainter& painter, const TSpaceTimeLayout& layout, int baseline, bool styledLines)
{
    const QFontMetrics metrics(layout.LabelFont);
    painter.setFont(layout.LabelFont);
    struct TItem {
        QString Text;
        QPen Pen;
    };
    QPen junction(JunctionColour, 1.0, Qt::DashLine);
    junction.setCosmetic(true);
    QPen turning(RoleColour(TTrackRole::Turning), 2.0);
    QPen red(RoleColour(TTrackRole::Red), 2.0);
    if (styledLines) {
        // Dashes of 6 pixels and gaps of 4, in units of the pen's width.
        turning.setDashPattern({3.0, 2.0});
        red.setWidthF(4.0);
    }
    const TItem items[] = {
        {QStringLiteral("through car"), QPen(RoleColour(TTrackRole::Through), 2.0)},
        {QStringLiteral("turning car"), turning},
        {QStringLiteral("red car"), red},
        {QStringLiteral("junction"), junction},
    };
    int x = layout.Plot.left();
    // The sample line runs at about half the ascent above the baseline, level with the middle of
    // the letters.
    const int y = baseline - metrics.ascent() / 2 + 1;
    for (const TItem& item : items) {
        painter.setPen(item.Pen);
        painter.drawLine(x, y, x + LegendSample, y);
        x += LegendSample + 6;
        painter.setPen(TextColour);
        painter.drawText(x, baseline, item.Text);
        x += metrics.horizontalAdvance(item.Text) + 18;
    }
}

}  // namespace

TSpaceTimeLayout LayOutSpaceTime(const QRect& area)
{
    TSpaceTimeLayout layout;
    layout.Area = area;
    layout.TitleFont = DiagramFont(16, true);
    layout.LabelFont = DiagramFont(13, false);
    const QFontMetrics title(layout.TitleFont);
    const QFontMetrics label(layout.LabelFont);
    // From the top down: padding, title, a gap of 6, the legend's row and a gap of 10. The
    // backdrop steps through the same heights to find its baselines.
    const int top = Padding + title.height() + 6 + label.height() + 10;
    // From the left edge inwards: padding, the upright axis name, a gap of 8, room for a label of
    // five digits, the gap to the tick, the tick and one pixel for the frame.
    const int left =
        Padding + label.height() + 8 + label.horizontalAdvance(QStringLiteral("00000")) + LabelGap + TickLength + 1;
    // The two label heights are the row of tick labels and, 4 pixels below it, the name of the
    // time axis.
    const int bottom = 1 + TickLength + LabelGap + label.height() + 4 + label.height() + Padding;
    const int right = 1 + 6 + label.horizontalAdvance(QStringLiteral("junction")) + Padding;
    // An area smaller than the margins still gives a plot of one pixel, so its width and height
    // are never zero.
    layout.Plot = QRect(area.left() + left, area.top() + top, std::max(1, area.width() - left - right),
                        std::max(1, area.height() - top - bottom));
    return layout;
}

QPointF SpaceTimePoint(const QRect& plot, std::uint64_t firstTick, std::uint64_t lastTick, std::int32_t fieldW,
                       double tick, double pos)
{
    // Comparing first keeps the unsigned difference from wrapping when lastTick lies before
    // firstTick; a single tick counts as a span of 1, so the division below stays defined.
    const std::uint64_t span = std::max<std::uint64_t>(1, lastTick > firstTick ? lastTick - firstTick : 0);
    // N columns have N - 1 steps between their centres: ticks 0 to 100 in a plot 201 pixels wide
    // give 2 pixels a tick, and tick 50 lies 100.5 pixels from the left.
    const double pixelsPerTick = static_cast<double>(std::max(1, plot.width() - 1)) / static_cast<double>(span);
    return QPointF(plot.left() + 0.5 + (tick - static_cast<double>(firstTick)) * pixelsPerTick,
                   plot.top() + PosToPlotY(pos, plot.height(), fieldW));
}

TTimeAxis SpaceTimeAxis(std::uint64_t firstTick, std::uint64_t lastTick, int plotWidth)
{
    const std::uint64_t span = std::max<std::uint64_t>(1, lastTick > firstTick ? lastTick - firstTick : 0);
    TTimeAxis axis;
    axis.LeftSeconds = static_cast<double>(firstTick) / TicksPerSecond;
    // The inverse of the scale in SpaceTimePoint(), so that grid lines and car lines agree: 400
    // ticks are 20 seconds, which over 200 steps makes 0.1 seconds a pixel.
    axis.SecondsPerPixel = static_cast<double>(span) / TicksPerSecond / std::max(1, plotWidth - 1);
    return axis;
}

void PaintSpaceTimeBackdrop(QPainter& painter, const TSpaceTimeLayout& layout, const QString& title,
                            const TTimeAxis& time, std::int32_t fieldW, bool styledLines)
{
    painter.save();
    const QRect& plot = layout.Plot;
    painter.fillRect(layout.Area, GroundColour);
    // Without antialiasing the grid lines and ticks stay one sharp pixel wide; text is smoothed
    // separately.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Title and legend.
    const QFontMetrics titleMetrics(layout.TitleFont);
    const QFontMetrics labelMetrics(layout.LabelFont);
    painter.setFont(layout.TitleFont);
    painter.setPen(TextColour);
    const int titleBaseline = layout.Area.top() + Padding + titleMetrics.ascent();
    // A title too long for the space up to the right padding is cut and ends in an ellipsis.
    painter.drawText(plot.left(), titleBaseline,
                     titleMetrics.elidedText(title, Qt::ElideRight, layout.Area.right() - Padding - plot.left()));
    PaintLegend(painter, layout, titleBaseline + titleMetrics.descent() + 6 + labelMetrics.ascent(), styledLines);
    painter.setFont(layout.LabelFont);

    // The time axis: a labelled tick and a grid line at every step.
    const double rightSeconds = time.LeftSeconds + (plot.width() - 1) * time.SecondsPerPixel;
    // The spacing is the width of five digits plus 30 pixels, which keeps neighbouring labels of
    // that width well apart.
    const double timeStep =
        NiceStep(time.SecondsPerPixel, labelMetrics.horizontalAdvance(QStringLiteral("00000")) + 30);
    // Labels share the decimals their step needs: a step of 5 gives none, 0.5 gives one and 0.05
    // gives two.
    const int timeDecimals = DecimalsOf(timeStep);
    const int labelTop = plot.bottom() + 2 + TickLength + LabelGap;
    // Starts at the first multiple of the step inside the plot: with 12 seconds at the left and a
    // step of 5, k starts at 3, which is 15 seconds. Counting k instead of adding the step keeps
    // rounding errors from building up, and the 1e-9 saves a multiple that rounding puts just
    // outside an edge.
    for (double k = std::ceil(time.LeftSeconds / timeStep - 1e-9); k * timeStep <= rightSeconds + 1e-9; k += 1.0) {
        const double seconds = k * timeStep;
        // Rounding down gives the pixel column whose centre the axis formula's extra 0.5 refers
        // to.
        const int x = plot.left() + static_cast<int>(std::floor((seconds - time.LeftSeconds) / time.SecondsPerPixel));
        painter.setPen(GridColour);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(AxisColour);
        // Row bottom + 1 belongs to the frame that the overlay draws later, so the tick starts one
        // row below it.
        painter.drawLine(x, plot.bottom() + 2, x, plot.bottom() + 1 + TickLength);
        const QString text = QString::number(seconds, 'f', timeDecimals);
        const int width = labelMetrics.horizontalAdvance(text);
        painter.setPen(TextColour);
        painter.drawText(x - width / 2, labelTop + labelMetrics.ascent(), text);
    }
    const QString timeName = QStringLiteral("time (s)");
    painter.drawText(plot.left() + (plot.width() - labelMetrics.horizontalAdvance(timeName)) / 2,
                     labelTop + labelMetrics.height() + 4 + labelMetrics.ascent(), timeName);

    // The position axis, 0 to the field's width.
    const double posPerPixel = static_cast<double>(fieldW > 0 ? fieldW : 1) / std::max(1, plot.height() - 1);
    // In a plot 201 pixels high a field 400 wide has 2 positions a pixel; with labels 16 pixels
    // high the spacing is 40 pixels, least is 80, and the labels stand at 0, 100, 200, 300 and
    // 400.
    const double posStep = NiceStep(posPerPixel, labelMetrics.height() * 2.5);
    for (double k = 0; k * posStep <= fieldW + 1e-9; k += 1.0) {
        const double pos = k * posStep;
        const int y = plot.top() + static_cast<int>(std::floor(PosToPlotY(pos, plot.height(), fieldW)));
        // Position 0 is the plot's bottom row, right beside the frame, so it gets a tick and a
        // label but no grid line.
        if (pos > 0) {
            painter.setPen(GridColour);
            painter.drawLine(plot.left(), y, plot.right(), y);
        }
        painter.setPen(AxisColour);
        painter.drawLine(plot.left() - 1 - TickLength, y, plot.left() - 2, y);
        const QString text = QString::number(pos, 'f', DecimalsOf(posStep));
        painter.setPen(TextColour);
        painter.drawText(plot.left() - 2 - TickLength - LabelGap - labelMetrics.horizontalAdvance(text),
                         y + labelMetrics.ascent() / 2 - 1, text);
    }
    const QString posName = QStringLiteral("position (px)");
    // Moves the origin to where the upright text begins, half its length below the plot's middle,
    // because after the turn by -90 degrees text runs upwards. This comes last, as later drawing
    // would be turned too until restore().
    painter.translate(layout.Area.left() + Padding + labelMetrics.ascent(),
                      plot.top() + (plot.height() + labelMetrics.horizontalAdvance(posName)) / 2);
    painter.rotate(-90.0);
    painter.drawText(0, 0, posName);
    painter.restore();
}

void PaintSpaceTimeOverlay(QPainter& painter, const TSpaceTimeLayout& layout, std::int32_t fieldW,
                           std::int32_t junctionX)
{
    painter.save();
    const QRect& plot = layout.Plot;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int y = plot.top() + static_cast<int>(std::floor(PosToPlotY(junctionX, plot.height(), fieldW)));
    QPen dashed(JunctionColour, 1.0, Qt::CustomDashLine);
    // Dash lengths count in pen widths, which at width 1 means pixels.
    dashed.setDashPattern({6.0, 4.0});
    dashed.setCosmetic(true);
    painter.setPen(dashed);
    painter.drawLine(plot.left(), y, plot.right(), y);
    const QFontMetrics metrics(layout.LabelFont);
    painter.setFont(layout.LabelFont);
    painter.setPen(TextColour);
    // Skips the frame's column and leaves the gap of 6 that the layout reserved on the right.
    painter.drawText(plot.right() + 2 + 6, y + metrics.ascent() / 2 - 1, QStringLiteral("junction"));
    painter.setPen(AxisColour);
    painter.setBrush(Qt::NoBrush);
    // With a pen one pixel wide drawRect covers one column and one row more than the rectangle's
    // size, so the frame surrounds the plot just outside its pixels on all four sides.
    painter.drawRect(plot.adjusted(-1, -1, 0, 0));
    painter.restore();
}

QColor RoleColour(TTrackRole role)
{
    switch (role) {
    case TTrackRole::Turning: return TurningCarColour;
    case TTrackRole::Red: return RedCarColour;
    // Leaves the switch so that the final return serves this role and also a value outside the
    // enumeration.
    case TTrackRole::Through: break;
    }
    return ThroughCarColour;
}

QPen TrackPen(TTrackRole role, double ticksPerPixel)
{
    // Opaque while a pixel column holds a tick or two; beyond, the alpha
    // falls with the density down to a floor that keeps a lone line visible.
    const double dense = std::max(1.0, ticksPerPixel / 2.0);
    // At 8 ticks a pixel dense is 4: through cars get 1/4, turning cars 1/2, and the red car its
    // floor of 0.6, as 1/2 would be below it.
    double alpha = 1.0;
    switch (role) {
    case TTrackRole::Through: alpha = std::max(0.2, 1.0 / dense); break;
    case TTrackRole::Turning: alpha = std::max(0.4, 1.0 / std::sqrt(dense)); break;
    case TTrackRole::Red: alpha = std::max(0.6, 1.0 / std::sqrt(dense)); break;
    }
    QColor colour = RoleColour(role);
    colour.setAlphaF(static_cast<float>(alpha));
    QPen pen(colour, 1.0);
    pen.setCosmetic(true);
    // Lines may be drawn as separate segments from tick to tick; caps reaching past the ends would
    // overlap there and show as darker dots in a translucent colour.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace junction
