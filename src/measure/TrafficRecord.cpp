/*
 * Keeps the measured past of a run and answers questions about it. AddTick feeds three stores from
 * one tick: a ring of samples, a ring of departed cars and the log of each placed detector.
 * RewindTo trims the same three. EnteredAt, FateOf and FundamentalPointsOf only read the rings.
 * ShowTime comes before the first AddTick, since it alone takes the junction's position from a
 * state, for the detectors and the diagram's points to use.
 */
#include "measure/TrafficRecord.h"

#include <algorithm>

namespace junction::measure {

namespace {

// Cars that left, kept for the car panel: more than leave in 15 minutes. The
// ring grows to this as cars leave, so that a young run holds only its own.
constexpr std::size_t FatesKept = 16384;

void Sample(const TTrafficState& state, const TTickMoves& moves, const TStepRecord* step, TTickSample& sample)
{
    sample.Road = RoadFiguresOf(state, moves);
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        TSlotSample& into = sample.Slots[static_cast<std::size_t>(slot - 1)];
        // Kind decides whether the slot is occupied, whatever number it still holds.
        into.Number = car.Kind > KindFree ? car.Number : 0;
        into.Speed = static_cast<float>(car.Speed);
        into.Rule = step != nullptr ? step->Slots[static_cast<std::size_t>(slot)].Rule : TSpeedRule::None;
        into.RuleKnown = step != nullptr;
    }
}

}  // namespace

TTrafficRecord::TTrafficRecord(std::uint64_t keepTicks)
    : Samples(static_cast<std::size_t>(std::max<std::uint64_t>(keepTicks, 1)))
{
}

TTrafficRecord::TTrafficRecord(const TTrafficRecord& other)
    : Samples(other.Samples), Fates(other.Fates), FatesHead(other.FatesHead), FatesSize(other.FatesSize),
      NextId(other.NextId), Junction(other.Junction)
{
    // The owning pointers cannot be copied, so each detector is cloned and the two records log
    // passages independently.
    Placed.reserve(other.Placed.size());
    for (const auto& detector : other.Placed)
        Placed.push_back(std::make_unique<TPlacedDetector>(*detector));
}

void TTrafficRecord::ShowTime(const TTrafficState& state)
{
    Junction = state.JunctionX;
    Samples.Restart(0);
    TTickSample sample;
    Sample(state, TTickMoves{}, nullptr, sample);
    Samples.Push(sample);
    // FatesHead may stay where it is: reads and writes are relative to it, so an emptied ring can
    // begin at any index.
    FatesSize = 0;
    for (auto& detector : Placed)
        detector->Log = TDetectorLog(detector->Log.Place(), 0);
}

void TTrafficRecord::AddTick(std::uint64_t tick, const TTickMoves& moves, const TTrafficState& state,
                             const TStepRecord* step)
{
    // A tick that was recorded before: the run goes on from the one before it.
    if (!Samples.Empty() && tick <= Samples.LastTick() && tick > Samples.FirstTick())
        RewindTo(tick - 1);
    // With ticks 100 to 500 held, tick 300 was rewound to 299 above and simply follows on. Tick
    // 502 leaves a gap and tick 100 has no kept tick before it, so both restart the samples.
    if (!Samples.Empty() && tick != Samples.LastTick() + 1)
        Samples.Restart(tick);
    TTickSample sample;
    Sample(state, moves, step, sample);
    Samples.Push(sample);
    for (const TCarMove& move : moves) {
        if (move.Leaving == TLeaving::OnRoad)
            continue;
        TCarFate fate{tick, move.Slot, move.Leaving, move.After};
        fate.Last.Kind = move.Kind;
        // The ring's head stays at 0 until it has all of FatesKept.
        if (FatesSize == Fates.size() && Fates.size() < FatesKept) {
            Fates.push_back(fate);
            ++FatesSize;
            continue;
        }
        // In a full ring this index is FatesHead itself, so the oldest departure is overwritten
        // and the head moves on: with head 0, 16384 % 16384 = 0 is replaced and index 1 becomes
        // the oldest. After a rewind it reuses entries already allocated.
        Fates[(FatesHead + FatesSize) % Fates.size()] = fate;
        if (FatesSize < Fates.size())
            ++FatesSize;
        else
            FatesHead = (FatesHead + 1) % Fates.size();
    }
    for (auto& detector : Placed)
        detector->Log.AddTick(tick, moves, Junction);
}

