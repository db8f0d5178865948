#include "traffic/FastStep.h"

#include "traffic/Rounding.h"
#include "traffic/Simulate.h"
#include "traffic/StepRules.h"
#include "traffic/TrafficError.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__GNUC__) && defined(__x86_64__)
#define JUNCTION_STEP_AVX2 1
#include <immintrin.h>
#endif

// The traffic step of ReferenceTrafficStep, rearranged for speed with the
// same results bit for bit. Where it differs in form, a comment gives the
// reason it computes the same thing. No floating-point operation is
// reordered or fused: each is the reference's, on the same operands.
namespace junction::fast {

using namespace rules;

namespace {

// Slot j lives in lane j - 1. Two lanes of padding make four groups of eight
// for the AVX2 tests; they hold a Number that no car's is below, so they are
// never an earlier car.
constexpr int Lanes = 32;

// The fields that the slot tests of every car read, copied once a step and
// kept up to date: a car's update changes its own slot only (its Kind,
// Leader, X, Y, Pos and Speed), and a release the Speed and Leader of the
// followers; Number does not change during a step.
struct TLanes {
    alignas(32) std::int32_t Number[Lanes];
    alignas(32) std::int32_t Kind[Lanes];
    alignas(32) std::int32_t X[Lanes];
    alignas(32) std::int32_t Y[Lanes];
    alignas(32) std::int32_t Leader[Lanes];
    alignas(32) double Pos[Lanes];
    alignas(32) double Speed[Lanes];

    void Store(int lane, const TCar& car)
    {
        Number[lane] = car.Number;
        Kind[lane] = car.Kind;
        X[lane] = car.X;
        Y[lane] = car.Y;
        Leader[lane] = car.Leader;
        Pos[lane] = car.Pos;
        Speed[lane] = car.Speed;
    }

    // The fields that a car's update changes but its Kind, for a car that
    // is still on the road after it.
    void StoreMoved(int lane, const TCar& car)
    {
        X[lane] = car.X;
        Y[lane] = car.Y;
        Leader[lane] = car.Leader;
        Pos[lane] = car.Pos;
        Speed[lane] = car.Speed;
    }
};

// The squared distance within which an earlier slot keeps a car from
// accelerating freely, for 0 <= MinInterval < 99999, read unsigned.
//
// The reference accelerates when MinInterval < sqrt(L) for the least valid
// square L (a valid square did not wrap below zero) and MinInterval < 99999,
// that is when m < sqrt(L) for every valid L. For an integer m with
// 0 <= m < 46341 (so m*m < 2^31) and an integer L, m < sqrt(L) is exactly
// m*m < L: if m*m < L then L >= m*m + 1, whose root exceeds m by more than
// 1/(2m + 1) > 2^-17, far more than half the spacing of doubles near m
// (2^-37), so the correctly rounded root still exceeds m; if m*m >= L the true
// root is at most m, and rounding cannot take it past m, which is a double.
// So a valid L keeps the car back exactly when L <= m*m. For m >= 46341 every
// valid L does, since sqrt(2^31 - 1) < 46341. A square that wrapped below zero
// is 2^31 or more read unsigned, above every such bound, and so never counts,
// as in the reference.
std::uint32_t HoldingSquare(std::int32_t minInterval)
{
    constexpr std::int32_t LargestRoot = 46340;
    if (minInterval > LargestRoot)
        return std::numeric_limits<std::int32_t>::max();
    const auto m = static_cast<std::uint32_t>(minInterval);
    return m * m;
}

// The slot tests in plain C++.
// Lane tests of 0 or 1, one byte a lane, as a bit mask. Eight bytes are
// gathered at a time by one multiplication: the bit of byte c lands in bit
// 56 + c, and the partial products are distinct powers of two, so nothing
// carries into the top byte.
std::uint32_t PackBytes(const std::uint8_t* bytes)
{
    std::uint32_t mask = 0;
    for (int group = 0; group < Lanes / 8; ++group) {
        // Byte c of the group as byte c of the word: one load where the
        // processor is little-endian.
        std::uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&word, bytes + 8 * group, sizeof word);
        } else {
            for (int c = 0; c < 8; ++c)
                word |= static_cast<std::uint64_t>(bytes[8 * group + c]) << (8 * c);
        }
        constexpr std::uint64_t Gather = 0x0102040810204080u;
        mask |= static_cast<std::uint32_t>((word * Gather) >> 56) << (8 * group);
    }
    return mask;
}

