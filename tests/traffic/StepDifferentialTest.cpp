// The fast traffic step against the reference step on random states: every
// build of the fast step that this machine runs must leave the same state,
// bit for bit, the same boxes, the same record and the same error.

#include "traffic/FastStep.h"
#include "traffic/Simulate.h"
#include "traffic/TrafficError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace junction {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Random states that reach every branch of the step: ordinary traffic with
// cars close enough to follow, clamp and hold each other, and among it the
// values that an exact rearrangement most easily gets wrong.
class TStateMaker {
public:
    explicit TStateMaker(std::uint64_t seed) : Random(seed) {}

    void Make(TTrafficState& state, TBoxTexts& boxes)
    {
        state = TTrafficState{};
        boxes = TBoxTexts{};
        const std::int32_t fieldW = Pick<std::int32_t>({500, 500, 500, 120, 2, 1, 0, 3, -40, 46000, Int32Max});
        const std::int32_t fieldH = Pick<std::int32_t>({408, 408, 60, 1, 0, -7, 92000});
        SetUpGeometry(state, fieldW, fieldH);

        state.MinSpeed = Chance(0.8) ? Uniform(0.0, 0.6) : Speed();
        state.MaxSpeed = Uniform(0.0, 6.0);
        state.TurnPercent = Uniform(0.0, 100.0);
        state.MinInterval = Chance(0.7) ? Int(-3, 40)
                                        : Pick<std::int32_t>({0, -1, 46340, 46341, 99998, 99999, 100000, Int32Min,
                                                              Int32Max, Int(-100000, 100000)});
        state.MinGroup = Int(-2, 10);
        // Every fifth count reads the settings, so one step in five here.
        state.ReadTick = static_cast<std::uint16_t>(Int(0, 65535));

        // Numbers: mostly distinct and increasing as cars enter, with ties,
        // zeros, negatives and the extremes mixed in.
        const std::int32_t base = Chance(0.9) ? Int(1, 1000) : Pick<std::int32_t>({Int32Max - 20, Int32Min, -15});
        const double spread = Chance(0.7) ? 300.0 : 40.0;
        for (int i = 1; i <= CarSlots; ++i) {
            TCar& car = state.Cars[i];
            car.Kind = Chance(0.75) ? Pick<std::int32_t>({KindThrough, KindThrough, KindTurning})
                                    : Pick<std::int32_t>({KindFree, KindFree, KindFree, -1, 3});
            car.Number = Chance(0.9) ? static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + Int(0, 40))
                                     : Pick<std::int32_t>({-1, 0, base, Int32Max, Int32Min});
            car.Pos = Chance(0.95) ? Uniform(-15.0, spread + 10.0) : Speed();
            if (Chance(0.3))
                car.Pos = std::round(car.Pos * 2.0) / 2.0;  // halves, for the rounding's ties
            car.Speed = Chance(0.85) ? Uniform(-0.5, 5.5) : Speed();
            car.Leader = Chance(0.5) ? Int(1, CarSlots) : Pick<std::int32_t>({-1, 0, 31});
            // X near Pos as the move leaves it, where Pos has an integer part.
            const bool ordinary = std::fabs(car.Pos) < 1e9;
            car.X = ordinary && Chance(0.9) ? static_cast<std::int32_t>(car.Pos) + Int(-1, 1) : Int(Int32Min, Int32Max);
            car.Y = Chance(0.8) ? state.RoadY + Int(0, 3)
                                : Pick<std::int32_t>({0, 40000, -40000, 46341, Int(-70000, 70000)});
        }
        // Squares near the holding square: a car at a distance of about
        // MinInterval from another.
        if (Chance(0.5)) {
            const int a = Int(1, CarSlots);
            const int b = Int(1, CarSlots);
            const std::int32_t dx = Int(-2, 2) + (Chance(0.5) ? std::clamp(state.MinInterval, -70000, 70000) : 0);
            state.Cars[b].X = Wrapped(state.Cars[a].X, dx);
            state.Cars[b].Y = Wrapped(state.Cars[a].Y, Int(-2, 2));
        }

