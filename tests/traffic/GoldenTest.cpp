// The golden determinism test: the model runs a fixed set of scripted runs
// and hashes its whole state after every tick; each run's hash must equal the
// constant recorded below. Any change of compiler, flags, processor or code
// that alters the traffic by one bit fails it.
//
// The hash is 64-bit FNV-1a over this byte sequence, after every tick t = 1..N
// of a run (show time itself is not hashed):
//   - slots 0..30 in order, each as X, Y, Leader, Speed, Pos, Kind, Number;
//   - FieldW, FieldH, JunctionX, RoadY, MinSpeed, MaxSpeed, TurnPercent,
//     MinInterval, MinGroup, CarCount, GroupLeft, ReadTick, LastEntryTime,
//     TurnSeed;
//   - the texts of "car number", "red car speed" and "car per hour", then the
//     message of the error the tick raised (empty when it went well).
// An integer is its value's bytes, least significant first, at the field's
// width (ReadTick two bytes, the others four); a double is the eight bytes of
// its IEEE 754 bit pattern, least significant first, except that every NaN is
// hashed as the one pattern 0x7ff8000000000000 (processors differ in the sign
// and payload of the NaN they make, and nothing the model does or shows
// depends on either); a text is its length as four bytes, then its bytes. The
// sequence is thus independent of the structs' padding and of the host's byte
// order.
//
// The program is plain standard C++ over the model, with no test framework,
// so that it cross-builds and runs on other processors as it is. It exits 0
// when every hash matches and 1 otherwise, naming each run that differs.
// With --print it prints the hashes it computed, as the beginnings of the
// lines of the table below.