// The slot tests in plain C++: loops of one byte a lane, which compilers turn
// into vector compares on any processor, without a branch per slot (& rather
// than &&).
struct TPortableTests {
    // Bit j - 1 is set for each slot j that FollowEarlierCars tests for car
    // (number, kind, at pos) and that passes the follow test at the speed
    // bound: an earlier occupied car, of the same kind or with the car within
    // reach of the junction, with bound - its speed + 100 > its Pos - pos.
    static std::uint32_t Followed(const TLanes& lanes, std::int32_t number, std::int32_t kind, bool withinReach,
                                  double bound, double pos, std::uint32_t unstoredBit)
    {
        alignas(8) std::uint8_t tested[Lanes];
        for (int lane = 0; lane < Lanes; ++lane) {
            const std::int32_t n = lanes.Number[lane];
            const std::int32_t k = lanes.Kind[lane];
            tested[lane] =
                static_cast<std::uint8_t>((n < number) & (n > 0) & (k > KindFree) & ((k == kind) | withinReach));
        }
        // The follow test at the bound only for the slots tested, about a
        // third of them: compilers leave a loop of doubles to bytes
        // unvectorised, and then fewer slots are quicker.
        const std::uint32_t tests = PackBytes(tested);
        std::uint32_t candidates = tests & ~unstoredBit;
        std::uint32_t near = tests & unstoredBit;
        while (candidates != 0) {
            const int lane = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const bool within = bound - lanes.Speed[lane] + FollowRange > lanes.Pos[lane] - pos;
            near |= static_cast<std::uint32_t>(within) << lane;
        }
        return near;
    }

    // True when an earlier slot (by number; free slots count) lies within the
    // holding square of (x, y), with squares wrapping at 32 bits.
    static bool Held(const TLanes& lanes, std::int32_t number, std::int32_t x, std::int32_t y, std::uint32_t holding)
    {
        std::uint32_t held = 0;
        for (int lane = 0; lane < Lanes; ++lane) {
            const std::uint32_t dx = static_cast<std::uint32_t>(lanes.X[lane]) - static_cast<std::uint32_t>(x);
            const std::uint32_t dy = static_cast<std::uint32_t>(lanes.Y[lane]) - static_cast<std::uint32_t>(y);
            const std::uint32_t squared = dx * dx + dy * dy;
            held |= static_cast<std::uint32_t>((lanes.Number[lane] < number) & (squared <= holding));
        }
        return held != 0;
    }

    // The slots whose Leader is slot and whose Kind is not kind.
    static std::uint32_t Followers(const TLanes& lanes, std::int32_t slot, std::int32_t kind)
    {
        alignas(8) std::uint8_t following[Lanes];
        for (int lane = 0; lane < Lanes; ++lane)
            following[lane] = static_cast<std::uint8_t>((lanes.Leader[lane] == slot) & (lanes.Kind[lane] != kind));
        return PackBytes(following);
    }
};

#ifdef JUNCTION_STEP_AVX2
#define JUNCTION_AVX2 __attribute__((target("avx2,bmi,bmi2")))