        // Texts for the settings read: the defaults, other good ones, and
        // texts that fail at each of the five boxes.
        if (Chance(0.3)) {
            const std::array<TBox, 5> read = {TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8};
            const TBox box = read[static_cast<std::size_t>(Int(0, 4))];
            boxes.SetText(box, Pick<std::string>({"abc", "", "1e999", "-3", "2147483648", "7", "1,5", "$ff"}));
        }
    }

    // A speed (or position) from the values that need care.
    double Speed()
    {
        return Pick<double>({NaN,  -NaN, Inf, -Inf, 1.7e308,       -1.7e308,          1e300, -1e300, 0x1p1000, 1e-310,
                             -0.0, 0.0,  5.0, 4.95, 5.0 - 0x1p-50, 4.999999999999999, 1e17,  -3.0,   100.0,    0.05});
    }

    // a + b, wrapping at 32 bits as the model's integers do.
    static std::int32_t Wrapped(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }

    template <class T>
    T Pick(std::initializer_list<T> values)
    {
        std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
        return values.begin()[index(Random)];
    }
    std::int32_t Int(std::int64_t low, std::int64_t high)
    {
        return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(low, high)(Random));
    }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(Random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }

private:
    std::mt19937_64 Random;
};

// Doubles compared by their bits, so that NaN equals NaN and -0 is not +0.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameCar(const TCar& a, const TCar& b)
{
    return a.X == b.X && a.Y == b.Y && a.Leader == b.Leader && SameBits(a.Speed, b.Speed) && SameBits(a.Pos, b.Pos)
           && a.Kind == b.Kind && a.Number == b.Number;
}

// The first difference between two states, or nothing.
std::optional<std::string> Difference(const TTrafficState& a, const TTrafficState& b)
{
    for (int i = 0; i <= CarSlots; ++i) {
        if (!SameCar(a.Cars[i], b.Cars[i]))
            return "slot " + std::to_string(i);
    }
    if (!(SameBits(a.MinSpeed, b.MinSpeed) && SameBits(a.MaxSpeed, b.MaxSpeed)
          && SameBits(a.TurnPercent, b.TurnPercent)))
        return std::string("speed settings");
    TTrafficState restA = a;
    TTrafficState restB = b;
    restA.Cars = {};
    restB.Cars = {};
    restA.MinSpeed = restB.MinSpeed = restA.MaxSpeed = restB.MaxSpeed = restA.TurnPercent = restB.TurnPercent = 0.0;
    if (!(restA == restB))
        return std::string("geometry, settings or counters");
    return std::nullopt;
}

// One step and what came out of it.
struct TOutcome {
    TTrafficState State;
    TBoxTexts Boxes;
    TStepRecord Record;
    bool EntryOpen = false;
    std::string Error;  // empty when the step went through
};

template <class Step>
TOutcome RunStep(const TTrafficState& state, const TBoxTexts& boxes, bool recording, Step step)
{
    TOutcome out{state, boxes, {}, false, {}};
    try {
        out.EntryOpen = step(out.State, out.Boxes, recording ? &out.Record : nullptr);
    } catch (const ETrafficError& error) {
        out.Error = error.Message();
    }
    return out;
}

std::optional<std::string> Compare(const TOutcome& reference, const TOutcome& fast, bool recording)
{
    if (reference.Error != fast.Error)
        return "error '" + reference.Error + "' against '" + fast.Error + "'";
    if (reference.Error.empty() && reference.EntryOpen != fast.EntryOpen)
        return std::string("EntryOpen");
    if (const auto difference = Difference(reference.State, fast.State))
        return *difference;
    for (const TBox box :
         {TBox::Edit1, TBox::Edit2, TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8, TBox::Edit9}) {
        if (reference.Boxes[box] != fast.Boxes[box])
            return "box " + std::to_string(static_cast<int>(box));
    }
    if (recording && !(reference.Record == fast.Record)) {
        for (int i = 0; i <= CarSlots; ++i) {
            if (!(reference.Record.Slots[i] == fast.Record.Slots[i]))
                return "record of slot " + std::to_string(i);
        }
    }
    return std::nullopt;
}

