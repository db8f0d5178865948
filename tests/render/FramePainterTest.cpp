#include "FramePainter.h"
#include "Simulate.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace junction
