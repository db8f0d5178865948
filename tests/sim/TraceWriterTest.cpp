// The trace writer against a plain formatting of every field with
// std::to_chars, on tables whose slots change in every way between ticks (so
// that a text copied from a slot's last row is checked against a fresh one),
// and a sink that fails: its error comes out of the run's thread.

#include "sim/outputs/CsvWriters.h"
#include "sim/outputs/OutputBuffer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace junction::sim {
namespace {

// The trace's rows of one tick, field by field.
std::string PlainRows(std::uint64_t tick, const TTrafficState& state)
{
    std::string rows;
    const auto put = [&rows](auto value) {
        char text[32];
        rows.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    for (int slot = 1; slot <= CarSlots; ++slot) {
        const TCar& car = state.Cars[static_cast<std::size_t>(slot)];
        if (car.Kind <= KindFree)
            continue;
        put(tick), rows += ',', put(slot), rows += ',', put(car.Number), rows += ',', put(car.Kind), rows += ',';
        put(car.X), rows += ',', put(car.Y), rows += ',', put(car.Pos), rows += ',', put(car.Speed), rows += ',';
        put(car.Leader), rows += '\n';
    }
    return rows;
}

// A double that is often the slot's last one, and otherwise one of the
// awkward kinds: signed zeros, NaN, infinities, subnormals, extremes, or an
// ordinary value.
double NextDouble(std::mt19937_64& random, double last)
{
    static const double Special[] = {0.0,
                                     -0.0,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     -std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::denorm_min(),
                                     -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::lowest(),
                                     1e-300,
                                     123456789012345678.0};
    switch (random() % 4) {
    case 0:
    case 1: return last;
    case 2: return Special[random() % std::size(Special)];
    default: return std::uniform_real_distribution<double>(-700.0, 700.0)(random);
    }
}

// With one worker and with several, which take the batches in turn and
// must still write them in the order of the ticks.
TEST(TraceWriterTest, RowsAreThoseOfAPlainFormattingOfEveryField)
{
    for (const unsigned workers : {1u, 2u, 3u, 7u}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        std::mt19937_64 random(27);
        TStringSink sink;
        std::string expected = "tick,slot,number,kind,x,y,pos,speed,leader\n";
        TTrafficState state;
        const TBoxTexts boxes;
        // More ticks than the batches of every worker, and a tick number of
        // 20 digits at the end.
        const std::uint64_t ticks = (2 * workers + 3) * TTraceWriter::BatchTicks + 7;
        {
            TOutputBuffer buffer(sink);
            TTraceWriter trace(buffer, workers);
            for (std::uint64_t tick = 1; tick <= ticks; ++tick) {
                for (TCar& car : state.Cars) {
                    if (random() % 3 == 0)
                        car.Kind = static_cast<std::int32_t>(random() % 4) - 1;
                    if (random() % 5 == 0)
                        car.Number = static_cast<std::int32_t>(random() % 3 == 0 ? random() : random() % 100);
                    car.X = static_cast<std::int32_t>(random() % 2 == 0 ? random() : random() % 600);
                    car.Y = static_cast<std::int32_t>(random() % 7 == 0 ? random() : 204);
                    car.Leader = static_cast<std::int32_t>(random() % 32) - 1;
                    car.Pos = NextDouble(random, car.Pos);
                    car.Speed = NextDouble(random, car.Speed);
                }
                const std::uint64_t number = tick == ticks ? ~std::uint64_t{0} : tick;
                trace.AfterTick(TTickView{number, state, boxes, false, {}});
                expected += PlainRows(number, state);
            }
            trace.Complete();
            // The buffer is the caller's again: what it adds comes after.
            buffer.Put("end\n");
            buffer.Flush();
        }
        expected += "end\n";
        ASSERT_EQ(sink.Text.size(), expected.size());
        EXPECT_TRUE(sink.Text == expected);
    }
}

// Takes limit bytes, then fails as a full device does.
class TFailingSink final : public TByteSink {
public:
    explicit TFailingSink(std::size_t limit) : Limit(limit) {}
    void Write(const char*, std::size_t size) override
    {
        if (Taken + size > Limit) {
            ++Failures;
            throw EOutputError("cannot write trace.csv: No space left on device");
        }
        Taken += size;
    }
    std::size_t Taken = 0;
    int Failures = 0;

private:
    std::size_t Limit;
};

TEST(TraceWriterTest, ASinkErrorEndsTheRunFromItsOwnThread)
{
    TTrafficState state;
    for (int slot = 1; slot <= CarSlots; ++slot) {
        state.Cars[static_cast<std::size_t>(slot)].Kind = KindThrough;
        state.Cars[static_cast<std::size_t>(slot)].Number = slot;
    }
    const TBoxTexts boxes;
    // Fails within the first block, within a later one, and only at the end.
    for (const std::size_t limit : {std::size_t{100}, std::size_t{5} * TOutputBuffer::Capacity, std::size_t{1} << 40}) {
        for (const unsigned workers : {1u, 3u}) {
            SCOPED_TRACE(testing::Message() << workers << " workers");
            TFailingSink sink(limit);
            TOutputBuffer buffer(sink);
            std::string message;
            std::uint64_t ticks = 0;
            {
                TTraceWriter trace(buffer, workers);
                try {
                    for (; ticks < 20'000; ++ticks) {
                        state.Cars[1].Pos = static_cast<double>(ticks) / 3.0;
                        trace.AfterTick(TTickView{ticks + 1, state, boxes, false, {}});
                    }
                    trace.Complete();
                    buffer.Flush();
                } catch (const EOutputError& error) {
                    message = error.what();
                }
            }
            if (limit == std::size_t{1} << 40) {
                EXPECT_EQ(message, "") << "no limit";
                EXPECT_EQ(ticks, 20'000u);
            } else {
                EXPECT_EQ(message, "cannot write trace.csv: No space left on device") << "limit " << limit;
                // The run ends within the batches in flight after the failed block.
                EXPECT_LT(ticks, 20'000u) << "limit " << limit;
                // Nothing is written after the error: no other batch tries.
                EXPECT_EQ(sink.Failures, 1);
            }
        }
    }
}

}  // namespace
}  // namespace junction::sim
