#include "DensityFramePainter.h"

#include "FramePainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace junction {

namespace {

// As the frame has them, in pixels.
constexpr int PenWidth = 2;
constexpr int CarRadius = 5;
constexpr int CarDiameter = 2 * CarRadius;
// A margin of a whole pen width around the circle's box holds its outline.
constexpr int SpriteMargin = PenWidth;
constexpr int SpriteSize = CarDiameter + 2 * SpriteMargin;

// The circle of one colour at density, on a transparent square whose pixels
// are either untouched (alpha 0) or opaque.
QImage DensitySprite(const QColor& outline, qreal density)
{
    const int side = static_cast<int>(std::ceil(SpriteSize * density));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(density);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setBrush(FieldColour);
    painter.setPen(QPen(outline, PenWidth));
    painter.drawEllipse(QRect(SpriteMargin, SpriteMargin, CarDiameter, CarDiameter));
    return sprite;
}

// Copies the opaque pixels of sprite onto target with the sprite's top left
// corner at device pixel (left, top), clipped to target.
void CopySprite(QImage& target, const QImage& sprite, std::int64_t left, std::int64_t top)
{
    const int x0 = static_cast<int>(std::max<std::int64_t>(0, -left));
    const int x1 = static_cast<int>(std::min<std::int64_t>(sprite.width(), target.width() - left));
    const int y0 = static_cast<int>(std::max<std::int64_t>(0, -top));
    const int y1 = static_cast<int>(std::min<std::int64_t>(sprite.height(), target.height() - top));
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(static_cast<int>(top + y)));
        for (int x = x0; x < x1; ++x)
            if (qAlpha(from[x]) != 0)
                to[left + x] = from[x];
    }
}

}  // namespace

void TDensityFramePainter::Prepare(const TKey& key, const TTrafficState& state)
{
    Road = QImage(key.Size, FrameFormat);
    Road.setDevicePixelRatio(key.Density);
    DrawRoadInto(Road, state);
    if (SpriteDensity != key.Density) {
        Sprites = {DensitySprite(RedCarColour, key.Density), DensitySprite(ThroughCarColour, key.Density),
                   DensitySprite(TurningCarColour, key.Density)};
        SpriteDensity = key.Density;
    }
    Key = key;
}

void TDensityFramePainter::Paint(QImage& target, const TTrafficState& state, bool cars)
{
    const TKey key{target.size(), target.devicePixelRatio(), state.FieldW, state.FieldH, state.JunctionX, state.RoadY};
    if (!(key == Key))
        Prepare(key, state);
    if (target.format() == Road.format() && target.bytesPerLine() == Road.bytesPerLine())
        std::memcpy(target.bits(), Road.constBits(), static_cast<std::size_t>(Road.sizeInBytes()));
    else
        DrawRoadInto(target, state);
    if (!cars)
        return;
    const qreal density = key.Density;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind <= KindFree)
            continue;
        const QImage& sprite = i == 1 ? Sprites[0] : car.Kind == KindTurning ? Sprites[2] : Sprites[1];
        const double left = std::round((static_cast<double>(car.X) - CarRadius - SpriteMargin) * density);
        const double top = std::round((static_cast<double>(car.Y) - CarRadius - SpriteMargin) * density);
        // A car whose square lies wholly outside the frame shows nothing.
        if (left + sprite.width() <= 0 || left >= target.width() || top + sprite.height() <= 0
            || top >= target.height())
            continue;
        CopySprite(target, sprite, static_cast<std::int64_t>(left), static_cast<std::int64_t>(top));
    }
}

}  // namespace junction
