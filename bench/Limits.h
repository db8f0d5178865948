#pragma once

#include "TrafficScenes.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace junction::bench {

// The least time a traffic step needs: each blend of the follow rule,
// (95 own + 5 other) / 100, needs the car's speed from the blend before, so
// the blends of a tick form one chain of dependent multiplications,
// additions and divisions that no rearrangement of the step can shorten
// while the traffic stays bit-identical. The limit of a tick is its number
// of blends times the latency of one dependent blend.

// Blends in one iteration of MeasureBlendChain.
inline constexpr int BlendChainLength = 1024;

// The benchmark of BlendChainLength dependent blends, the step's own blend
// on speeds like the traffic's. Each benchmark program that sets a figure
// beside this limit registers it itself (as "BlendChain"), so that both are
// measured in the same run; the time of one blend is its time divided by
// BlendChainLength.
void MeasureBlendChain(benchmark::State& state);

// Throughput limits, beside the latency of the chain: a step cannot finish
// before its processor has issued every instruction of it, nor before its
// divider has taken every division (each blend divides once).
//
// Divisions in one iteration of MeasureDivisionThroughput: DivisionChains
// chains of independent divisions taken in turn, enough that the divider,
// not a chain's latency, sets the pace.
inline constexpr int DivisionsPerChain = 256;
inline constexpr int DivisionChains = 8;
// As "DivisionThroughput": the time of one division is its time divided by
// DivisionsPerChain x DivisionChains.
void MeasureDivisionThroughput(benchmark::State& state);

// Dependent integer additions in one iteration of MeasureCycle: one a cycle
// on every processor of the last twenty years, so that the time of one is
// the processor's cycle as it runs now (its clock, under this load).
inline constexpr int CycleChainLength = 4096;
// As "Cycle".
void MeasureCycle(benchmark::State& state);

// The mean number of follow blends per tick over ticks ticks of the scene's
// traffic (replayed as the benchmarks replay it), counted by the step record.
double BlendsPerTick(const TScene& scene, int ticks);

// The dataflow floor of a traffic step: the blends of different cars need
// not wait for one another. A car's blend with an earlier car needs that
// car's speed, which is final once the earlier car's own update is done when
// its slot came first in this step, and is last step's otherwise; so a
// step's blends form a graph, whose longest path is the least number of
// dependent blends that a step must wait for, however its independent
// chains overlap (the tests of the follow rule are taken as predicted, and
// the other rules' additions as free). The replay takes each car's view of
// the table at its turn (slots before it as the reference step left them,
// the others as they were) and checks its blends against the reference step
// on the same traffic, tick by tick.
struct TDataflow {
    double PathBlends = 0.0;  // the mean longest path per tick, in blends
    double Blends = 0.0;      // the mean blends per tick
    int Ticks = 0;            // ticks replayed
    // Ticks whose replay did not give the reference step's blends (a turning
    // car's release changed a later car's speed before its turn), and which
    // are left out of the means.
    int Unchecked = 0;
};
TDataflow DataflowPath(const TScene& scene, int ticks);

// The least work of a frame: one fill of frame's bytes bytes with white and
// one copy of them to picture, as plain memset and memcpy.
void FillAndCopy(unsigned char* frame, unsigned char* picture, std::size_t bytes);

// Bytes of a 500 x 408 frame at 32 bits a pixel.
inline constexpr std::size_t FrameBytes = std::size_t{500} * 408 * 4;

}  // namespace junction::bench
