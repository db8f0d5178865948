#pragma once

#include "traffic/Units.h"

namespace junction::measure {

// Figures for people, in the units of traffic/Units.h.

inline constexpr double Kmh(double pixelsPerTick) { return pixelsPerTick * KmhPerPixelTick; }
inline constexpr double Metres(double pixels) { return pixels * MetresPerPixel; }
inline constexpr double Kilometres(double pixels) { return pixels * MetresPerPixel / 1000.0; }
inline constexpr double Seconds(double ticks) { return ticks / TicksPerSecond; }
inline constexpr double Hours(double ticks) { return ticks / TicksPerSecond / SecondsPerHour; }

// A car before the junction slower than this is in the queue. Cars in a jam
// here do not stand: behind braking turning cars they crawl at about Min
// Speed (10 km/h by default, 4 to 16 km/h in the shipped turning jam), while
// free cars drive at 100 km/h and turning cars brake below 20 km/h only in
// the last few metres before the junction. So 20 km/h, a fifth of the free
// speed, counts the jam that one sees and little else.
inline constexpr double QueueSpeedKmh = 20.0;

}  // namespace junction::measure
