/*
 * Paints frames by copying a cached road image and stamping cached car sprites on top. A key of
 * size, density and road geometry decides when the road is redrawn. The road must go first, since
 * it overwrites the whole previous frame.
 */
#include "render/DensityFramePainter.h"

#include "render/CarSprite.h"
#include "render/FramePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace junction {

void TDensityFramePainter::Prepare(const TKey& key, const TTrafficState& state)
{
    Road = QImage(key.Size, FrameFormat);
    Road.setDevicePixelRatio(key.Density);
    DrawRoadInto(Road, state);
    // Sprites depend only on the density, so a change of size or geometry alone keeps them.
    if (SpriteDensity != key.Density) {
        Sprites = {CarSprite(RedCarColour, key.Density), CarSprite(ThroughCarColour, key.Density),
                   CarSprite(TurningCarColour, key.Density)};
        SpriteDensity = key.Density;
    }
    Key = key;
}

void TDensityFramePainter::Paint(QImage& target, const TTrafficState& state, bool cars)
{
    const TKey key{target.size(), target.devicePixelRatio(), state.FieldW, state.FieldH, state.JunctionX, state.RoadY};
    if (!(key == Key))
        Prepare(key, state);
    // One block copy is right only if format and row length agree; the key already ensures equal
    // sizes. Otherwise the road is painted directly.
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
        // Computed in double, so extreme coordinates cannot overflow. X = 100 at density 1.5 gives
        // (100 - 7) x 1.5 = 139.5, rounded to 140.
        const double left = std::round((static_cast<double>(car.X) - CarRadius - SpriteMargin) * density);
        const double top = std::round((static_cast<double>(car.Y) - CarRadius - SpriteMargin) * density);
        // A car whose square lies wholly outside the frame shows nothing.
        if (left + sprite.width() <= 0 || left >= target.width() || top + sprite.height() <= 0
            || top >= target.height())
            continue;
        // The bounds test above must precede these casts, as it limits the values to near the
        // frame.
        CopySprite(target, sprite, static_cast<std::int64_t>(left), static_cast<std::int64_t>(top));
    }
}

}  // namespace junction