// The same tests, eight lanes at a time.
struct TAvx2Tests {
    JUNCTION_AVX2 static std::uint32_t Followed(const TLanes& lanes, std::int32_t number, std::int32_t kind,
                                                bool withinReach, double bound, double pos,
                                                std::uint32_t unstoredBit)
    {
        const __m256i numberV = _mm256_set1_epi32(number);
        const __m256i kindV = _mm256_set1_epi32(kind);
        const __m256i reachV = _mm256_set1_epi32(withinReach ? -1 : 0);
        const __m256i zero = _mm256_setzero_si256();
        const __m256d boundV = _mm256_set1_pd(bound);
        const __m256d rangeV = _mm256_set1_pd(FollowRange);
        const __m256d posV = _mm256_set1_pd(pos);
        std::uint32_t tests = 0;
        std::uint32_t nears = 0;
        for (int group = 0; group < Lanes / 8; ++group) {
            const __m256i n = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Number + 8 * group));
            const __m256i k = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Kind + 8 * group));
            __m256i tested = _mm256_and_si256(_mm256_cmpgt_epi32(numberV, n), _mm256_cmpgt_epi32(n, zero));
            tested = _mm256_and_si256(tested, _mm256_cmpgt_epi32(k, zero));
            tested = _mm256_and_si256(tested, _mm256_or_si256(_mm256_cmpeq_epi32(k, kindV), reachV));
            auto bits = static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(tested)));
            // The follow test at the bound, as (bound - speed) + 100 > Pos - pos:
            // the reference's operations in its order; _CMP_GT_OQ is false
            // with NaN, like >.
            std::uint32_t near = 0;
            for (int half = 0; half < 2; ++half) {
                const int lane = 8 * group + 4 * half;
                const __m256d speed = _mm256_load_pd(lanes.Speed + lane);
                const __m256d gap = _mm256_sub_pd(_mm256_load_pd(lanes.Pos + lane), posV);
                const __m256d reach = _mm256_add_pd(_mm256_sub_pd(boundV, speed), rangeV);
                near |= static_cast<std::uint32_t>(_mm256_movemask_pd(_mm256_cmp_pd(reach, gap, _CMP_GT_OQ)))
                        << (4 * half);
            }
            tests |= bits << (8 * group);
            nears |= near << (8 * group);
        }
        return tests & (nears | unstoredBit);
    }

    JUNCTION_AVX2 static bool Held(const TLanes& lanes, std::int32_t number, std::int32_t x, std::int32_t y,
                                   std::uint32_t holding)
    {
        const __m256i numberV = _mm256_set1_epi32(number);
        const __m256i xV = _mm256_set1_epi32(x);
        const __m256i yV = _mm256_set1_epi32(y);
        const __m256i holdingV = _mm256_set1_epi32(static_cast<std::int32_t>(holding));
        __m256i held = _mm256_setzero_si256();
        for (int group = 0; group < Lanes / 8; ++group) {
            const __m256i n = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Number + 8 * group));
            const __m256i dx =
                _mm256_sub_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.X + 8 * group)), xV);
            const __m256i dy =
                _mm256_sub_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Y + 8 * group)), yV);
            // The low 32 bits of each product and sum: the wrapping of Mul32 and Add32.
            const __m256i squared = _mm256_add_epi32(_mm256_mullo_epi32(dx, dx), _mm256_mullo_epi32(dy, dy));
            // Unsigned squared <= holding.
            const __m256i within = _mm256_cmpeq_epi32(_mm256_min_epu32(squared, holdingV), squared);
            held = _mm256_or_si256(held, _mm256_and_si256(within, _mm256_cmpgt_epi32(numberV, n)));
        }
        return _mm256_testz_si256(held, held) == 0;
    }

    JUNCTION_AVX2 static std::uint32_t Followers(const TLanes& lanes, std::int32_t slot, std::int32_t kind)
    {
        const __m256i slotV = _mm256_set1_epi32(slot);
        const __m256i kindV = _mm256_set1_epi32(kind);
        std::uint32_t mask = 0;
        for (int group = 0; group < Lanes / 8; ++group) {
            const __m256i leader = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Leader + 8 * group));
            const __m256i k = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.Kind + 8 * group));
            // Leader == slot and not Kind == kind.
            const __m256i following =
                _mm256_andnot_si256(_mm256_cmpeq_epi32(k, kindV), _mm256_cmpeq_epi32(leader, slotV));
            mask |= static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(following))) << (8 * group);
        }
        return mask;
    }
};
#endif

// The largest magnitude of the speeds seen, NaN left out.
double Faster(double fastest, double speed)
{
    const double magnitude = std::fabs(speed);
    return magnitude > fastest ? magnitude : fastest;
}

