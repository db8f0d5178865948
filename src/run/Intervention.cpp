/*
 * Turns typed requests to hold a car at a speed into records, and applies those records to the
 * traffic state tick by tick. A request is parsed into a TIntervention and added to the plan,
 * which keeps three parallel vectors (item, status, tick found gone) under one index, sorted by
 * starting tick. Apply moves an item from Pending to Holding or Skipped, and from Holding to
 * LetGo. HoldOf and HeldSlots only read those statuses, so they tell of a tick what Apply has
 * recorded. DiscardAfter winds the statuses back for a new branch, and SaveState and RestoreState
 * carry all three vectors as bytes.
 */
#include "run/Intervention.h"

#include "run/StateBytes.h"
#include "traffic/PlainNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace junction {

namespace {

// Appended piece by piece, as below: GCC 12 at -O3 takes a literal + a
// temporary string for an overlapping copy (a false -Wrestrict, its bug
// 105329).
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted.append(text).append("'");
    return quoted;
}

// Decimal digits only, no sign, no blanks, from 1 to max.
std::optional<std::uint64_t> Counting(std::string_view text, std::uint64_t max)
{
    // The empty test has to come first, since front() needs a character.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text left over after the digits ("12x") and a number too big for 64 bits are refused here,
    // as are 0 and anything above max. Leading zeros pass: "007" gives 7.
    if (ec != std::errc() || ptr != end || value == 0 || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

TInterventionParse ParseIntervention(std::string_view text)
{
    TInterventionParse result;
    const auto colon = text.find(':');
    // The '=' is looked for only after the first colon, so one before it becomes part of the
    // tick's text and is refused there as no number.
    const auto equals = colon == std::string_view::npos ? std::string_view::npos : text.find('=', colon + 1);
    if (colon == std::string_view::npos || equals == std::string_view::npos) {
        result.Error = Quoted(text) + " is not of the form TICK:CAR=KMH[:TICKS]";
        return result;
    }
    // "120:7=36:40" splits into tick "120", car "7" and "36:40", which the second colon then parts
    // into speed "36" and ticks "40". A third colon stays in the ticks' text, where Counting
    // refuses it.
    const std::string_view tickText = text.substr(0, colon);
    const std::string_view carText = text.substr(colon + 1, equals - colon - 1);
    std::string_view kmhText = text.substr(equals + 1);
    std::string_view ticksText;
    if (const auto second = kmhText.find(':'); second != std::string_view::npos) {
        ticksText = kmhText.substr(second + 1);
        kmhText = kmhText.substr(0, second);
        // A colon with nothing after it is refused here, because further down an empty ticksText
        // means that no TICKS was given and Ticks keeps its default of 1.
        if (ticksText.empty()) {
            result.Error = Quoted(text) + " is not of the form TICK:CAR=KMH[:TICKS]";
            return result;
        }
    }
    TIntervention intervention;
    const auto tick = Counting(tickText, MaxInterventionTick);
    if (!tick) {
        result.Error = "tick " + Quoted(tickText) + " is not a tick number (1 or more)";
        return result;
    }
    intervention.Tick = *tick;
    // The bound is the largest std::int32_t, so the narrowing cast below cannot change the number.
    const auto car = Counting(carText, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));
    if (!car) {
        result.Error = "car " + Quoted(carText) + " is not a car's number (1 or more)";
        return result;
    }
    intervention.Car = static_cast<std::int32_t>(*car);
    // The model's plain reading, the same on every platform.
    const std::optional<double> read =
        kmhText.empty() || kmhText.front() == '-' || kmhText.front() == '+' ? std::nullopt : ReadPlainDouble(kmhText);
    // The -1 only gives kmh a value when nothing was read. NaN needs the isfinite test, as it
    // compares false with kmh < 0.0.
    const double kmh = read.value_or(-1.0);
    if (!read || !std::isfinite(kmh) || kmh < 0.0) {
        result.Error = "speed " + Quoted(kmhText) + " is not a speed in km/h (0 or more)";
        return result;
    }
    intervention.Kmh = kmh;
    if (!ticksText.empty()) {
        const auto ticks = Counting(ticksText, MaxInterventionTicks);
        if (!ticks) {
            result.Error = "ticks " + Quoted(ticksText) + " is not a number of ticks (1 or more)";
            return result;
        }
        intervention.Ticks = *ticks;
    }
    result.Value = intervention;
    return result;
}

std::string InterventionText(const TIntervention& intervention)
{
    std::string text = std::to_string(intervention.Tick) + ":" + std::to_string(intervention.Car) + "="
                       + ShortestText(intervention.Kmh);
    if (intervention.Ticks != 1)
        text.append(":").append(std::to_string(intervention.Ticks));
    return text;
}

// Slots count from 1, which leaves 0 free to mean that no car was found. A free slot is passed
// over whatever Number it still holds.
int SlotOfCar(const TTrafficState& state, std::int32_t number)
{
    for (int i = 1; i <= CarSlots; ++i)
        if (state.Cars[i].Kind != KindFree && state.Cars[i].Number == number)
            return i;
    return 0;
}

void TInterventionPlan::Add(const TIntervention& intervention)
{
    // upper_bound finds the place after items with the same tick: with ticks 5, 9, 9, 12, a new 9
    // goes in at index 3. The index is taken before the insertion, which may invalidate the
    // iterator, and then puts the other two vectors in step.
    const auto at = std::upper_bound(Items.begin(), Items.end(), intervention.Tick,
                                     [](std::uint64_t tick, const TIntervention& item) { return tick < item.Tick; });
    const auto index = at - Items.begin();
    Items.insert(at, intervention);
    Status.insert(Status.begin() + index, EStatus::Pending);
    GoneAt.insert(GoneAt.begin() + index, 0);
}

void TInterventionPlan::Clear()
{
    Items.clear();
    Status.clear();
    GoneAt.clear();
}

// Items are visited in order and a later one overwrites the speed set by an earlier one, which is
// how the later intervention wins. Skipped and LetGo items match neither branch, so their cars are
// left alone and noted no second time.
void TInterventionPlan::Apply(TTrafficState& state, std::uint64_t tick, std::vector<std::string>& notes)
{
    const auto note = [&](const TIntervention& item) {
        notes.push_back("tick " + std::to_string(tick) + ": car " + std::to_string(item.Car) + " is not on the road");
    };
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const TIntervention& item = Items[i];
        // The items are sorted, so none after this one has begun either. This also keeps the
        // unsigned subtraction below from going under zero.
        if (item.Tick > tick)
            break;
        // Within 2^54: no wrap.
        if (tick - item.Tick >= item.Ticks)
            continue;
        EStatus& status = Status[i];
        if (status == EStatus::Pending) {
            // Only its first tick takes a car; one added too late is missed.
            if (tick != item.Tick) {
                // No note is made here, unlike for a car that is not on the road.
                status = EStatus::Skipped;
                continue;
            }
            // The slot is looked up by the car's number at every tick and not remembered, so a
            // slot that has passed to another car is not changed by mistake.
            const int slot = SlotOfCar(state, item.Car);
            if (slot == 0) {
                status = EStatus::Skipped;
                note(item);
                continue;
            }
            status = EStatus::Holding;
            state.Cars[slot].Speed = InterventionSpeed(item);
        } else if (status == EStatus::Holding) {
            const int slot = SlotOfCar(state, item.Car);
            if (slot == 0) {
                status = EStatus::LetGo;
                GoneAt[i] = tick;
                note(item);
                continue;
            }
            state.Cars[slot].Speed = InterventionSpeed(item);
        }
    }
}

