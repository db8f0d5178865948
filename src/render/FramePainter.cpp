#include "FramePainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace junction {

namespace {

constexpr int PenWidth = 2;
constexpr int CarRadius = 5;
constexpr int CarDiameter = 2 * CarRadius;
// The pen reaches half its width beyond the circle's box; a sprite keeps a
// margin of a whole pen width around the box.
constexpr int SpriteMargin = PenWidth;
constexpr int SpriteSize = CarDiameter + 2 * SpriteMargin;

// One look of a car: the circle that drawEllipse draws for a box at
// (SpriteMargin, SpriteMargin), on a transparent square. Its pixels are
// either untouched (alpha 0) or opaque.
QImage CarSprite(const QColor& outline)
{
    QImage sprite(SpriteSize, SpriteSize, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setBrush(FieldColour);
    painter.setPen(QPen(outline, PenWidth));
    painter.drawEllipse(QRect(SpriteMargin, SpriteMargin, CarDiameter, CarDiameter));
    return sprite;
}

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

// Copies the opaque pixels of sprite onto buffer, the sprite's top left
// corner at (left, top), clipped to buffer: what drawImage does with a
// sprite whose pixels are opaque or transparent. buffer is DirectlyWritable.
void CopySprite(QImage& buffer, const QImage& sprite, std::int64_t left, std::int64_t top)
{
    const int x0 = static_cast<int>(std::max<std::int64_t>(0, -left));
    const int x1 = static_cast<int>(std::min<std::int64_t>(SpriteSize, buffer.width() - left));
    const int y0 = static_cast<int>(std::max<std::int64_t>(0, -top));
    const int y1 = static_cast<int>(std::min<std::int64_t>(SpriteSize, buffer.height() - top));
    for (int y = y0; y < y1; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(buffer.scanLine(static_cast<int>(top + y)));
        for (int x = x0; x < x1; ++x)
            if (qAlpha(from[x]) != 0)
                to[left + x] = from[x];
    }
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
    painter.setPen(QPen(RoadColour, PenWidth));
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
            painter->setPen(QPen(outline, PenWidth));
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

}  // namespace junction