// A bound on every speed that the follow loop can give a car while no speed
// in the table exceeds fastest in magnitude.
//
// A blend of a and b with |a|, |b| <= F is at most F (1 + u)^3 + 4 x 2^-1074
// in magnitude (u = 2^-53: three roundings of non-negative bounds, each at
// most a factor 1 + u, or half a subnormal's spacing below the normal range),
// and a clamp takes the other car's speed, at most F. After at most 29 blends
// a speed stays below F (1 + 2^-46) + 2^-1060, below what this returns. The
// follow test speed - other + 100 > gap is monotonic in speed (every rounding
// is), so a slot that fails it at the bound fails it at every speed the loop
// reaches: the bound filters the slots without waiting for the blends. From
// 2^1000 on the blend may take its scaled path and no bound is kept; infinity
// then filters nothing that the real test would pass, NaN included (both
// comparisons are false).
double FollowBound(double fastest)
{
    if (!(fastest <= 0x1p1000))
        return std::numeric_limits<double>::infinity();
    return fastest * (1.0 + 0x1p-40) + 0x1p-1000;
}

// The room that the bound of the next car leaves above the speeds settled
// for the car updated last: more than its free acceleration, exact in binary.
constexpr double CoverMargin = 0.125;

// Keeps the compiler from turning the branch that holds it into a select,
// which would put the value on the chain that the branch keeps it off.
inline void KeepBranch(double& value)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__aarch64__))
    asm volatile("" : "+m"(value));
#else
    (void)value;
#endif
}

#if defined(__GNUC__)
#define JUNCTION_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define JUNCTION_ALWAYS_INLINE inline
#endif

