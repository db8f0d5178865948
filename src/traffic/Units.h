#pragma once

namespace junction {

// The model's units against people's. The model counts in pixels and ticks;
// a tick is 50 ms of the animation, and a speed in pixels per tick times 20
// is km/h. A pixel is therefore 1000 m / 3600 s x 50 ms = 5/18 m, and the
// 500-pixel road is about 139 m. Every face and layer takes them from here.
inline constexpr int TicksPerSecond = 20;
inline constexpr double KmhPerPixelTick = 20.0;  // typed speeds are km/h
inline constexpr double MetresPerPixel = 5.0 / 18.0;
inline constexpr double SecondsPerHour = 3600.0;

}  // namespace junction
