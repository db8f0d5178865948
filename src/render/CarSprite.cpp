/*
 * Paints a car's circle once into a small transparent image, then stamps it onto frames by copying
 * pixels directly instead of painting.
 */
#include "render/CarSprite.h"

#include "render/FramePainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace junction {

QImage CarSprite(const QColor& outline, qreal density)
{
    // Rounded up so no part is cut off: 14 x 1.25 = 17.5 gives 18 device pixels.
    const int side = static_cast<int>(std::ceil(SpriteSize * density));
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so the drawing below stays in undivided pixels at any density.
    sprite.setDevicePixelRatio(density);
    sprite.fill(Qt::transparent);
    // Antialiasing must stay off: blended edge pixels would break the plain copy in CopySprite.
    QPainter painter(&sprite);
    painter.setBrush(FieldColour);
    painter.setPen(QPen(outline, CarPenWidth));
    painter.drawEllipse(QRect(SpriteMargin, SpriteMargin, CarDiameter, CarDiameter));
    return sprite;
}

void CopySprite(QImage& target, const QImage& sprite, std::int64_t left, std::int64_t top)
{
    // Clips in sprite coordinates: left = -3 starts at column 3, and left = 495 on a target 500
    // wide stops before column 5. A sprite wholly outside gives empty loops.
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

}  // namespace junction