template <class Tests, bool Recording>
JUNCTION_ALWAYS_INLINE bool Step(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
    if constexpr (Recording)
        *record = TStepRecord{};
    TCar* const cars = state.Cars.data();

    // Slot 1 comes first in slot order, so its settings read happens before
    // anything else of the step, and every car of the step sees its settings.
    if (cars[1].Kind > KindFree)
        RefreshSettings(state, boxes);

    // The slots to update are those occupied now: a car's update changes the
    // Kind of its own slot only.
    TLanes lanes;
    std::uint32_t pending = 0;
    double fastest = 0.0;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (lane < CarSlots) {
            const TCar& car = cars[lane + 1];
            lanes.Store(lane, car);
            pending |= static_cast<std::uint32_t>(car.Kind > KindFree) << lane;
            fastest = Faster(fastest, car.Speed);
        } else {
            TCar padding;
            padding.Number = std::numeric_limits<std::int32_t>::max();
            padding.Kind = KindFree;
            padding.Leader = -2;  // follows no slot
            lanes.Store(lane, padding);
        }
    }

    const double minInterval = state.MinInterval;
    const std::int32_t reach = Add32(state.JunctionX, OtherKindReach);
    // MinInterval < nearest, with nearest in 0 .. 99999: always for a negative
    // MinInterval, never from 99999 on, and otherwise by the holding square.
    const bool alwaysFree = state.MinInterval < 0;
    const bool neverFree = !(state.MinInterval < NoEarlierCar);
    const std::uint32_t holding = HoldingSquare(state.MinInterval);
    const double junctionX = state.JunctionX;
    const double brakeFrom = state.JunctionX / 2.0;
    const double brakeBase = state.MinSpeed + BrakeScale;

    // The lane of the car updated last is written only once the next car's
    // follow filter has read the lanes, and before that car's blends: so
    // the filter does not wait for the stores of the car before, whose
    // values come at the end of its chain of blends (a wide load over a
    // narrow store that is still in flight waits for the store to retire),
    // and the stores wait for nothing of the car that makes them. Until
    // then that lane holds the values from before its car's update. Its
    // Number and Kind there are right (an update changes a Kind only to
    // free, and a freed car's lane is written at once), so the filter takes
    // the lane by its integer tests alone, and the follow loop, which reads
    // the car itself, tests it exactly.
    int unstored = -1;
    double unstoredSpeed = 0.0;
    // Every speed of the table but the unstored car's is at most this in
    // magnitude (NaN left out).
    double settled = fastest;
    // The next car's filter, taken before this car's blends (see below), and
    // whether it still holds.
    std::uint32_t prefetched = 0;
    bool havePrefetched = false;

    bool entryOpen = true;
    while (pending != 0) {
        const int lane = std::countr_zero(pending);
        pending &= pending - 1;
        const int i = lane + 1;
        TCar& car = cars[i];
        if constexpr (Recording)
            record->Slots[i].Updated = true;

        // FollowEarlierCars: the same tests in the same slot order, on the
        // slots that pass the tests independent of the speed.
        double speed = car.Speed;
        std::int32_t leader = car.Leader;
        {
            const double pos = car.Pos;
            // A bound on the unstored car's speed taken before it is known,
            // with room for a free acceleration, so that the filter below
            // does not wait for that car either; checked by a branch, which
            // holds as a rule and is predicted.
            double cover = settled + CoverMargin;
            if (unstored >= 0 && !(std::fabs(unstoredSpeed) <= cover)) [[unlikely]] {
                cover = Faster(cover, unstoredSpeed);
                KeepBranch(cover);
                havePrefetched = false;
            }
            const double bound = FollowBound(cover);
            const std::uint32_t unstoredBit = unstored >= 0 ? 1u << unstored : 0u;
            // The slots that pass the follow test at the bound, tested
            // without a branch: this does not wait for the blends, and the
            // test of the loop below then nearly always passes, so that its
            // branch is well predicted. A filter taken by the car before is
            // the same: the lanes, the settled speeds and this car's fields
            // that it read are as they were then.
            std::uint32_t tested =
                havePrefetched ? prefetched
                               : Tests::Followed(lanes, car.Number, car.Kind, car.X <= reach, bound, pos, unstoredBit);
            // The unstored lane, written here before the blends: its stores
            // then wait for nothing of this car, and the next car's tests,
            // which read it, need not wait for them.
            if (unstored >= 0) {
                lanes.StoreMoved(unstored, cars[unstored + 1]);
                settled = Faster(settled, unstoredSpeed);
                unstored = -1;
            }
            // The next car's filter, taken now, before this car's blends: a
            // branch of this car that waits for its blends and is mispredicted
            // then does not take the filter with it. At the next car's turn
            // this car's lane is the unstored one, and the other lanes and the
            // settled speeds are as they are now unless this car releases a
            // follower or leaves the road, which drop the filter.
            havePrefetched = false;
            if (pending != 0) {
                const int nextLane = std::countr_zero(pending);
                const TCar& next = cars[nextLane + 1];
                prefetched = Tests::Followed(lanes, next.Number, next.Kind, next.X <= reach,
                                             FollowBound(settled + CoverMargin), next.Pos, 1u << lane);
                havePrefetched = true;
            }
            // Below the largest finite bound every speed that the loop meets
            // or makes is finite and at most 2^1001 in magnitude, so the blend
            // never leaves the double range and its check of that is not
            // needed: the loop is compiled once with it and once without.
            auto follow = [&]<bool Checked>() {
                while (tested != 0) {
                    const int j = std::countr_zero(tested) + 1;
                    tested &= tested - 1;
                    const TCar& other = cars[j];
                    const double gap = other.Pos - pos;
                    if (!(speed - other.Speed + FollowRange > gap))
                        continue;
                    if constexpr (Checked)
                        speed = Blend(speed, other.Speed);
                    else
                        speed = (OwnWeight * speed + OtherWeight * other.Speed) / WeightSum;
                    // A branch, not a select: a select would put the comparison
                    // on the chain of blends.
                    bool clamped = false;
                    if (speed - other.Speed + minInterval > gap) {
                        speed = other.Speed;
                        clamped = true;
                    }
                    leader = j;
                    if constexpr (Recording) {
                        record->Slots[i].Rule = clamped ? TSpeedRule::LeaderClamp : TSpeedRule::FollowBlend;
                        ++record->Slots[i].Blends;
                    } else {
                        (void)clamped;
                    }
                }
            };
            if (bound <= 0x1p1001) [[likely]]
                follow.template operator()<false>();
            else
                follow.template operator()<true>();
        }

        // AccelerateFreely; no scan at or above the speed cap (or at NaN),
        // where its result is never needed.
        if (speed < SpeedCap) {
            const bool free = alwaysFree || (!neverFree && !Tests::Held(lanes, car.Number, car.X, car.Y, holding));
            if (free) {
                speed = speed + SpeedStep;
                if constexpr (Recording)
                    record->Slots[i].Rule = TSpeedRule::FreeAcceleration;
            } else if constexpr (Recording) {
                record->Slots[i].HeldBelowCap = true;
            }
        }
        car.Speed = speed;
        car.Leader = leader;

        // BrakeForJunction; the speed and leader are stored before it, since
        // its error ends the step with them kept.
        if (car.Kind == KindTurning && brakeFrom <= car.Pos && car.Pos <= junctionX) {
            if (state.JunctionX == 0)
                throw ETrafficError(InvalidOpMessage);
            const double r = (BrakeScale * car.Pos) / state.JunctionX;
            if (car.Speed > brakeBase - r) {
                car.Speed = BrakeTarget - r;
                if constexpr (Recording)
                    record->Slots[i].Rule = TSpeedRule::JunctionBraking;
            }
        }

        // The move, as MoveCar.
        car.X = RoundToInt32(car.Pos);
        car.Y = state.RoadY;
        // Pos + Speed, with Pos's NaN when both are NaN, as the reference
        // computes it: processors give the first operand's NaN, and the
        // compiler may swap the operands of an addition.
        car.Pos = std::isnan(car.Pos) ? car.Pos + 0.0 : car.Pos + car.Speed;
        if constexpr (Recording)
            record->Slots[i].MovedSpeed = car.Speed;
        if (car.Pos < EntryZone)
            entryOpen = false;
        if (car.Pos > state.FieldW)
            car.Kind = KindFree;
        if (car.Pos < LeftEnd)
            car.Kind = KindFree;
        if (car.Kind == KindTurning && car.Pos > state.JunctionX) {
            car.Y = RoundToInt32((car.Pos - state.JunctionX) / BranchRun + state.RoadY);
            // The order of the releases does not matter: each changes its
            // own follower only. The car's own lane is not written yet, but
            // its Kind there is the car's, so that it is never among the
            // followers.
            std::uint32_t followers = Tests::Followers(lanes, i, car.Kind);
            if (followers != 0)
                havePrefetched = false;
            while (followers != 0) {
                const int followerLane = std::countr_zero(followers);
                followers &= followers - 1;
                TCar& follower = cars[followerLane + 1];
                follower.Speed = follower.Speed + ReleaseBoost;
                follower.Leader = -1;
                lanes.Speed[followerLane] = follower.Speed;
                lanes.Leader[followerLane] = -1;
                settled = Faster(settled, follower.Speed);
                if constexpr (Recording)
                    record->Slots[followerLane + 1].Rule = TSpeedRule::TurnRelease;
            }
        }
        if (car.Kind == KindFree) {
            havePrefetched = false;
            lanes.Store(lane, car);
            settled = Faster(settled, car.Speed);
        } else {
            unstored = lane;
            unstoredSpeed = car.Speed;
        }
    }
    return entryOpen;
}

#ifdef JUNCTION_STEP_AVX2
JUNCTION_AVX2 bool StepAvx2(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
    return record ? Step<TAvx2Tests, true>(state, boxes, record) : Step<TAvx2Tests, false>(state, boxes, nullptr);
}
#endif

}  // namespace

bool PortableStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
    return record ? Step<TPortableTests, true>(state, boxes, record)
                  : Step<TPortableTests, false>(state, boxes, nullptr);
}

TStepFunction Avx2Step()
{
#ifdef JUNCTION_STEP_AVX2
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
        return StepAvx2;
#endif
    return nullptr;
}

}  // namespace junction::fast

namespace junction {

bool TrafficStep(TTrafficState& state, TBoxes& boxes, TStepRecord* record)
{
    static const fast::TStepFunction chosen = [] {
        const fast::TStepFunction avx2 = fast::Avx2Step();
        return avx2 ? avx2 : fast::PortableStep;
    }();
    return chosen(state, boxes, record);
}

}  // namespace junction