#include "traffic/BitPattern.h"
#include "traffic/Boxes.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficError.h"
#include "traffic/TrafficState.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace junction {
namespace {

// 64-bit FNV-1a, fed field by field in a fixed byte order.
class TStateHash {
public:
    void Byte(std::uint8_t byte) { Value = (Value ^ byte) * Prime; }
    void U16(std::uint16_t value)
    {
        for (int shift = 0; shift < 16; shift += 8)
            Byte(static_cast<std::uint8_t>(value >> shift));
    }
    void U32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(value >> shift));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Double(double value)
    {
        const std::uint64_t bits = std::isnan(value) ? CanonicalNaN : BitsOf(value);
        for (int shift = 0; shift < 64; shift += 8)
            Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Text(std::string_view text)
    {
        U32(static_cast<std::uint32_t>(text.size()));
        for (const char c : text)
            Byte(static_cast<std::uint8_t>(c));
    }
    std::uint64_t Result() const { return Value; }

private:
    static constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325u;
    static constexpr std::uint64_t Prime = 0x100000001b3u;
    static constexpr std::uint64_t CanonicalNaN = 0x7ff8000000000000u;
    std::uint64_t Value = OffsetBasis;
};

void HashTick(TStateHash& hash, const TTrafficState& state, const TBoxTexts& boxes, std::string_view error)
{
    for (const TCar& car : state.Cars) {
        hash.I32(car.X);
        hash.I32(car.Y);
        hash.I32(car.Leader);
        hash.Double(car.Speed);
        hash.Double(car.Pos);
        hash.I32(car.Kind);
        hash.I32(car.Number);
    }
    hash.I32(state.FieldW);
    hash.I32(state.FieldH);
    hash.I32(state.JunctionX);
    hash.I32(state.RoadY);
    hash.Double(state.MinSpeed);
    hash.Double(state.MaxSpeed);
    hash.Double(state.TurnPercent);
    hash.I32(state.MinInterval);
    hash.I32(state.MinGroup);
    hash.I32(state.CarCount);
    hash.I32(state.GroupLeft);
    hash.U16(state.ReadTick);
    hash.U32(state.LastEntryTime);
    hash.U32(state.TurnSeed);
    hash.Text(boxes[TBox::Edit1]);
    hash.Text(boxes[TBox::Edit2]);
    hash.Text(boxes[TBox::Edit9]);
    hash.Text(error);
}

// The test's clock: during tick t it reads Start + t x TickMs modulo 2^32,
// however often the model reads it; at show time (t = 0) it reads Start.
class TGoldenClock final : public TTickClock {
public:
    std::uint32_t GetTickCount() override { return Now; }
    std::uint32_t Now = 0;
};

// A box's text typed just before tick Tick; tick 0 is before show time, so
// the text is the box's initial one.
struct TTyped {
    int Tick;
    TBox Box;
    const char* Text;
};

struct TGoldenRun {
    const char* Name;
    std::uint64_t Expected;
    int Ticks;
    std::int32_t FieldW;
    std::int32_t FieldH;
    std::uint32_t ClockStart;
    std::uint32_t TickMs;
    std::vector<TTyped> Typed;
};

// Refused texts typed while the traffic runs, then put right: each read
// fails at the first bad box, keeping the settings before it.
const std::vector<TTyped> BadTexts = {
    {300, TBox::Edit7, "abc"},   {420, TBox::Edit7, "14"},     {600, TBox::Edit3, "1,5"},
    {640, TBox::Edit4, "60"},    {700, TBox::Edit3, "15"},     {900, TBox::Edit5, "1e400"},
    {1000, TBox::Edit5, "40"},   {1200, TBox::Edit8, ""},      {1300, TBox::Edit8, "$80000000"},
    {1400, TBox::Edit8, "2"},    {1800, TBox::Edit4, "3e310"}, {1900, TBox::Edit4, "100"},
    {2500, TBox::Edit7, " 14 "}, {2501, TBox::Edit7, "0x10"},
};

// Speeds of every size and sign: huge ones that leave the field in a tick,
// negative ones that leave it backwards, and back to normal.
const std::vector<TTyped> ExtremeSpeeds = {
    {0, TBox::Edit4, "1e308"},         {0, TBox::Edit3, "-3e309"},   {500, TBox::Edit4, "-100"},
    {500, TBox::Edit3, "-400"},        {1200, TBox::Edit4, "3e309"}, {1200, TBox::Edit3, "1e-300"},
    {1800, TBox::Edit4, "-1e308"},     {2400, TBox::Edit4, "5000"},  {2400, TBox::Edit3, "400"},
    {3000, TBox::Edit4, "160"},        {3000, TBox::Edit3, "0"},     {3000, TBox::Edit7, "-2147483648"},
    {3600, TBox::Edit7, "2147483647"}, {4200, TBox::Edit4, "100"},   {4200, TBox::Edit3, "10"},
    {4200, TBox::Edit7, "14"},
};

// A drawing area a few pixels across, busy with turning cars.
const std::vector<TTyped> SmallFieldTexts = {{0, TBox::Edit5, "60"}, {0, TBox::Edit7, "3"}};

// "min group" 0: every draw is 0, so every car turns; then group sizes whose
// range wraps 32 bits.
const std::vector<TTyped> MinGroupTexts = {
    {0, TBox::Edit8, "0"},      {1500, TBox::Edit8, "-1"},      {2500, TBox::Edit8, "2147483647"},
    {2500, TBox::Edit5, "100"}, {3200, TBox::Edit8, "1000000"},
};

// The constants change only with a deliberate change of the model's traffic,
// and the commit that changes them says so. Run with --print for new ones.
const std::vector<TGoldenRun> GoldenRuns = {
    // The form's defaults for 1,000 s of animation.
    {"defaults", 0xda19d14290bd82ab, 20000, 500, 408, 0, 50, {}},
    {"bad-texts", 0x90a7393aacbed09d, 4000, 500, 408, 0, 50, BadTexts},
    // A clock that wraps past 2^32 ms a few seconds in, at an odd tick.
    {"clock-wraps", 0x859c2d5c9f605517, 3000, 500, 408, 0xffffd000u, 37, {}},
    // A clock that stands still: every entry into slot 1 divides by zero.
    {"clock-stands", 0xdb6ff654ae702912, 2000, 500, 408, 123456u, 0, {}},
    {"extreme-speeds", 0xe2f4be7551b3fc96, 5000, 500, 408, 0, 50, ExtremeSpeeds},
    {"small-field", 0xb4599ad4ea967d3a, 3000, 24, 10, 0, 50, SmallFieldTexts},
    {"min-group-0", 0xcfe27908080d9bc8, 4000, 500, 408, 0, 50, MinGroupTexts},
};

std::uint64_t RunHash(const TGoldenRun& run)
{
    TTrafficState state;
    TBoxTexts boxes;
    TGoldenClock clock;
    std::size_t next = 0;
    const auto typeUpTo = [&](int tick) {
        while (next < run.Typed.size() && run.Typed[next].Tick <= tick) {
            boxes.SetText(run.Typed[next].Box, run.Typed[next].Text);
            ++next;
        }
    };
    typeUpTo(0);
    clock.Now = run.ClockStart;
    SetUpTraffic(state, run.FieldW, run.FieldH, clock);

    TStateHash hash;
    std::string error;
    for (int tick = 1; tick <= run.Ticks; ++tick) {
        typeUpTo(tick);
        clock.Now = run.ClockStart + static_cast<std::uint32_t>(tick) * run.TickMs;
        error.clear();
        try {
            Simulate(state, boxes, clock);
        } catch (const ETrafficError& failure) {
            error = failure.Message();
        }
        HashTick(hash, state, boxes, error);
    }
    return hash.Result();
}

}  // namespace
}  // namespace junction

int main(int argc, char** argv)
{
    const bool print = argc == 2 && std::strcmp(argv[1], "--print") == 0;
    if (argc > 1 && !print) {
        std::fprintf(stderr, "usage: %s [--print]\n", argv[0]);
        return 2;
    }
    int differing = 0;
    for (const junction::TGoldenRun& run : junction::GoldenRuns) {
        const std::uint64_t hash = junction::RunHash(run);
        if (print) {
            std::printf("{\"%s\", 0x%016" PRIx64 ", ...\n", run.Name, hash);
        } else if (hash != run.Expected) {
            std::printf("%s: hash 0x%016" PRIx64 ", expected 0x%016" PRIx64 "\n", run.Name, hash, run.Expected);
            ++differing;
        } else {
            std::printf("%s: 0x%016" PRIx64 " as expected\n", run.Name, hash);
        }
    }
    return differing == 0 ? 0 : 1;
}
