#include "traffic/Simulate.h"

#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "traffic/StepRules.h"
#include "traffic/TrafficError.h"

#include <cmath>
#include <string>

namespace junction {

using namespace rules;

namespace {

// The flow figure counts a fixed number of cars for the interval.
constexpr double FlowCars = CarSlots;

// The reference step's rounding of a position to a pixel: to nearest, a half
// to the even neighbour, wrapped to 32 bits; 0 outside the 64-bit range.
// floor and the subtraction are exact for every double, so the result does
// not depend on the floating-point rounding mode.
std::int32_t RoundPosition(double value)
{
    if (!std::isfinite(value))
        return 0;
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    constexpr double TwoTo63 = 9223372036854775808.0;
    if (rounded >= TwoTo63 || rounded < -TwoTo63)
        return 0;
    const auto wide = static_cast<std::int64_t>(rounded);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// Marks the rule that has just set slot i's speed.
void Mark(TStepRecord* record, int i, TSpeedRule rule)
{
    if (record)
        record->Slots[i].Rule = rule;
}

}  // namespace

namespace rules {

void RefreshSettings(TTrafficState& state, TBoxes& boxes)
{
    state.ReadTick = static_cast<std::uint16_t>(state.ReadTick + 1u);
    if (state.ReadTick % ReadEvery != 0)
        return;
    boxes.SetText(TBox::Edit2, SpeedText(state.Cars[1].Speed));
    const std::string separator = boxes.DecimalSeparator();
    state.MinSpeed = TextToSetting(boxes.Text(TBox::Edit3), separator, KmhPerPixelTick);
    state.MaxSpeed = TextToSetting(boxes.Text(TBox::Edit4), separator, KmhPerPixelTick);
    state.TurnPercent = TextToSetting(boxes.Text(TBox::Edit5), separator, 1.0);
    state.MinInterval = TextToInt32(boxes.Text(TBox::Edit7));
    state.MinGroup = TextToInt32(boxes.Text(TBox::Edit8));
}

}  // namespace rules

namespace {

// Steps 5 to 8 of a car's update: move, entry-zone test, retirement, branch
// path and release. Returns false when the car closes the entry.
bool MoveCar(TTrafficState& state, int i, TStepRecord* record)
{
    TCar& car = state.Cars[i];
    car.X = RoundPosition(car.Pos);
    car.Y = state.RoadY;
    car.Pos = car.Pos + car.Speed;
    if (record)
        record->Slots[i].MovedSpeed = car.Speed;

    const bool clearOfEntry = !(car.Pos < EntryZone);

    if (car.Pos > state.FieldW)
        car.Kind = KindFree;
    if (car.Pos < LeftEnd)
        car.Kind = KindFree;

    if (car.Kind == KindTurning && car.Pos > state.JunctionX) {
        car.Y = RoundPosition((car.Pos - state.JunctionX) / BranchRun + state.RoadY);
        for (int j = 1; j <= CarSlots; ++j) {
            TCar& follower = state.Cars[j];
            if (follower.Leader == i && follower.Kind != car.Kind) {
                follower.Speed = follower.Speed + ReleaseBoost;
                follower.Leader = -1;
                Mark(record, j, TSpeedRule::TurnRelease);
            }
        }
    }
    return clearOfEntry;
}

}  // namespace

void SetUpGeometry(TTrafficState& state, std::int32_t fieldW, std::int32_t fieldH)
{
    state.FieldW = fieldW;
    state.FieldH = fieldH;
    state.JunctionX = fieldW / 2;
    state.RoadY = fieldH / 2;
}

void SetUpCarTable(TTrafficState& state)
{
    for (int i = 1; i <= CarSlots; ++i) {
        state.Cars[i].Kind = KindFree;
        state.Cars[i].Number = -1;
    }
    TCar& first = state.Cars[1];
    first.Kind = KindThrough;
    first.Leader = -1;
    first.X = 0;
    first.Y = state.RoadY;
    first.Speed = SpeedCap;
    first.Pos = 0.0;
    state.CarCount = 1;
    first.Number = 1;
}

void SetUpTraffic(TTrafficState& state, std::int32_t fieldW, std::int32_t fieldH, TTickClock& clock)
{
    SetUpGeometry(state, fieldW, fieldH);
    SetUpCarTable(state);
    state.LastEntryTime = clock.GetTickCount();
}

void FollowEarlierCars(TTrafficState& state, int i, TStepRecord* record)
{
    TCar& car = state.Cars[i];
    const std::int32_t reach = Add32(state.JunctionX, OtherKindReach);
    // The loop works on copies of the car's speed and leader, so that they
    // stay in registers; no other slot's test reads them, since the car
    // itself is never among its earlier cars.
    double speed = car.Speed;
    std::int32_t leader = car.Leader;
    const bool withinReach = car.X <= reach;
    for (int j = 1; j <= CarSlots; ++j) {
        const TCar& other = state.Cars[j];
        if (!(other.Number < car.Number && other.Number > 0 && other.Kind > KindFree))
            continue;
        const double gap = other.Pos - car.Pos;
        if (!(speed - other.Speed + FollowRange > gap))
            continue;
        if (!(car.Kind == other.Kind || withinReach))
            continue;
        speed = Blend(speed, other.Speed);
        TSpeedRule rule = TSpeedRule::FollowBlend;
        if (speed - other.Speed + state.MinInterval > gap) {
            speed = other.Speed;
            rule = TSpeedRule::LeaderClamp;
        }
        leader = j;
        if (record) {
            record->Slots[i].Rule = rule;
            ++record->Slots[i].Blends;
        }
    }
    car.Speed = speed;
    car.Leader = leader;
}

void AccelerateFreely(TTrafficState& state, int i, TStepRecord* record)
{
    TCar& car = state.Cars[i];
    // The nearest earlier slot by its squared distance: the square root is
    // correctly rounded and so never reverses an order, and the root of the
    // least square is the least root. A square that wrapped below zero has
    // no root (NaN) and is never the nearest.
    std::int32_t leastSquare = -1;
    for (int k = 1; k <= CarSlots; ++k) {
        const TCar& other = state.Cars[k];
        // Free and never-used slots count too, at the place their last car
        // was left (never used: the origin).
        const std::int32_t dx = Sub32(other.X, car.X);
        const std::int32_t dy = Sub32(other.Y, car.Y);
        const std::int32_t squared = Add32(Mul32(dx, dx), Mul32(dy, dy));
        const bool nearer = other.Number < car.Number && squared >= 0 && (leastSquare < 0 || squared < leastSquare);
        leastSquare = nearer ? squared : leastSquare;
    }
    double nearest = NoEarlierCar;
    if (leastSquare >= 0) {
        const double distance = std::sqrt(static_cast<double>(leastSquare));
        if (distance < nearest)
            nearest = distance;
    }
    if (car.Speed < SpeedCap) {
        if (state.MinInterval < nearest) {
            car.Speed = car.Speed + SpeedStep;
            Mark(record, i, TSpeedRule::FreeAcceleration);
        } else if (record) {
            record->Slots[i].HeldBelowCap = true;
        }
    }
}

void BrakeForJunction(TTrafficState& state, int i, TStepRecord* record)
{
    TCar& car = state.Cars[i];
    if (car.Kind != KindTurning)
        return;
    if (!(state.JunctionX / 2.0 <= car.Pos && car.Pos <= state.JunctionX))
        return;
    // Only a drawing area one pixel wide puts the junction at 0, and the car
    // then sits exactly on it: 0 / 0.
    if (state.JunctionX == 0)
        throw ETrafficError(InvalidOpMessage);
    const double r = (BrakeScale * car.Pos) / state.JunctionX;
    if (car.Speed > (state.MinSpeed + BrakeScale) - r) {
        car.Speed = BrakeTarget - r;
        Mark(record, i, TSpeedRule::JunctionBraking);
    }
}

bool ReferenceTrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
    if (record)
        *record = TStepRecord{};
    bool entryOpen = true;
    for (int i = 1; i <= CarSlots; ++i) {
        if (state.Cars[i].Kind <= KindFree)
            continue;
        if (i == 1)
            rules::RefreshSettings(state, boxes);
        if (record)
            record->Slots[i].Updated = true;
        FollowEarlierCars(state, i, record);
        AccelerateFreely(state, i, record);
        BrakeForJunction(state, i, record);
        if (!MoveCar(state, i, record))
            entryOpen = false;
    }
    return entryOpen;
}

std::int32_t TurnDraw(TTrafficState& state, std::int32_t range)
{
    state.TurnSeed = state.TurnSeed * 134775813u + 1u;
    const std::uint64_t product = static_cast<std::uint64_t>(state.TurnSeed) * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> 32));
}

