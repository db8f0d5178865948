#include "Limits.h"

#include "traffic/Simulate.h"
#include "traffic/StepRecord.h"
#include "traffic/StepRules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace junction::bench {

void MeasureBlendChain(benchmark::State& state)
{
    // The leaders' speeds vary, as in traffic, and stay in the range of the
    // defaults, so that the blend never takes its path for huge speeds.
    std::array<double, 16> others{};
    // Gives 3.0, 3.125 and so on up to 4.875.
    for (std::size_t k = 0; k < others.size(); ++k)
        others[k] = 3.0 + 0.125 * static_cast<double>(k);
    double speed = 5.0;
    // speed carries over from one iteration to the next, so the chain never breaks and the time
    // measured is latency, not throughput.
    for (auto _ : state) {
        for (int b = 0; b < BlendChainLength; ++b)
            speed = rules::Blend(speed, others[static_cast<std::size_t>(b) % others.size()]);
        benchmark::DoNotOptimize(speed);
    }
    state.SetItemsProcessed(state.iterations() * BlendChainLength);
}

void MeasureDivisionThroughput(benchmark::State& state)
{
    // Divided by a little more than one, each chain stays far from the
    // subnormal range for all the divisions a benchmark runs. The empty asm
    // keeps each chain a scalar of its own register, so that no compiler
    // packs the chains into vector divisions.
    constexpr double Divisor = 1.0000001;
    for (auto _ : state) {
        std::array<double, DivisionChains> chains{};
        for (std::size_t k = 0; k < chains.size(); ++k)
            chains[k] = 1.0 + static_cast<double>(k);
        for (int d = 0; d < DivisionsPerChain; ++d) {
            for (double& chain : chains) {
                chain = chain / Divisor;
#if defined(__GNUC__)
                asm volatile("" : "+x"(chain));
#endif
            }
        }
        benchmark::DoNotOptimize(chains);
    }
    state.SetItemsProcessed(state.iterations() * DivisionsPerChain * DivisionChains);
}

void MeasureCycle(benchmark::State& state)
{
    std::uint64_t count = 0;
    for (auto _ : state) {
        for (int a = 0; a < CycleChainLength; ++a) {
            ++count;
#if defined(__GNUC__)
            // The compiler may not fold the additions: each sees a new count.
            asm volatile("" : "+r"(count));
#endif
        }
    }
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(state.iterations() * CycleChainLength);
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
        // A Length of 0 means the scene never restarts. A restart puts back the traffic alone; the
        // clock and the boxes run on.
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

TDataflow DataflowPath(const TScene& scene, int ticks)
{
    TTrafficState traffic = scene.Start;
    TBoxTexts boxes = scene.Boxes;
    TManualClock clock = scene.Clock;
    TStepRecord record;
    TDataflow flow;
    double paths = 0.0;
    double blends = 0.0;
    int done = 0;
    for (int t = 0; t < ticks; ++t) {
        if (scene.Length != 0 && done == scene.Length) {
            traffic = scene.Start;
            done = 0;
        }
        clock.Now += TickMs;
        // The settings that slot 1 reads come first in the step, so that the
        // view of every car has them; the step reads them again, the same.
        TTrafficState before = traffic;
        // The settings are read into before through a copy of the boxes, so that the step below
        // still finds its own boxes as they were.
        if (before.Cars[1].Kind > KindFree) {
            TBoxTexts readBoxes = boxes;
            rules::RefreshSettings(before, readBoxes);
        }
        const bool entryOpen = ReferenceTrafficStep(traffic, boxes, &record);
        const TTrafficState& after = traffic;

        // ready[j]: when slot j's speed of this step is known, in blends
        // from the step's start; 0 for a speed from the step before.
        std::array<double, CarSlots + 1> ready{};
        double longest = 0.0;
        int tickBlends = 0;
        bool checked = true;
        for (int i = 1; i <= CarSlots; ++i) {
            // A slot that is not updated keeps ready at 0, so later cars do not wait for it.
            if (!record.Slots[static_cast<std::size_t>(i)].Updated)
                continue;
            TTrafficState view = before;
            for (int j = 1; j < i; ++j)
                view.Cars[static_cast<std::size_t>(j)] = after.Cars[static_cast<std::size_t>(j)];
            const TCar& car = view.Cars[static_cast<std::size_t>(i)];
            // The reference's follow loop on the view, timed.
            const std::int32_t reach = rules::Add32(view.JunctionX, rules::OtherKindReach);
            double speed = car.Speed;
            double time = 0.0;
            int carBlends = 0;
            for (int j = 1; j <= CarSlots; ++j) {
                const TCar& other = view.Cars[static_cast<std::size_t>(j)];
                if (!(other.Number < car.Number && other.Number > 0 && other.Kind > KindFree))
                    continue;
                const double gap = other.Pos - car.Pos;
                // speed is the value blended so far, so an earlier blend can decide whether this
                // car counts.
                if (!(speed - other.Speed + rules::FollowRange > gap))
                    continue;
                if (!(car.Kind == other.Kind || car.X <= reach))
                    continue;
                const double otherReady = j < i ? ready[static_cast<std::size_t>(j)] : 0.0;
                speed = rules::Blend(speed, other.Speed);
                // A blend waits for the later of its two inputs. With time 1 and otherReady 4 it
                // ends at 5, though this car has made only 2 blends.
                time = std::max(time, otherReady) + 1.0;
                if (speed - other.Speed + view.MinInterval > gap)
                    speed = other.Speed;
                ++carBlends;
            }
            // The reference's own follow rule on the same view agrees.
            TTrafficState check = view;
            FollowEarlierCars(check, i);
            // Comparing bits also tells 0.0 from -0.0, which == would not.
            if (std::bit_cast<std::uint64_t>(check.Cars[static_cast<std::size_t>(i)].Speed)
                    != std::bit_cast<std::uint64_t>(speed)
                || carBlends != record.Slots[static_cast<std::size_t>(i)].Blends)
                checked = false;
            ready[static_cast<std::size_t>(i)] = time;
            longest = std::max(longest, time);
            tickBlends += carBlends;
        }
        // This must follow the loop above: after refers to traffic itself, and the entry step is
        // given traffic to work on.
        EntryStep(traffic, boxes, clock, entryOpen);
        ++done;
        ++flow.Ticks;
        if (!checked) {
            ++flow.Unchecked;
            continue;
        }
        paths += longest;
        blends += tickBlends;
    }
    // An unchecked tick still moves the traffic on, but adds to neither sum, so it is taken out of
    // the divisor too.
    const int counted = flow.Ticks - flow.Unchecked;
    flow.PathBlends = counted > 0 ? paths / counted : 0.0;
    flow.Blends = counted > 0 ? blends / counted : 0.0;
    return flow;
}

// Both buffers must hold at least bytes bytes and must not overlap, as memcpy requires.
void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes)
{
    std::memset(frame, 0xff, bytes);
    std::memcpy(picture, frame, bytes);
}

}  // namespace junction::bench