// For tick 100, an item of tick 120 that is Holding goes, while a Pending one stays. An item of
// tick 90 let go at 105 becomes Holding again; one let go at 98 stays LetGo.
void TInterventionPlan::DiscardAfter(std::uint64_t tick)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Tick > tick && Status[i] != EStatus::Pending)
            continue;
        // A car let go after tick is held again on the new branch, which
        // finds it gone, or not, anew.
        if (Status[i] == EStatus::LetGo && GoneAt[i] > tick)
            Status[i] = EStatus::Holding;
        // Kept items are moved down in place, in their order. kept never exceeds i, so no entry is
        // overwritten before it is read.
        Items[kept] = Items[i];
        Status[kept] = Status[i];
        GoneAt[kept] = GoneAt[i];
        ++kept;
    }
    Items.resize(kept);
    Status.resize(kept);
    GoneAt.resize(kept);
}

// The last match is returned, in agreement with Apply's overwriting, or null when there is none.
// The pointer goes into Items, so it must not be kept across a change to the plan.
const TIntervention* TInterventionPlan::HoldOf(std::int32_t car, std::uint64_t tick) const
{
    const TIntervention* hold = nullptr;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const TIntervention& item = Items[i];
        if (item.Tick > tick)
            break;
        if (item.Car != car || tick - item.Tick >= item.Ticks)
            continue;
        // A car let go still counts as held before the tick that found it gone: with Tick 10,
        // Ticks 5 and GoneAt 12, it is held at 10 and 11 but not at 12.
        if (Status[i] == EStatus::Holding || (Status[i] == EStatus::LetGo && tick < GoneAt[i]))
            hold = &item;
    }
    return hold;
}