std::int32_t FlowFigure(std::uint32_t intervalMs)
{
    if (intervalMs == 0)
        throw ETrafficError(ZeroDivideMessage);
    const double figure = FlowCars / static_cast<double>(intervalMs) * 3600.0 * 1000.0;
    return RoundToInt32(figure);
}

int EntryStep(TTrafficState& state, TBoxes& boxes, TTickClock& clock, bool entryOpen)
{
    if (!entryOpen)
        return 0;
    int slot = 0;
    for (int i = 1; i <= CarSlots; ++i) {
        if (state.Cars[i].Kind < KindThrough) {
            slot = i;
            break;
        }
    }
    if (slot == 0)
        return 0;

    // The turning decision: one draw per entering car. A turn draw starts a
    // group of MinGroup cars; the cars still owed to a group turn whatever
    // their own draw.
    const std::int32_t range = Mul32(state.MinGroup, 1000);
    const std::int32_t draw = TurnDraw(state, range);
    std::int32_t kind = KindThrough;
    if (static_cast<double>(draw) < state.TurnPercent * 10.0) {
        kind = KindTurning;
        state.GroupLeft = Add32(state.MinGroup, 1);
    }
    if (state.GroupLeft > 1) {
        state.GroupLeft = state.GroupLeft - 1;
        kind = KindTurning;
    }

    TCar& car = state.Cars[slot];
    car.Kind = kind;
    car.Leader = -1;
    car.X = 0;
    car.Y = state.RoadY;
    car.Speed = state.MaxSpeed;
    car.Pos = 0.0;

    state.CarCount = Add32(state.CarCount, 1);
    boxes.SetText(TBox::Edit1, Int32ToText(state.CarCount));
    car.Number = state.CarCount;

    if (slot == 1) {
        const std::uint32_t now = clock.GetTickCount();
        const std::uint32_t interval = now - state.LastEntryTime;
        boxes.SetText(TBox::Edit9, Int32ToText(FlowFigure(interval)));
        state.LastEntryTime = clock.GetTickCount();
    }
    return slot;
}

void Simulate(TTrafficState& state, TBoxes& boxes, TTickClock& clock, TStepRecord* record)
{
#ifdef JUNCTION_REFERENCE_STEP
    const bool entryOpen = ReferenceTrafficStep(state, boxes, record);
#else
    const bool entryOpen = TrafficStep(state, boxes, record);
#endif
    EntryStep(state, boxes, clock, entryOpen);
}

}  // namespace junction