void TTrafficRecord::RewindTo(std::uint64_t tick)
{
    Samples.DropAfter(tick);
    // Stops at the first departure not later than tick, which relies on their lying in tick order.
    while (FatesSize > 0 && Fates[(FatesHead + FatesSize - 1) % Fates.size()].Tick > tick)
        --FatesSize;
    for (auto& detector : Placed)
        detector->Log.DropAfter(tick);
}

int TTrafficRecord::AddDetector(const TDetectorPlace& place)
{
    return AddDetector(place, Samples.Empty() ? 0 : Samples.LastTick());
}

int TTrafficRecord::AddDetector(const TDetectorPlace& place, std::uint64_t placedTick)
{
    Placed.push_back(std::make_unique<TPlacedDetector>(TPlacedDetector{NextId, TDetectorLog(place, placedTick)}));
    return NextId++;
}

bool TTrafficRecord::RemoveDetector(int id)
{
    const auto found = std::find_if(Placed.begin(), Placed.end(), [id](const auto& d) { return d->Id == id; });
    if (found == Placed.end())
        return false;
    Placed.erase(found);
    return true;
}

std::optional<std::uint64_t> TTrafficRecord::EnteredAt(int slot, std::int32_t number, std::uint64_t tick) const
{
    if (slot < 1 || slot > CarSlots || !Samples.Holds(tick))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(slot - 1);
    if (Samples.At(tick).Slots[index].Number != number)
        return std::nullopt;
    // The bound is tested before the sample is read, so the walk never reaches past the oldest one
    // kept.
    std::uint64_t first = tick;
    while (first > Samples.FirstTick() && Samples.At(first - 1).Slots[index].Number == number)
        --first;
    return first;
}

std::optional<TCarFate> TTrafficRecord::FateOf(std::int32_t number, std::uint64_t tick) const
{
    // Newest first, so a number that occurs twice gives its latest departure by tick.
    for (std::size_t i = FatesSize; i > 0; --i) {
        const TCarFate& fate = Fates[(FatesHead + i - 1) % Fates.size()];
        if (fate.Tick > tick)
            continue;
        if (fate.Last.Number == number)
            return fate;
    }
    return std::nullopt;
}

void TTrafficRecord::FundamentalPointsOf(std::uint64_t from, std::uint64_t to,
                                         std::vector<TFundamentalPoint>& points) const
{
    points.clear();
    if (Samples.Empty())
        return;
    to = std::min(to, Samples.LastTick());
    // Windows end at multiples of the window; the first whose every tick is kept.
    const std::uint64_t window = FundamentalWindowTicks;
    std::uint64_t end = std::max(from, Samples.FirstTick() + window - 1);
    // Rounds up to a window's end. With a window of 200, from 0 and first kept tick 2, end is 201
    // and becomes 400, because the window 1 to 200 lacks tick 1.
    end = (end + window - 1) / window * window;
    // A from near the top of the 64-bit range wraps the rounding to 0; end >= window then keeps
    // the subtraction below from wrapping too.
    for (; end <= to && end >= window; end += window) {
        TFundamentalSums sums;
        for (std::uint64_t t = end - window + 1; t <= end; ++t) {
            const TRoadFigures& road = Samples.At(t).Road;
            ++sums.Ticks;
            sums.CarTicks += road.SectionCars;
            sums.DistancePixels += road.SectionDistance;
        }
        if (const auto point = FundamentalPointOf(sums, end, Junction))
            points.push_back(*point);
    }
}

}  // namespace junction::measure
