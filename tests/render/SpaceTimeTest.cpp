// The space-time diagram: the run's picture is the plainly drawn diagram of
// the same ticks, and the pictures put the lines where the cars were.

#include "render/SpaceTimeLayout.h"
#include "render/SpaceTimeLiveView.h"
#include "render/SpaceTimeRunPicture.h"
#include "SpaceTimeReference.h"
#include "TrackColourCheck.h"
#include "traffic/Simulate.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace junction {
namespace {

// Runs the traffic with the form's defaults, as the window does, and shows
// the state after show time (tick 0) and after every tick.
template <typename Show>
void RunTraffic(std::uint64_t ticks, Show&& show)
{
    TTrafficState state;
    TBoxTexts boxes;
    TManualClock clock;
    SetUpTraffic(state, 500, 408, clock);
    show(std::uint64_t{0}, state);
    for (std::uint64_t tick = 1; tick <= ticks; ++tick) {
        clock.Now = static_cast<std::uint32_t>(tick * 50);
        Simulate(state, boxes, clock);
        show(tick, state);
    }
}

// Whether the pixel of point, or one just above or below it, looks like role.
bool NearLooksLike(const QImage& image, QPointF point, TTrackRole role)
{
    const int x = static_cast<int>(std::floor(point.x()));
    const int y = static_cast<int>(std::floor(point.y()));
    for (int dy = -1; dy <= 1; ++dy)
        if (image.rect().contains(x, y + dy) && LooksLike(image.pixel(x, y + dy), role))
            return true;
    return false;
}

TEST(SpaceTimeTest, RunPictureIsTheDiagramOfTheSameTicks)
{
    const QSize size(900, 400);
    TSpaceTimeRunPicture picture(size, 0, 700);
    TSpaceTimeReference diagram;
    RunTraffic(700, [&](std::uint64_t tick, const TTrafficState& state) {
        picture.AddTick(tick, state);
        diagram.AddTick(tick, state);
    });
    EXPECT_EQ(picture.Finish("title"), diagram.Render(size, "title"));
}

struct TLayering {
    const char* Name;
    int LowerSlot;  // its car stays longer, so a run picture draws it last
    std::int32_t LowerKind;
    int UpperSlot;
    std::int32_t UpperKind;
    int (*UpperChannel)(QRgb);
    int (*LowerChannel)(QRgb);
};

void PrintTo(const TLayering& c, std::ostream* os) { *os << c.Name; }

class LayeringTest : public ::testing::TestWithParam<TLayering> {};

TEST_P(LayeringTest, TheRarerRoleLiesOnTopWhateverTheOrderOfDrawing)
{
    const TLayering& c = GetParam();
    const QSize size(600, 300);
    TSpaceTimeRunPicture picture(size, 0, 100);
    TTrafficState state;
    SetUpGeometry(state, 500, 408);
    for (std::uint64_t tick = 0; tick <= 100; ++tick) {
        state.Cars[c.LowerSlot] = TCar{0, 0, -1, 0.0, 2.0 * tick, c.LowerKind, 7};
        state.Cars[c.UpperSlot] = TCar{0, 0, -1, 0.0, 2.0 * tick, tick <= 60 ? c.UpperKind : KindFree, 8};
        picture.AddTick(tick, state);
    }
    const QImage image = picture.Finish("t");
    const QRect plot = LayOutSpaceTime(QRect(QPoint(0, 0), size)).Plot;
    for (std::uint64_t tick : {20u, 40u}) {
        const QPointF point = SpaceTimePoint(plot, 0, 100, 500, static_cast<double>(tick), 2.0 * tick);
        // Where the upper line covers the pixel only in part, the lower one
        // shows through, but less. The upper line is the thinner, so how
        // much of it a pixel holds depends on where the line crosses it: the
        // pixel looked at is the one of the point's 3 x 3 where the upper
        // role shows most. (Which pixel that is moves with the plot's place,
        // which moves a pixel where the axis labels' font has other widths:
        // hinted digits of 8 pixels on Windows' offscreen platform, against
        // 8.2 with fontconfig's slight hinting on Linux.)
        const int x = static_cast<int>(point.x());
        const int y = static_cast<int>(point.y());
        QRgb pixel = image.pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!image.rect().contains(x + dx, y + dy))
                    continue;
                const QRgb near = image.pixel(x + dx, y + dy);
                if (c.UpperChannel(near) - c.LowerChannel(near) > c.UpperChannel(pixel) - c.LowerChannel(pixel))
                    pixel = near;
            }
        EXPECT_GT(c.UpperChannel(pixel), c.LowerChannel(pixel) + 20)
            << "tick " << tick << ": " << QColor(pixel).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SpaceTimeTest, LayeringTest,
                         ::testing::Values(TLayering{"TurningOverThrough", 3, KindThrough, 2, KindTurning, qGreen,
                                                     qBlue},
                                           TLayering{"RedOverTurning", 2, KindTurning, 1, KindThrough, qRed, qGreen}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A long run's picture, some 25 ticks to a pixel column, marks each stretch
// in which a car was held from its first tick, with the mark's triangle,
// to its last, and no further, along the car's line however it bends: a car
// held for 10,000 ticks, and in a slot whose car changes while held, two
// stretches, one for each car.
TEST(SpaceTimeTest, RunPictureMarksEachHeldStretchFromItsFirstTickToItsLast)
{
    constexpr std::uint64_t Ticks = 20000;
    const QSize size(900, 400);
    TSpaceTimeRunPicture picture(size, 0, Ticks);
    TTrafficState state;
    SetUpGeometry(state, 500, 408);
    const auto pos2 = [](std::uint64_t tick) { return 250.0 + 150.0 * std::sin(static_cast<double>(tick) / 1500.0); };
    const auto pos3 = [](std::uint64_t tick) { return 480.0 - 0.005 * static_cast<double>(tick); };
    for (std::uint64_t tick = 0; tick <= Ticks; ++tick) {
        state.Cars[2] = TCar{0, 0, -1, 0.0, pos2(tick), KindThrough, 7};
        state.Cars[3] = TCar{0, 0, -1, 0.0, pos3(tick), KindTurning, tick <= 9000 ? 8 : 9};
        std::uint32_t held = 0;
        if (tick >= 5000 && tick <= 15000)
            held |= 1U << 1;
        if (tick >= 8000 && tick <= 10000)
            held |= 1U << 2;
        picture.AddTick(tick, state, held);
    }
    const QImage image = picture.Finish("t");
    const QRect plot = LayOutSpaceTime(QRect(QPoint(0, 0), size)).Plot;
    const auto pixel = [&](double tick, double pos) {
        const QPointF point = SpaceTimePoint(plot, 0, Ticks, 500, tick, pos);
        return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
    };
    const auto held = [&](const QPoint& at) {
        for (int dy = -1; dy <= 1; ++dy)
            if (LooksHeld(image.pixel(at + QPoint(0, dy))))
                return true;
        return false;
    };
    struct TStretch {
        std::uint64_t First;
        std::uint64_t Last;
        double (*Pos)(std::uint64_t);
    };
    const TStretch stretches[] = {{5000, 15000, +pos2}, {8000, 9000, +pos3}, {9001, 10000, +pos3}};
    for (const TStretch& stretch : stretches) {
        SCOPED_TRACE(stretch.First);
        for (std::uint64_t tick = stretch.First; tick <= stretch.Last; tick += 250)
            EXPECT_TRUE(held(pixel(static_cast<double>(tick), stretch.Pos(tick)))) << tick;
        EXPECT_TRUE(held(pixel(static_cast<double>(stretch.Last), stretch.Pos(stretch.Last))));
        // Eight pixel columns before and after, the line is its own colour.
        const double margin = 8.0 * Ticks / (plot.width() - 1);
        for (const double tick : {stretch.First - margin, stretch.Last + margin}) {
            if (tick < 8000 || tick > 10000) {
                EXPECT_FALSE(held(pixel(tick, stretch.Pos(static_cast<std::uint64_t>(tick))))) << tick;
            }
        }
        const QPoint start = pixel(static_cast<double>(stretch.First), stretch.Pos(stretch.First));
        EXPECT_EQ(image.pixel(start + QPoint(0, -11)), qRgb(255, 140, 0));
    }
}

// An area whose diagram has a plot plotWidth pixels wide.
QRect AreaForPlot(int plotWidth, int height)
{
    const QRect probe(0, 0, 1000, height);
    return QRect(0, 0, plotWidth + probe.width() - LayOutSpaceTime(probe).Plot.width(), height);
}

QImage Painted(TSpaceTimeLiveView& view, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    view.Paint(painter, area, "live");
    return image;
}

class LiveViewRingTest : public ::testing::TestWithParam<int> {};

// The ring that the ticks painted one by one, wrapped round several times
// and across a gap in the ticks, is the one a view paints afresh from its
// history.
TEST_P(LiveViewRingTest, PaintsTickByTickWhatItWouldPaintAfresh)
{
    constexpr std::uint64_t Span = 100;
    const QRect area = AreaForPlot(GetParam(), 260);
    // Plain, and with the line styles, whose dashes must run on from tick to tick.
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled);
        TSpaceTimeLiveView tickByTick(Span);
        TSpaceTimeLiveView afresh(Span);
        tickByTick.SetLineStyles(styled);
        afresh.SetLineStyles(styled);
        RunTraffic(450, [&](std::uint64_t tick, const TTrafficState& state) {
            if (tick >= 200 && tick < 205)
                return;
            tickByTick.AddTick(tick, state);
            afresh.AddTick(tick, state);
            if (tick == 30)
                Painted(tickByTick, area);
        });
        const QImage a = Painted(tickByTick, area);
        const QImage b = Painted(afresh, area);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A car that stays on the road shows in every column, the ring's seam
// included, however the view's ring wrapped.
TEST_P(LiveViewRingTest, ALineRunsUnbrokenAcrossTheSeam)
{
    const QRect area = AreaForPlot(GetParam(), 260);
    TSpaceTimeLiveView view(100);
    TTrafficState state;
    SetUpGeometry(state, 500, 408);
    for (std::uint64_t tick = 0; tick <= 900; ++tick) {
        state.Cars[2] = TCar{0, 0, -1, 0.5, 10.0 + 0.5 * tick, KindThrough, 5};
        view.AddTick(tick, state);
        if (tick == 10)
            Painted(view, area);
    }
    const QImage image = Painted(view, area);
    const QRect plot = LayOutSpaceTime(area).Plot;
    // The newest column holds only the first half of its tick's segment.
    for (int x = plot.left(); x < plot.right(); ++x) {
        bool line = false;
        for (int y = plot.top(); y <= plot.bottom() && !line; ++y)
            line = qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 100;
        EXPECT_TRUE(line) << "column " << x - plot.left();
    }
}

// More columns than ticks, and fewer.
INSTANTIATE_TEST_SUITE_P(SpaceTimeTest, LiveViewRingTest, ::testing::Values(173, 61));

TEST(LiveViewTest, TheLastTickIsAtTheRightEdgeOnceTheSpanIsFull)
{
    constexpr std::uint64_t Span = 100;
    constexpr int PlotWidth = 173;
    const QRect area = AreaForPlot(PlotWidth, 300);
    const QRect plot = LayOutSpaceTime(area).Plot;
    ASSERT_EQ(plot.width(), PlotWidth);
    auto column = [&](std::uint64_t tick) { return static_cast<std::int64_t>(tick * PlotWidth / Span); };

    for (std::uint64_t last : {50u, 420u}) {
        SCOPED_TRACE(last);
        TSpaceTimeLiveView view(Span);
        std::map<std::uint64_t, TTrafficState> states;
        RunTraffic(last, [&](std::uint64_t tick, const TTrafficState& state) {
            view.AddTick(tick, state);
            states[tick] = state;
        });
        const QImage image = Painted(view, area);
        const std::int64_t scrolled = std::max<std::int64_t>(0, column(last) - (PlotWidth - 1));
        int checked = 0;
        for (std::uint64_t tick : {last, last - 30, last - 45}) {
            const TTrafficState& now = states[tick];
            const TTrafficState& before = states[tick - 1];
            for (int slot = 1; slot <= CarSlots; ++slot) {
                const TCar& car = now.Cars[slot];
                if (car.Kind == KindFree || before.Cars[slot].Number != car.Number
                    || before.Cars[slot].Kind == KindFree)
                    continue;
                // Only cars with the road to themselves, which no other line hides.
                bool alone = true;
                for (int other = 1; other <= CarSlots; ++other)
                    alone = alone
                            && (other == slot || now.Cars[other].Kind == KindFree
                                || std::abs(now.Cars[other].Pos - car.Pos) > 12.0);
                if (!alone)
                    continue;
                const QPointF point(plot.left() + column(tick) - scrolled + 0.5,
                                    plot.top() + PosToPlotY(static_cast<float>(car.Pos), plot.height(), 500));
                EXPECT_TRUE(NearLooksLike(image, point, TCarTracks::RoleOf(slot, car.Kind)))
                    << "tick " << tick << ", slot " << slot << ", Pos " << car.Pos;
                ++checked;
            }
        }
        EXPECT_GT(checked, 3);
    }
}

// What a role's level line looks like in a picture: in how many of the
// columns it crosses it shows, its longest run of columns shown and of
// columns missing, and how many rows it covers in the middle column.
struct TLineLook {
    int Shown = 0;
    int Columns = 0;
    int LongestRun = 0;
    int LongestGap = 0;
    int Rows = 0;
};

TLineLook LookOfLevelLine(const QImage& image, const QRect& plot, int y, TTrackRole role)
{
    TLineLook look;
    auto shows = [&](int x, int atY) { return image.rect().contains(x, atY) && LooksLike(image.pixel(x, atY), role); };
    int run = 0;
    int gap = 0;
    // The first and last few columns are left out: the line begins and ends
    // there.
    for (int x = plot.left() + 3; x < plot.right() - 3; ++x) {
        const bool shown = shows(x, y - 1) || shows(x, y) || shows(x, y + 1);
        ++look.Columns;
        look.Shown += shown;
        run = shown ? run + 1 : 0;
        gap = shown ? 0 : gap + 1;
        look.LongestRun = std::max(look.LongestRun, run);
        look.LongestGap = std::max(look.LongestGap, gap);
    }
    // The rows of the thickest column, for a line that may be dashed.
    for (int x = plot.left() + 3; x < plot.right() - 3; ++x) {
        int rows = 0;
        for (int dy = -8; dy <= 8; ++dy)
            rows += shows(x, y + dy);
        look.Rows = std::max(look.Rows, rows);
    }
    return look;
}

// The window's diagram tells the red car, the through cars and the turning
// cars apart by their lines' style as well as their colour: the turning
// car's line dashed in even steps, the red car's wider than a through car's
// and than its own without the styles (the pictures of runs), where every
// line is solid.
TEST(LiveViewTest, WithStylesTheRolesLinesDifferInStyle)
{
    constexpr std::uint64_t Span = 300;
    constexpr int PlotWidth = 300;
    const QRect area = AreaForPlot(PlotWidth, 300);
    const QRect plot = LayOutSpaceTime(area).Plot;
    ASSERT_EQ(plot.width(), PlotWidth);
    // Three cars standing far apart, so each draws a level line of its own.
    const std::array<std::pair<int, TCar>, 3> cars{{
        {1, TCar{0, 0, -1, 0.0, 100.0, KindThrough, 1}},
        {2, TCar{0, 0, -1, 0.0, 170.0, KindThrough, 2}},
        {3, TCar{0, 0, -1, 0.0, 400.0, KindTurning, 3}},
    }};
    int plainRedRows = 0;
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled);
        TSpaceTimeLiveView view(Span);
        view.SetLineStyles(styled);
        EXPECT_EQ(view.LineStyles(), styled);
        TTrafficState state;
        SetUpGeometry(state, 500, 408);
        for (std::uint64_t tick = 0; tick < Span; ++tick) {
            for (const auto& [slot, car] : cars)
                state.Cars[static_cast<std::size_t>(slot)] = car;
            view.AddTick(tick, state);
            if (tick == 20)
                Painted(view, area);  // the ring is made here and painted on tick by tick
        }
        const QImage image = Painted(view, area);
        auto look = [&](int slot, TTrackRole role) {
            const double pos = cars[static_cast<std::size_t>(slot - 1)].second.Pos;
            const int y = static_cast<int>(
                std::floor(plot.top() + PosToPlotY(static_cast<float>(pos), plot.height(), state.FieldW)));
            return LookOfLevelLine(image, plot, y, role);
        };
        const TLineLook red = look(1, TTrackRole::Red);
        const TLineLook through = look(2, TTrackRole::Through);
        const TLineLook turning = look(3, TTrackRole::Turning);
        EXPECT_EQ(through.Shown, through.Columns);
        EXPECT_EQ(red.Shown, red.Columns);
        if (!styled) {
            EXPECT_EQ(turning.Shown, turning.Columns);
            plainRedRows = red.Rows;
            continue;
        }
        // Dashes of DashOn columns and gaps of DashOff, give or take the
        // pixel that a dash's antialiased end colours.
        constexpr int On = TSpaceTimeLiveView::DashOn;
        constexpr int Off = TSpaceTimeLiveView::DashOff;
        EXPECT_GE(turning.LongestRun, On - 1);
        EXPECT_LE(turning.LongestRun, On + 1);
        EXPECT_GE(turning.LongestGap, Off - 1);
        EXPECT_LE(turning.LongestGap, Off + 1);
        const double share = static_cast<double>(turning.Shown) / turning.Columns;
        EXPECT_NEAR(share, static_cast<double>(On) / (On + Off), 0.1);
        EXPECT_GT(red.Rows, through.Rows);
        EXPECT_GT(red.Rows, plainRedRows);
    }
}

}  // namespace
}  // namespace junction
