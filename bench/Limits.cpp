#include "Limits.h"

#include "Simulate.h"
#include "StepRecord.h"
#include "StepRules.h"

#include <array>
#include <cstring>

namespace junction::bench {

void MeasureBlendChain(benchmark::State& state)
{
    // The leaders' speeds vary, as in traffic, and stay in the range of the
    // defaults, so that the blend never takes its path for huge speeds.
    std::array<double, 16> others{};
    for (std::size_t k = 0; k < others.size(); ++k)
        others[k] = 3.0 + 0.125 * static_cast<double>(k);
    double speed = 5.0;
    for (auto _ : state) {
        for (int b = 0; b < BlendChainLength; ++b)
            speed = rules::Blend(speed, others[static_cast<std::size_t>(b) % others.size()]);
        benchmark::DoNotOptimize(speed);
    }
    state.SetItemsProcessed(state.iterations() * BlendChainLength);
}

double BlendsPerTick(const TScene& scene, int ticks)
{
    TTrafficState traffic = scene.Start;
    TBoxTexts boxes = scene.Boxes;
    TManualClock clock = scene.Clock;
    TStepRecord record;
    double blends = 0.0;
    int done = 0;
    for (int t = 0; t < ticks; ++t) {
        if (scene.Length != 0 && done == scene.Length) {
            traffic = scene.Start;
            done = 0;
        }
        clock.Now += TickMs;
        const bool entryOpen = TrafficStep(traffic, boxes, &record);
        EntryStep(traffic, boxes, clock, entryOpen);
        ++done;
        for (const TSlotRecord& slot : record.Slots)
            blends += slot.Blends;
    }
    return ticks > 0 ? blends / ticks : 0.0;
}

void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes)
{
    std::memset(frame, 0xff, bytes);
    std::memcpy(picture, frame, bytes);
}

}  // namespace junction::bench
