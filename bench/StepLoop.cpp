// The model's tick in a plain timing loop, with nothing but the standard
// library, so that the same program runs natively and in every cross build
// (WebAssembly under node, Windows under wine) and the step can be compared
// side by side. Runs Simulate with the form's defaults: 2,000 ticks to fill
// the road, then `repetitions` runs of `ticks` ticks each; prints the median
// and the fastest time per tick in nanoseconds, and the state's CarCount so
// that the loop cannot be left out.
//
// Usage: traffic_step_loop [TICKS [REPETITIONS]]   (defaults 200000 and 7)

#include "traffic/Boxes.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficError.h"
#include "traffic/TrafficState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    using namespace junction;
    const long ticks = argc > 1 ? std::atol(argv[1]) : 200000;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 7;
    if (ticks < 1 || repetitions < 1) {
        std::fprintf(stderr, "usage: traffic_step_loop [TICKS [REPETITIONS]]\n");
        return 2;
    }
    TTrafficState state{};
    TBoxTexts boxes;
    TManualClock clock;
    SetUpTraffic(state, 500, 408, clock);
    const auto tick = [&] {
        clock.Now += 50;
        try {
            Simulate(state, boxes, clock);
        } catch (const ETrafficError&) {
        }
    };
    for (int t = 0; t < 2000; ++t)
        tick();
    std::vector<double> perTick;
    for (int r = 0; r < repetitions; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (long t = 0; t < ticks; ++t)
            tick();
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        perTick.push_back(spent.count() / static_cast<double>(ticks));
    }
    std::sort(perTick.begin(), perTick.end());
    std::printf("median_ns_per_tick %.1f\nfastest_ns_per_tick %.1f\ncar_count %d\n", perTick[perTick.size() / 2],
                perTick.front(), static_cast<int>(state.CarCount));
    return 0;
}