struct TPath {
    const char* Name;
    fast::TStepFunction Step;
};

std::vector<TPath> FastPaths()
{
    std::vector<TPath> paths = {{"portable", fast::PortableStep}};
    if (const fast::TStepFunction avx2 = fast::Avx2Step())
        paths.push_back({"avx2", avx2});
    return paths;
}

// Each case runs three steps in a row from a random state, the second with
// a record, so that the record is compared and so is the traffic with and
// without one.
TEST(StepDifferential, FastStepMatchesTheReferenceOnRandomStates)
{
    constexpr int Cases = 30'000;
    constexpr int StepsPerCase = 3;
    const std::vector<TPath> paths = FastPaths();
    TStateMaker maker(20261222);
    TTrafficState start;
    TBoxTexts boxes;
    int failures = 0;
    for (int c = 0; c < Cases && failures < 5; ++c) {
        maker.Make(start, boxes);
        TOutcome reference{start, boxes, {}, false, {}};
        std::vector<TOutcome> fast(paths.size(), reference);
        for (int step = 0; step < StepsPerCase; ++step) {
            const bool recording = step == 1;
            const TOutcome nextReference = RunStep(reference.State, reference.Boxes, recording, ReferenceTrafficStep);
            for (std::size_t p = 0; p < paths.size(); ++p) {
                const TOutcome next = RunStep(fast[p].State, fast[p].Boxes, recording, paths[p].Step);
                if (const auto difference = Compare(nextReference, next, recording)) {
                    ADD_FAILURE() << paths[p].Name << ", case " << c << ", step " << step + 1 << ": " << *difference;
                    ++failures;
                }
                fast[p] = next;
            }
            reference = nextReference;
            if (!reference.Error.empty())
                break;  // a failing text fails every following read alike
        }
    }
}

// The holding square at its edges: an earlier slot at a distance just below,
// at and just above MinInterval, for small and large intervals, and squares
// that wrap past 2^31 (46341^2) or all the way round (65536^2).
TEST(StepDifferential, FreeAccelerationAtTheEdgesOfTheInterval)
{
    const std::vector<TPath> paths = FastPaths();
    for (const std::int32_t interval : {0, 1, 14, 46340, 46341, 65535, 65536, 99998, 99999}) {
        for (const std::int32_t dx : {interval - 1, interval, interval + 1, 46340, 46341, 65536}) {
            for (const std::int32_t dy : {0, 1}) {
                TTrafficState state;
                SetUpGeometry(state, 500, 408);
                // The other slots are later cars, which never count.
                for (int i = 1; i <= CarSlots; ++i)
                    state.Cars[i].Number = 100 + i;
                state.MinInterval = interval;
                TCar& car = state.Cars[2];
                car = {100, 204, -1, 3.0, 100.0, KindThrough, 3};
                // A free slot: its last place still counts.
                state.Cars[4] = {100 + dx, 204 + dy, -1, 0.0, 0.0, KindFree, 1};
                const TOutcome reference = RunStep(state, TBoxTexts{}, true, ReferenceTrafficStep);
                for (const TPath& path : paths) {
                    const TOutcome fast = RunStep(state, TBoxTexts{}, true, path.Step);
                    EXPECT_EQ(Compare(reference, fast, true), std::nullopt)
                        << path.Name << ": interval " << interval << ", dx " << dx << ", dy " << dy;
                }
            }
        }
    }
}

}  // namespace
}  // namespace junction
