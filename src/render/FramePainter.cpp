#include "render/FramePainter.h"

#include "render/CarSprite.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace junction {

namespace {

// The roads are stroked as wide as the cars' outlines.
constexpr int RoadPenWidth = CarPenWidth;

// The three looks, drawn once. Stroking a circle costs some microseconds and
// a few allocations; copying its square costs a fraction of that. The raster
// engine draws an aliased circle with the same pixels at every whole-pixel
// position (checked at every position in and around a 500 x 408 frame and
// along both axes of frames 16384 pixels long, cut off at the edges too), so
// the copy shows what drawEllipse would.
struct TCarSprites {
    QImage Red = CarSprite(RedCarColour);
    QImage Through = CarSprite(ThroughCarColour);
    QImage Turning = CarSprite(TurningCarColour);
};

const TCarSprites& CarSprites()
{
    static const TCarSprites sprites;
    return sprites;
}

}  // namespace

bool DirectlyWritable(const QImage& buffer)
{
    return buffer.format() == FrameFormat && buffer.devicePixelRatio() == 1.0;
}

void DrawRoadInto(QImage& buffer, const TTrafficState& state)
{
    QPainter painter(&buffer);
    painter.fillRect(QRect(0, 0, buffer.width(), buffer.height()), FieldColour);
    painter.setPen(QPen(RoadColour, RoadPenWidth));
    painter.drawLine(0, state.RoadY, state.FieldW, state.RoadY);
    painter.drawLine(state.JunctionX, state.RoadY, state.FieldW, state.FieldH);
}

void DrawCarsInto(QImage& buffer, const TTrafficState& state)
{
    const TCarSprites& sprites = CarSprites();
    const bool direct = DirectlyWritable(buffer);
    const bool sharp = buffer.devicePixelRatio() > 1.0;
    std::optional<QPainter> painter;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind <= KindFree)
            continue;
        const QImage& sprite = i == 1 ? sprites.Red : car.Kind == KindTurning ? sprites.Turning : sprites.Through;
        const std::int64_t left = std::int64_t{car.X} - CarRadius - SpriteMargin;
        const std::int64_t top = std::int64_t{car.Y} - CarRadius - SpriteMargin;
        // A car whose square lies wholly outside the frame shows nothing.
        if (left + SpriteSize <= 0 || left >= buffer.width() || top + SpriteSize <= 0 || top >= buffer.height())
            continue;
        if (direct) {
            CopySprite(buffer, sprite, left, top);
            continue;
        }
        if (!painter)
            painter.emplace(&buffer);
        if (sharp) {
            // At a density above one pixel per pixel the circle is stroked at
            // that density: an enlarged sprite would show its pixels.
            const bool turning = car.Kind == KindTurning;
            const QColor& outline = i == 1 ? RedCarColour : turning ? TurningCarColour : ThroughCarColour;
            painter->setPen(QPen(outline, CarPenWidth));
            painter->setBrush(FieldColour);
            painter->drawEllipse(QRect(static_cast<int>(left) + SpriteMargin, static_cast<int>(top) + SpriteMargin,
                                       CarDiameter, CarDiameter));
            continue;
        }
        painter->drawImage(QPoint(static_cast<int>(left), static_cast<int>(top)), sprite);
    }
}

QImage RenderFrame(const TTrafficState& state)
{
    QImage frame(state.FieldW, state.FieldH, FrameFormat);
    DrawRoadInto(frame, state);
    DrawCarsInto(frame, state);
    return frame;
}

QImage WindowFrame(const TTrafficState& state, bool failed)
{
    if (!failed)
        return RenderFrame(state);
    QImage frame(state.FieldW, state.FieldH, FrameFormat);
    DrawRoadInto(frame, state);
    return frame;
}

}  // namespace junction
