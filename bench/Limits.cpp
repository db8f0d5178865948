#include "Limits.h"

#include "TrafficScenes.h"

#include <cstring>
#include <limits>

namespace junction::bench {

std::uint64_t SlotLoops(const TTrafficState& state)
{
    std::uint64_t digest = 0;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind <= KindFree)
            continue;
        std::uint32_t followed = 0;
        std::uint32_t nearest = std::numeric_limits<std::uint32_t>::max();
        for (int j = 1; j <= CarSlots; ++j) {
            const TCar& other = state.Cars[j];
            const bool earlier = other.Number < car.Number;
            const bool close = car.Speed - other.Speed + 100.0 > other.Pos - car.Pos;
            followed += (earlier && close) ? 1u : 0u;
            const auto dx = static_cast<std::uint32_t>(other.X) - static_cast<std::uint32_t>(car.X);
            const auto dy = static_cast<std::uint32_t>(other.Y) - static_cast<std::uint32_t>(car.Y);
            const std::uint32_t squared = dx * dx + dy * dy;
            nearest = (earlier && squared < nearest) ? squared : nearest;
        }
        digest += followed + nearest;
    }
    return digest;
}

void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes)
{
    std::memset(frame, 0xff, bytes);
    std::memcpy(picture, frame, bytes);
}

void MeasureSlotLoopsOnFullTable(benchmark::State& state)
{
    static const TScene scene = FullTable(512);
    const TTrafficState traffic = scene.Start;
    for (auto _ : state)
        benchmark::DoNotOptimize(SlotLoops(traffic));
    state.counters["occupied"] = OccupiedSlots(traffic);
}

}  // namespace junction::bench
