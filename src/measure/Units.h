#pragma once

namespace junction::measure {

// Units for people. The model counts in pixels and ticks; a tick is 50 ms,
// and a speed in pixels per tick times 20 is km/h. A pixel is therefore
// 1000 m / 3600 s x 50 ms = 5/18 m, and the 500-pixel road is about 139 m.
inline constexpr double TicksPerSecond = 20.0;
inline constexpr double KmhPerPixelTick = 20.0;
inline constexpr double MetresPerPixel = 5.0 / 18.0;
inline constexpr double SecondsPerHour = 3600.0;

inline constexpr double Kmh(double pixelsPerTick) { return pixelsPerTick * KmhPerPixelTick; }
inline constexpr double Metres(double pixels) { return pixels * MetresPerPixel; }
inline constexpr double Kilometres(double pixels) { return pixels * MetresPerPixel / 1000.0; }
inline constexpr double Seconds(double ticks) { return ticks / TicksPerSecond; }
inline constexpr double Hours(double ticks) { return ticks / TicksPerSecond / SecondsPerHour; }

// A car slower than this stands in the queue before the junction.
inline constexpr double QueueSpeedKmh = 5.0;

}  // namespace junction::measure
