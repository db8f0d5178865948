#pragma once

#include "traffic/Boxes.h"
#include "traffic/StepRecord.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficState.h"

#include <cstdint>

namespace junction {

// Show-time set-up, as the window's first show does it, in this order:
// SetUpGeometry (from the drawing area's size), SetUpCarTable (every slot
// free and never used, the first car in slot 1, CarCount 1), then
// LastEntryTime := clock reading. SetUpTraffic runs all three.
void SetUpGeometry(TTrafficState& state, std::int32_t fieldW, std::int32_t fieldH);
void SetUpCarTable(TTrafficState& state);
void SetUpTraffic(TTrafficState& state, std::int32_t fieldW, std::int32_t fieldH, TTickClock& clock);

// One simulation step: the traffic step, then the entry step. Reads the
// settings boxes on every fifth tick counted while slot 1 is occupied and
// writes Edit1, Edit2 and Edit9. Raises ETrafficError on a setting that does
// not convert or overflows, and on a zero flow interval; the step then ends
// where the error arose, with what was done until then kept. With a record,
// the traffic step writes it (see TrafficStep).
void Simulate(TTrafficState& state, TBoxes& boxes, TTickClock& clock, TStepRecord* record = nullptr);

// Phase 1 of Simulate: the settings refresh and the update of every occupied
// slot in slot order, in place. Returns EntryOpen: false when any car ended
// its move with Pos below 15. With a record, also writes there which rule
// last set each slot's speed; the traffic is the same with or without one.
// This is the fast step; on x86-64 processors with AVX2 it runs a copy
// compiled for them, chosen once at run time, with the same results.
bool TrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record = nullptr);

// The same step written rule by rule, as the three functions below and the
// move of each car: the reference that the fast step must match bit for bit.
// Simulate uses it instead of TrafficStep in a build configured with
// JUNCTION_REFERENCE_STEP, for comparing the two.
bool ReferenceTrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record = nullptr);

// Phase 2 of Simulate: at most one new car enters the lowest free slot, and
// only when entryOpen. Returns the slot it took, or 0 when none entered.
int EntryStep(TTrafficState& state, TBoxes& boxes, TTickClock& clock, bool entryOpen);

// The first three steps of one car's update, in the order
// ReferenceTrafficStep runs them for slot i (1..30); exposed so that each can
// be checked on its own. Each marks the rule it applied in record, if given.
// FollowEarlierCars: blend towards, and clamp to, every qualifying earlier
// car, in slot order. AccelerateFreely: add 0.05 when no earlier slot lies
// within MinInterval and the speed is below 5. BrakeForJunction: a turning
// car between JunctionX / 2 and JunctionX slows along the falling profile.
void FollowEarlierCars(TTrafficState& state, int i, TStepRecord* record = nullptr);
void AccelerateFreely(TTrafficState& state, int i, TStepRecord* record = nullptr);
void BrakeForJunction(TTrafficState& state, int i, TStepRecord* record = nullptr);

// The turning generator: advances TurnSeed and returns the upper 32 bits of
// the 64-bit product of the new seed and range (read as unsigned), as a signed
// integer. For range > 0 the result lies in 0 .. range - 1.
std::int32_t TurnDraw(TTrafficState& state, std::int32_t range);

// The "car per hour" figure for an interval in milliseconds:
// 30 / interval x 3600 x 1000 rounded ties-to-even. Raises
// "Floating point division by zero" for an interval of 0.
std::int32_t FlowFigure(std::uint32_t intervalMs);

}  // namespace junction
