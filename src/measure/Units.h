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

// A car before the junction slower than this is in the queue. Cars in a jam
// here do not stand: behind braking turning cars they crawl at about Min
// Speed (10 km/h by default, 4 to 16 km/h in the shipped turning jam), while
// free cars drive at 100 km/h and turning cars brake below 20 km/h only in
// the last few metres before the junction. So 20 km/h, a fifth of the free
// speed, counts the jam that one sees and little else.
inline constexpr double QueueSpeedKmh = 20.0;

}  // namespace junction::measure