std::uint32_t TInterventionPlan::HeldSlots(const TTrafficState& state, std::uint64_t tick) const
{
    std::uint32_t held = 0;
    if (Items.empty())
        return held;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        // Cars held in slots 1 and 3 give 1 | 4 = 5. The 32-bit mask has room for slots 1 to 32.
        if (car.Kind != KindFree && HoldOf(car.Number, tick) != nullptr)
            held |= 1U << (slot - 1);
    }
    return held;
}

namespace {

constexpr std::string_view PlanTag = "JIPL";
constexpr std::uint32_t PlanFormat = 1;

}  // namespace

std::string TInterventionPlan::SaveState() const
{
    TStateWriter out(PlanTag, PlanFormat);
    out.U64(Items.size());
    for (std::size_t i = 0; i < Items.size(); ++i) {
        out.U64(Items[i].Tick);
        out.I32(Items[i].Car);
        out.F64(Items[i].Kmh);
        out.U64(Items[i].Ticks);
        // The enumerator's number goes into the bytes, so reordering EStatus would change what
        // saved plans mean.
        out.U8(static_cast<std::uint8_t>(Status[i]));
        out.U64(GoneAt[i]);
    }
    return out.Take();
}

void TInterventionPlan::RestoreState(std::string_view saved)
{
    TStateReader in(saved, PlanTag, PlanFormat, "intervention plan");
    // One item as SaveState writes it takes 8 + 4 + 8 + 8 + 1 + 8 = 37 bytes; a field added there
    // has to be counted here and read below in the same order.
    const std::size_t count = in.Count(37);
    std::vector<TIntervention> items(count);
    std::vector<EStatus> status(count);
    std::vector<std::uint64_t> goneAt(count);
    for (std::size_t i = 0; i < count; ++i) {
        items[i].Tick = in.U64();
        items[i].Car = in.I32();
        items[i].Kmh = in.F64();
        items[i].Ticks = in.U64();
        const std::uint8_t state = in.U8();
        // Checked before the cast. LetGo is the last enumerator, and one added after it would need
        // this bound raised.
        in.Check(state <= static_cast<std::uint8_t>(EStatus::LetGo));
        status[i] = static_cast<EStatus>(state);
        goneAt[i] = in.U64();
        // In the order of their ticks, as Add keeps them.
        in.Check(i == 0 || items[i - 1].Tick <= items[i].Tick);
    }
    in.End();
    // The members are replaced only once everything has been read and checked, so an exception on
    // the way leaves the plan as it was.
    Items = std::move(items);
    Status = std::move(status);
    GoneAt = std::move(goneAt);
}

}  // namespace junction
