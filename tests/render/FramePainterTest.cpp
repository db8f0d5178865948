#include "render/FramePainter.h"
#include "render/RoadCache.h"
#include "traffic/Simulate.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <vector>

namespace junction {
namespace {

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

class Frame : public ::testing::Test {
protected:
    Frame()
    {
        SetUpGeometry(State, 500, 408);
        for (int i = 1; i <= CarSlots; ++i)
            State.Cars[i].Number = -1;
    }
    void Put(int slot, std::int32_t kind, int x, int y)
    {
        State.Cars[slot].Kind = kind;
        State.Cars[slot].X = x;
        State.Cars[slot].Y = y;
    }
    TTrafficState State;
};

TEST_F(Frame, RoadsAreBlackLinesTwoPixelsWideOnWhite)
{
    const QImage frame = RenderFrame(State);
    ASSERT_EQ(frame.size(), QSize(500, 408));
    // The main road along y 204 across the whole width.
    for (int x : {0, 100, 249, 400, 499}) {
        int black = 0;
        for (int y = 200; y <= 208; ++y)
            black += At(frame, x, y) == RoadColour;
        EXPECT_EQ(black, 2) << "x " << x;
        EXPECT_EQ(At(frame, x, 204) == RoadColour || At(frame, x, 203) == RoadColour, true);
    }
    // The branch road from the junction to the lower right corner.
    for (int x : {260, 300, 400, 490}) {
        const int y = 204 + (x - 250) * 204 / 250;
        bool near = false;
        for (int dy = -2; dy <= 2; ++dy)
            near = near || At(frame, x, y + dy) == RoadColour;
        EXPECT_TRUE(near) << "x " << x;
    }
    EXPECT_EQ(At(frame, 10, 10), FieldColour);
    EXPECT_EQ(At(frame, 400, 230), FieldColour);  // between the roads
    EXPECT_EQ(At(frame, 499, 0), FieldColour);
}

TEST_F(Frame, CarsAreCirclesInTheirSlotColourFilledWhite)
{
    struct Case {
        int slot;
        std::int32_t kind;
        QColor colour;
    };
    for (const Case& c : {Case{1, KindTurning, RedCarColour}, Case{1, KindThrough, RedCarColour},
                          Case{5, KindThrough, ThroughCarColour}, Case{2, KindTurning, TurningCarColour}}) {
        SCOPED_TRACE(c.slot);
        TTrafficState state = State;
        state.Cars[c.slot].Kind = c.kind;
        state.Cars[c.slot].X = 100;
        state.Cars[c.slot].Y = 100;
        const QImage frame = RenderFrame(state);
        EXPECT_EQ(At(frame, 100, 100), FieldColour);  // filled white
        int outline = 0;
        for (int y = 90; y <= 110; ++y)
            for (int x = 90; x <= 110; ++x)
                outline += At(frame, x, y) == c.colour;
        EXPECT_GT(outline, 20);
        // Every outline pixel lies within the 10 x 10 box and its pen.
        for (int y = 90; y <= 110; ++y)
            for (int x = 90; x <= 110; ++x)
                if (At(frame, x, y) == c.colour) {
                    EXPECT_LE(std::abs(x - 100), 6);
                    EXPECT_LE(std::abs(y - 100), 6);
                }
    }
}

TEST_F(Frame, FreeSlotsAreNotDrawnAndHigherSlotsLieOnTop)
{
    Put(3, KindFree, 50, 50);
    Put(4, KindThrough, 200, 100);
    Put(9, KindTurning, 204, 100);  // overlaps slot 4 from the right
    const QImage frame = RenderFrame(State);
    for (int y = 40; y <= 60; ++y)
        for (int x = 40; x <= 60; ++x)
            ASSERT_EQ(At(frame, x, y), FieldColour);
    // Where the circles cross, inside slot 9's circle, slot 4's outline is
    // painted over by slot 9's white fill.
    EXPECT_EQ(At(frame, 204, 100), FieldColour);
    EXPECT_EQ(At(frame, 199 + 5, 100 - 4) == ThroughCarColour, false);
    int green = 0, blue = 0;
    for (int y = 90; y <= 110; ++y)
        for (int x = 190; x <= 215; ++x) {
            green += At(frame, x, y) == TurningCarColour;
            blue += At(frame, x, y) == ThroughCarColour;
        }
    EXPECT_GT(green, blue);
}

// The road as a painter draws it.
QImage RoadOfLines(int width, int height, const TTrafficState& state)
{
    QImage frame(width, height, FrameFormat);
    QPainter painter(&frame);
    painter.fillRect(frame.rect(), FieldColour);
    painter.setPen(QPen(RoadColour, 2));
    painter.drawLine(0, state.RoadY, state.FieldW, state.RoadY);
    painter.drawLine(state.JunctionX, state.RoadY, state.FieldW, state.FieldH);
    return frame;
}

TEST_F(Frame, RoadHasThePixelsOfItsLinesInEveryGeometryInTurn)
{
    // Back and forth between sizes, and a frame larger than the field, each
    // drawn over a frame of another colour, by DrawRoadInto and by one road
    // cache that meets every geometry in turn.
    const QSize sizes[][2] = {{{500, 408}, {500, 408}},   {{2, 2}, {2, 2}},         {{3, 5}, {3, 5}},
                              {{1000, 100}, {1000, 100}}, {{500, 408}, {600, 500}}, {{500, 408}, {500, 408}}};
    TRoadCache road;
    for (const auto& [field, buffer] : sizes) {
        TTrafficState state{};
        SetUpGeometry(state, field.width(), field.height());
        const QImage lines = RoadOfLines(buffer.width(), buffer.height(), state);
        QImage frame(buffer, FrameFormat);
        frame.fill(Qt::magenta);
        DrawRoadInto(frame, state);
        ASSERT_EQ(frame, lines) << "DrawRoadInto, " << field.width() << " x " << field.height();
        frame.fill(Qt::magenta);
        road.DrawInto(frame, state);
        ASSERT_EQ(frame, lines) << "TRoadCache, " << field.width() << " x " << field.height();
    }
    // An image that cannot be written directly is painted.
    TTrafficState state{};
    SetUpGeometry(state, 40, 30);
    QImage other(40, 30, QImage::Format_ARGB32);
    road.DrawInto(other, state);
    ASSERT_EQ(other.convertToFormat(FrameFormat), RoadOfLines(40, 30, state));
}

// The frame as a painter that strokes every circle with drawEllipse draws it.
QImage FrameOfEllipses(const TTrafficState& state)
{
    QImage frame(state.FieldW, state.FieldH, FrameFormat);
    DrawRoadInto(frame, state);
    QPainter painter(&frame);
    painter.setBrush(FieldColour);
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind <= KindFree)
            continue;
        const QColor& colour = i == 1 ? RedCarColour : car.Kind == KindTurning ? TurningCarColour : ThroughCarColour;
        painter.setPen(QPen(colour, 2));
        painter.drawEllipse(QRect(car.X - 5, car.Y - 5, 10, 10));
    }
    return frame;
}

TEST_F(Frame, CarsHaveThePixelsOfTheirCirclesAtEveryPlaceAndEdge)
{
    // Around the corners, the middle and the edges, cut off and overlapping,
    // 30 cars a frame in every look.
    std::vector<QPoint> places;
    for (int x : {-8, -6, -5, -1, 0, 1, 4, 5, 6, 7, 248, 249, 250, 251, 493, 494, 495, 498, 499, 500, 504, 505, 506})
        for (int y : {-8, -6, -5, -1, 0, 1, 5, 6, 7, 202, 203, 204, 205, 401, 402, 403, 407, 408, 412, 413, 414})
            places.emplace_back(x, y);
    std::size_t next = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t first = 0; first < places.size(); first += CarSlots) {
            TTrafficState state = State;
            for (int i = 1; i <= CarSlots && first + i - 1 < places.size(); ++i, ++next) {
                const QPoint place = places[first + i - 1];
                Put(i, (next + pass) % 2 == 0 ? KindThrough : KindTurning, place.x(), place.y());
                state.Cars[i] = State.Cars[i];
            }
            ASSERT_EQ(RenderFrame(state), FrameOfEllipses(state)) << "pass " << pass << " from place " << first;
        }
    }
}

}  // namespace
}  // namespace junction
