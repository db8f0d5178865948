#include "plot/BandChart.h"
#include "plot/ColourScale.h"
#include "plot/HeatmapChart.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <cmath>
#include <cstdlib>

namespace junction::plot {
namespace {

// The colour of a translucent fill over white.
QRgb OverWhite(QColor colour)
{
    const double a = colour.alphaF();
    const auto blend = [a](int c) { return static_cast<int>(std::lround(255.0 * (1.0 - a) + c * a)); };
    return qRgb(blend(colour.red()), blend(colour.green()), blend(colour.blue()));
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The centre of the pixels of one colour, and how many there are.
struct TSpot {
    QPointF Centre;
    int Count = 0;
};
TSpot Find(const QImage& image, QRgb colour, int tolerance = 0)
{
    TSpot spot;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), colour, tolerance)) {
                spot.Centre += QPointF(x, y);
                ++spot.Count;
            }
    if (spot.Count > 0)
        spot.Centre /= spot.Count;
    return spot;
}

TEST(ChartsTest, HeatColoursRunFromDarkBlueToYellow)
{
    EXPECT_EQ(HeatColour(0.0), QColor(68, 1, 84));
    EXPECT_EQ(HeatColour(1.0), QColor(253, 231, 37));
    EXPECT_EQ(HeatColour(-3.0), HeatColour(0.0));
    EXPECT_EQ(HeatColour(7.0), HeatColour(1.0));
    EXPECT_EQ(HeatColour(NAN), HeatColour(0.0));
    // Luma grows all along, so the scale reads in grey too.
    const auto luma = [](QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(luma(HeatColour(i / 100.0)), luma(HeatColour((i + 1) / 100.0))) << i;
}

TEST(ChartsTest, BandLiesAroundTheMeanLine)
{
    // The band is wide at x = 0 and closes on the single-seed point at x = 20.
    const std::vector<TBandPoint> points = {{0, 10, 0, 20}, {10, 12, 9, 15}, {20, 11, NAN, NAN}};
    const QImage image = BandChart(points, {"Flow", "turn (%)", "cars per hour", {}}, QSize(640, 400));
    ASSERT_EQ(image.size(), QSize(640, 400));
    const TSpot band = Find(image, OverWhite(BandFillColour()), 2);
    const TSpot line = Find(image, BandLineColour().rgb(), 2);
    ASSERT_GT(band.Count, 2000);
    ASSERT_GT(line.Count, 300);
    // Most of the band is at the left, where it is widest.
    EXPECT_LT(band.Centre.x(), line.Centre.x());
}

TEST(ChartsTest, HeatmapPutsTheLeastValueAtItsCellAndTheGreatestAtItsOwn)
{
    // Three x values and two y values; the least value at (x 0, y 1), top left,
    // the greatest at (x 2, y 0), bottom right; one cell without a value.
    THeatmap map;
    map.Xs = {0, 10, 20};
    map.XLabels = {"0", "10", "20"};
    map.Ys = {1, 2};
    map.YLabels = {"1", "2"};
    map.Values = {5, 6, 9, 1, NAN, 4};
    const QImage image = HeatmapChart(map, {"Flow", "turn", "min group", "cars per hour"}, QSize(700, 450));
    const TSpot least = Find(image, HeatColour(0.0).rgb());
    const TSpot greatest = Find(image, HeatColour(1.0).rgb());
    ASSERT_GT(least.Count, 1000);
    ASSERT_GT(greatest.Count, 1000);
    EXPECT_LT(least.Centre.x(), greatest.Centre.x());
    EXPECT_LT(least.Centre.y(), greatest.Centre.y());
    // A middle value's cell has its colour on the scale.
    EXPECT_GT(Find(image, HeatColour((5.0 - 1.0) / 8.0).rgb()).Count, 1000);
}

}  // namespace
}  // namespace junction::plot
