#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

namespace junction {

// A car as the frame draws it, in pixels: a circle of diameter 10 stroked
// with a pen 2 pixels wide. The pen reaches half its width beyond the
// circle's box; a sprite keeps a margin of a whole pen width around the box.
inline constexpr int CarPenWidth = 2;
inline constexpr int CarRadius = 5;
inline constexpr int CarDiameter = 2 * CarRadius;
inline constexpr int SpriteMargin = CarPenWidth;
inline constexpr int SpriteSize = CarDiameter + 2 * SpriteMargin;

// One look of a car: the circle that drawEllipse draws for a box at
// (SpriteMargin, SpriteMargin), outlined in outline and filled white, on a
// transparent square of SpriteSize pixels at density (device pixels to a
// pixel; the square is ceil(SpriteSize x density) device pixels wide). Its
// pixels are either untouched (alpha 0) or opaque.
QImage CarSprite(const QColor& outline, qreal density = 1.0);

// Copies the opaque pixels of sprite onto target, the sprite's top left
// corner at device pixel (left, top), clipped to target: what drawImage does
// with a sprite whose pixels are opaque or transparent. target is of the
// frame's format.
void CopySprite(QImage& target, const QImage& sprite, std::int64_t left, std::int64_t top);

}  // namespace junction
