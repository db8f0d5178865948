#include "FramePainter.h"

#include <QPainter>
#include <QPen>

namespace junction {

namespace {

constexpr int PenWidth = 2;
constexpr int CarRadius = 5;

}  // namespace

void DrawRoadInto(QImage& buffer, const TTrafficState& state)
{
    QPainter painter(&buffer);
    painter.fillRect(QRect(0, 0, buffer.width(), buffer.height()), FieldColour);
    painter.setPen(QPen(RoadColour, PenWidth));
    painter.drawLine(0, state.RoadY, state.FieldW, state.RoadY);
    painter.drawLine(state.JunctionX, state.RoadY, state.FieldW, state.FieldH);
}

void DrawCarsInto(QImage& buffer, const TTrafficState& state)
{
    QPainter painter(&buffer);
    painter.setBrush(FieldColour);
    QPen pen(RoadColour, PenWidth);
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind <= KindFree)
            continue;
        if (i == 1)
            pen.setColor(RedCarColour);
        else if (car.Kind == KindTurning)
            pen.setColor(TurningCarColour);
        else
            pen.setColor(ThroughCarColour);
        painter.setPen(pen);
        painter.drawEllipse(QRect(car.X - CarRadius, car.Y - CarRadius, 2 * CarRadius, 2 * CarRadius));
    }
}

QImage RenderFrame(const TTrafficState& state)
{
    QImage frame(state.FieldW, state.FieldH, FrameFormat);
    DrawRoadInto(frame, state);
    DrawCarsInto(frame, state);
    return frame;
}

}  // namespace junction
