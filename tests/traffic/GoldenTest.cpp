// The golden determinism test: the model runs scenes of the shared set
// (tests/scenes, data/scenarios; see Scenes.h) and hashes its whole state
// after every tick; each run's hash must equal the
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
// The program is plain standard C++ over the model and the run layer's
// scenario reader, with no test framework, so that it cross-builds and runs on
// other processors as it is. It exits 0
// when every hash matches and 1 otherwise, naming each run that differs.
// With --print it prints the hashes it computed, as the beginnings of the
// lines of the table below.

#include "Scenes.h"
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
#include <exception>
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

// A scene of the shared set (tests/scenes, data/scenarios) and the hash of
// its run.
struct TGoldenRun {
    const char* Scene;
    std::uint64_t Expected;
};

// The constants change only with a deliberate change of the model's traffic,
// and the commit that changes them says so. Run with --print for new ones.
const std::vector<TGoldenRun> GoldenRuns = {
    {"defaults", 0xda19d14290bd82ab},
    {"bad-texts", 0x90a7393aacbed09d},
    {"clock-wraps", 0x859c2d5c9f605517},
    {"clock-stands", 0xdb6ff654ae702912},
    {"extreme-speeds", 0xe2f4be7551b3fc96},
    {"small-field", 0xb4599ad4ea967d3a},
    {"min-group-0", 0xcfe27908080d9bc8},
    // The example scenarios that the model alone runs (phantom-jam's
    // intervention is the run layer's; the sweep is a study).
    {"free-flow", 0xb06c7ba3cad04fc5},
    {"stop-and-go", 0x82f7d91b32aaa666},
    {"turning-jam", 0x8ae7e28e1f0885e2},
};

// The scene run as the model alone runs it: the texts at show time, then
// before every tick t = 1..N the texts typed for it, the clock at
// ClockStart + t x TickMs (modulo 2^32), and Simulate.
std::uint64_t RunHash(const scenes::TModelScene& run)
{
    TTrafficState state;
    TBoxTexts boxes = run.Boxes;
    TGoldenClock clock;
    std::size_t next = 0;
    clock.Now = run.ClockStart;
    SetUpTraffic(state, run.Width, run.Height, clock);
    state.TurnSeed = run.Seed;

    TStateHash hash;
    std::string error;
    for (std::uint64_t tick = 1; tick <= run.Ticks; ++tick) {
        while (next < run.Sets.size() && run.Sets[next].Tick <= tick) {
            boxes.SetText(run.Sets[next].Box, run.Sets[next].Text);
            ++next;
        }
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
    try {
        for (const junction::TGoldenRun& run : junction::GoldenRuns) {
            const std::uint64_t hash = junction::RunHash(junction::scenes::ModelScene(junction::scenes::Scene(run.Scene)));
            if (print) {
                std::printf("{\"%s\", 0x%016" PRIx64 "},\n", run.Scene, hash);
            } else if (hash != run.Expected) {
                std::printf("%s: hash 0x%016" PRIx64 ", expected 0x%016" PRIx64 "\n", run.Scene, hash, run.Expected);
                ++differing;
            } else {
                std::printf("%s: 0x%016" PRIx64 " as expected\n", run.Scene, hash);
            }
        }
    } catch (const std::exception& error) {
        // A scene that cannot be read or run by the model alone.
        std::printf("%s\n", error.what());
        return 1;
    }
    return differing == 0 ? 0 : 1;
}
