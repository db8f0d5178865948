// Saved states of the run layer: the bytes themselves, the traffic and an
// intervention plan, each read back to what goes on as the original does.

#include "run/Intervention.h"
#include "run/StateBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace junction {
namespace {

TEST(StateBytes, NumbersReadBackToTheirBits)
{
    const std::vector<double> doubles = {0.0,
                                         -0.0,
                                         0.1 + 0.2,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::max()};
    TStateWriter out("TEST", 3);
    for (const double value : doubles)
        out.F64(value);
    out.Values(doubles);
    out.I32(-7);
    out.U64(~std::uint64_t(0));
    out.Text(std::string("a\0b", 3));
    // Little-endian whatever the platform: the format number after the tag.
    EXPECT_EQ(out.Bytes().substr(0, 8), std::string("TEST\3\0\0\0", 8));
    TStateReader in(out.Bytes(), "TEST", 3, "test");
    std::vector<double> read;
    for (std::size_t i = 0; i < doubles.size(); ++i)
        read.push_back(in.F64());
    const std::vector<double> values = in.Values<double>();
    EXPECT_EQ(in.I32(), -7);
    EXPECT_EQ(in.U64(), ~std::uint64_t(0));
    EXPECT_EQ(in.Text(), std::string("a\0b", 3));
    in.End();
    for (const auto& got : {read, values}) {
        ASSERT_EQ(got.size(), doubles.size());
        EXPECT_EQ(std::memcmp(got.data(), doubles.data(), doubles.size() * sizeof(double)), 0);
    }
}

TEST(StateBytes, AReaderRefusesOtherPartsFormatsAndLengths)
{
    TStateWriter out("TEST", 1);
    out.U64(1000);  // a count of more values than follow
    out.U32(5);
    const std::string bytes = out.Bytes();
    const auto message = [&](std::string_view saved, std::string_view tag, std::uint32_t format, auto&& read) {
        try {
            TStateReader in(saved, tag, format, "test part");
            read(in);
        } catch (const EStateError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    const auto nothing = [](TStateReader&) {};
    EXPECT_EQ(message(bytes, "TSET", 1, nothing), "not a saved test part");
    EXPECT_EQ(message("TE", "TEST", 1, nothing), "not a saved test part");
    EXPECT_EQ(message(bytes, "TEST", 2, nothing), "a test part saved in format 1; this version reads format 2");
    EXPECT_EQ(message(bytes.substr(0, 6), "TEST", 1, nothing), "the saved test part is cut short");
    EXPECT_EQ(message(bytes, "TEST", 1, [](TStateReader& in) { in.Values<double>(); }),
              "the saved test part is cut short");
    EXPECT_EQ(message(bytes, "TEST", 1,
                      [](TStateReader& in) {
                          in.U64();
                          in.End();
                      }),
              "the saved test part has 4 bytes too many");
    EXPECT_EQ(message(bytes, "TEST", 1, [](TStateReader& in) { in.End(); }),
              "the saved test part has 12 bytes too many");
}

TEST(StateBytes, TheTrafficReadsBackFieldForField)
{
    TTrafficState state{};
    for (int slot = 0; slot <= CarSlots; ++slot) {
        TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        car = {slot, -slot, slot % CarSlots, 0.1 * slot, -0.0, slot % 3, 1000 + slot};
    }
    state.FieldW = 640;
    state.FieldH = 300;
    state.JunctionX = 320;
    state.RoadY = 150;
    state.MinSpeed = 0.5;
    state.MaxSpeed = 1.0 / 3.0;
    state.TurnPercent = 37.5;
    state.MinInterval = 21;
    state.MinGroup = 4;
    state.CarCount = 2147483647;
    state.GroupLeft = -2;
    state.ReadTick = 65535;
    state.LastEntryTime = 4294967295U;
    state.TurnSeed = 123456789;
    TStateWriter out("TRAF", 1);
    SaveTraffic(out, state);
    TStateReader in(out.Bytes(), "TRAF", 1, "traffic");
    const TTrafficState read = ReadTraffic(in);
    in.End();
    EXPECT_EQ(read, state);
    TStateWriter again("TRAF", 1);
    SaveTraffic(again, read);
    EXPECT_EQ(again.Bytes(), out.Bytes());  // -0.0 stays -0.0
}

// A state with the cars numbered numbers in slots 1, 2, ...
TTrafficState Road(std::initializer_list<std::int32_t> numbers)
{
    TTrafficState state{};
    int slot = 1;
    for (std::int32_t number : numbers) {
        state.Cars[static_cast<std::size_t>(slot)].Kind = KindThrough;
        state.Cars[static_cast<std::size_t>(slot)].Number = number;
        state.Cars[static_cast<std::size_t>(slot)].Speed = 5.0;
        ++slot;
    }
    return state;
}

// What a plan does from tick on: the speeds it sets and what it notes, with
// car 2 leaving the road at tick 12.
std::vector<std::string> Future(TInterventionPlan plan, std::uint64_t from)
{
    std::vector<std::string> seen;
    for (std::uint64_t tick = from; tick <= 30; ++tick) {
        TTrafficState state = tick < 12 ? Road({1, 2, 3}) : Road({1, 3});
        plan.Apply(state, tick, seen);
        std::string speeds = "tick " + std::to_string(tick) + ":";
        for (int slot = 1; slot <= 3; ++slot)
            // Appended apart: GCC 12 at -O3 takes a literal + a temporary for
            // an overlapping copy (a false -Wrestrict, its bug 105329).
            speeds.append(" ").append(std::to_string(state.Cars[static_cast<std::size_t>(slot)].Speed));
        seen.push_back(speeds + " held " + std::to_string(plan.HeldSlots(state, tick)));
    }
    return seen;
}

TEST(InterventionPlanState, ARestoredPlanGoesOnAsTheOriginal)
{
    TInterventionPlan plan;
    plan.Add({3, 1, 0.0, 10});   // holds car 1 until tick 12
    plan.Add({5, 2, 12.5, 20});  // holds car 2, lets it go when it leaves at 12
    plan.Add({6, 9, 1.0, 3});    // car 9 is never on the road: skipped
    plan.Add({20, 3, 2.0, 4});   // still to come
    std::vector<std::string> notes;
    for (std::uint64_t tick = 1; tick <= 13; ++tick) {
        TTrafficState state = tick < 12 ? Road({1, 2, 3}) : Road({1, 3});
        plan.Apply(state, tick, notes);
    }
    ASSERT_EQ(notes.size(), 2u);
    TInterventionPlan restored;
    restored.Add({1, 1, 1.0, 1});  // replaced whole
    restored.RestoreState(plan.SaveState());
    EXPECT_EQ(restored.List(), plan.List());
    EXPECT_EQ(Future(restored, 14), Future(plan, 14));
    // A new branch from before the car left holds it again, as the original does.
    TInterventionPlan branch = plan;
    TInterventionPlan restoredBranch = restored;
    branch.DiscardAfter(10);
    restoredBranch.DiscardAfter(10);
    EXPECT_EQ(Future(restoredBranch, 11), Future(branch, 11));
}

TEST(InterventionPlanState, DamagedBytesAreRefusedAndChangeNothing)
{
    TInterventionPlan plan;
    plan.Add({3, 1, 0.0, 10});
    plan.Add({5, 2, 12.5, 20});
    const std::string saved = plan.SaveState();
    TInterventionPlan other;
    other.Add({7, 4, 3.0, 2});
    const std::string before = other.SaveState();
    for (std::size_t size = 0; size < saved.size(); ++size) {
        EXPECT_THROW(other.RestoreState(saved.substr(0, size)), EStateError) << size;
        EXPECT_EQ(other.SaveState(), before);
    }
    std::string badStatus = saved;
    badStatus[8 + 8 + 28] = 9;  // the first intervention's status
    EXPECT_THROW(other.RestoreState(badStatus), EStateError);
    EXPECT_EQ(other.SaveState(), before);
}

}  // namespace
}  // namespace junction
