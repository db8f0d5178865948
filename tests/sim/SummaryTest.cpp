/*
 * Checks how a run's summary is counted and written out. The counter is driven either by hand,
 * through a fixture whose car table the test edits between ticks, or by real model runs that it
 * observes. It has to see show time first and then each tick in order, because entries and
 * departures are found by comparing a slot with what it held before. The remaining tests fill in a
 * summary directly and compare its text and JSON forms.
 */
#include "experiment/RunSummary.h"
#include "experiment/RunOptions.h"
#include "run/ModelRun.h"
#include "SimTestSupport.h"
#include "traffic/Conversions.h"
#include "traffic/TrafficError.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace junction::sim {
namespace {

// Builds a car without a leader; fields not set here keep the defaults of TCar.
TCar Car(std::int32_t number, std::int32_t kind, double pos, double speed = 5.0)
{
    TCar car;
    car.Number = number;
    car.Kind = kind;
    car.Pos = pos;
    car.Speed = speed;
    car.Leader = -1;
    return car;
}

// A car table fed to a summary counter by hand, tick by tick.
class SummaryFixture {
public:
    // The table is made ready before ShowTime is called, so the counter starts from an empty road
    // 500 pixels wide. Slots are numbered from 1, and a car number of -1 marks a slot that has
    // never been used.
    explicit SummaryFixture(std::uint32_t tickMs = 50) : Counter(tickMs)
    {
        State.FieldW = 500;
        State.FieldH = 408;
        for (int slot = 1; slot <= CarSlots; ++slot)
            State.Cars[static_cast<std::size_t>(slot)].Number = -1;
        Counter.ShowTime({0, State, Boxes, false, {}});
    }
    // Hands the present table to the counter as the next tick, the first being tick 1, and returns
    // the totals so far. Edits made to State since the last call therefore count as happening
    // within one tick.
    experiment::TSummary Tick(bool failed = false, std::string_view error = {})
    {
        Counter.AfterTick({++TickNumber, State, Boxes, failed, error});
        return Counter.Summary(Boxes);
    }
    TCar& Slot(int slot) { return State.Cars[static_cast<std::size_t>(slot)]; }

    TTrafficState State{};
    TBoxTexts Boxes;
    experiment::TSummaryCounter Counter;
    std::uint64_t TickNumber = 0;
};

// One slot before and after a tick, with the amounts by which that tick must raise the five
// counters.
struct TSlotChange {
    const char* What;
    TCar Before;
    TCar After;
    std::uint64_t RightEdge, Branch, Backwards, EnteredThrough, EnteredTurning;
};

TEST(SummaryTest, ClassifiesWhatHappensToASlotInOneTick)
{
    const TCar never = Car(-1, KindFree, 0.0, 0.0);
    // A freed slot keeps the number and position of the car that left, here past the right edge at
    // 500.
    TCar released = Car(7, KindFree, 505.0, 5.0);
    TCar releasedAgain = released;
    releasedAgain.Speed = 6.0;  // a free slot still gets the release of followers
    releasedAgain.Leader = -1;
    // The kind before the tick tells a through departure from a turning one, and the position left
    // in the freed slot tells forwards (505) from backwards (-11). Where car 9 has taken the slot
    // of car 7 in the same tick, that final position is gone, and only the changed number shows
    // that there was both a departure and an entry.
    const TSlotChange changes[] = {
        {"through car past the right edge", Car(7, KindThrough, 500.0), Car(7, KindFree, 505.0), 1, 0, 0, 0, 0},
        {"turning car past the right edge", Car(7, KindTurning, 500.0), Car(7, KindFree, 505.0), 0, 1, 0, 0, 0},
        {"through car back past the entry", Car(7, KindThrough, -9.0, -2.0), Car(7, KindFree, -11.0), 0, 0, 1, 0, 0},
        {"turning car back past the entry", Car(7, KindTurning, -9.0, -2.0), Car(7, KindFree, -11.0), 0, 0, 1, 0, 0},
        {"through car replaced in the same tick", Car(7, KindThrough, 499.0), Car(9, KindTurning, 0.0), 1, 0, 0, 0, 1},
        {"turning car replaced in the same tick", Car(7, KindTurning, 499.0), Car(9, KindThrough, 0.0), 0, 1, 0, 1, 0},
        {"car moving on", Car(7, KindTurning, 300.0), Car(7, KindTurning, 305.0), 0, 0, 0, 0, 0},
        {"free slot touched by a release", released, releasedAgain, 0, 0, 0, 0, 0},
        {"free slot taken", released, Car(9, KindTurning, 0.0), 0, 0, 0, 0, 1},
        {"slot never used taken", never, Car(9, KindThrough, 0.0), 0, 0, 0, 1, 0},
    };
    for (const TSlotChange& change : changes) {
        SummaryFixture run;
        run.Slot(12) = change.Before;
        // The first tick makes Before the known state of the slot and may itself count an entry,
        // so the checks below compare differences and not totals.
        const experiment::TSummary before = run.Tick();
        run.Slot(12) = change.After;
        const experiment::TSummary after = run.Tick();
        EXPECT_EQ(after.LeftRightEdge - before.LeftRightEdge, change.RightEdge) << change.What;
        EXPECT_EQ(after.LeftBranch - before.LeftBranch, change.Branch) << change.What;
        EXPECT_EQ(after.LeftBackwards - before.LeftBackwards, change.Backwards) << change.What;
        EXPECT_EQ(after.EnteredThrough - before.EnteredThrough, change.EnteredThrough) << change.What;
        EXPECT_EQ(after.EnteredTurning - before.EnteredTurning, change.EnteredTurning) << change.What;
    }
}

TEST(SummaryTest, MeanSpeedIsOverOccupiedSlotsAfterEveryTick)
{
    SummaryFixture run;
    EXPECT_FALSE(run.Counter.Summary(run.Boxes).MeanSpeedKmh()) << "no tick, no mean";
    run.Slot(1) = Car(1, KindThrough, 10.0, 5.0);
    run.Slot(2) = Car(2, KindTurning, 0.0, 2.5);
    // The high speed in a free slot would spoil the mean if the slot were counted.
    run.Slot(3) = Car(3, KindFree, 600.0, 100.0);
    // The two occupied slots average 3.75 pixels per tick, and at 20 km/h for each pixel per tick
    // that is 75.
    EXPECT_DOUBLE_EQ(*run.Tick().MeanSpeedKmh(), 75.0);
    run.Slot(2).Kind = KindFree;
    run.Slot(1).Speed = 1.0;
    // Each occupied slot in each tick is one sample with equal weight: 8.5 / 3 x 20 is about 56.7.
    // Averaging the means of the two ticks, 75 and 20, would give 47.5 instead.
    EXPECT_DOUBLE_EQ(*run.Tick().MeanSpeedKmh(), (5.0 + 2.5 + 1.0) / 3.0 * 20.0);
}

TEST(SummaryTest, CountsFailedTicksAndThoseWhoseSettingsReadFailed)
{
    struct TCase {
        std::uint16_t ReadTickBefore, ReadTickAfter;
        std::string Error;
        std::uint64_t FailedReads;
    };
    // In the cases with a failed read, the counter has just moved on to a multiple of five, and
    // 65535 is 13107 x 5. The counter has 16 bits, so the step after 65535 arrives at 0, which has
    // to count as a read as well. Reaching 5 is not enough alone: the division error in the fifth
    // case comes from a later step.
    const TCase cases[] = {
        {4, 5, "'abc' is not a valid integer value.", 1},
        {9, 10, "Floating point overflow.", 1},
        {65534, 65535, "'' is not a valid floating point value.", 1},
        {65535, 0, "'' is not a valid floating point value.", 1},
        // The flow estimate's zero interval, after a read that went well.
        {4, 5, ErrorBoxText(ZeroDivideMessage), 0},
        // No read this tick: slot 1 was free and the counter stood still.
        {5, 5, ErrorBoxText(ZeroDivideMessage), 0},
    };
    for (const TCase& c : cases) {
        SummaryFixture run;
        // A successful tick first shows the counter the earlier ReadTick, so that the failing tick
        // can be told to have moved it or not.
        run.State.ReadTick = c.ReadTickBefore;
        run.Tick();
        run.State.ReadTick = c.ReadTickAfter;
        const experiment::TSummary summary = run.Tick(true, c.Error);
        EXPECT_EQ(summary.FailedTicks, 1u) << c.Error;
        EXPECT_EQ(summary.FailedSettingsReads, c.FailedReads) << c.ReadTickBefore << " " << c.Error;
    }
}

// Checks after every tick of a real run that the counted cars add up to the
// cars in the table.
class TBalanceCheck final : public TTickObserver {
public:
    // Holds a reference to the counter, which has to outlive the check and must already have taken
    // in the tick when AfterTick reads its summary.
    explicit TBalanceCheck(const experiment::TSummaryCounter& counter) : Counter(counter) {}
    void AfterTick(const TTickView& view) override
    {
        const experiment::TSummary summary = Counter.Summary(view.Boxes);
        std::uint64_t occupied = 0;
        for (int slot = 1; slot <= CarSlots; ++slot)
            occupied += view.State.Cars[static_cast<std::size_t>(slot)].Kind > KindFree;
        // Two separate sums are compared: cars entered less cars left against the occupied slots,
        // and cars entered against the model's own count. A departure missed by the counter upsets
        // the first, a missed entry the second.
        if (summary.OnRoad() != occupied || summary.Entered != static_cast<std::uint64_t>(view.State.CarCount))
            ++Mismatches;
    }
    // Mismatches are counted and asserted once after the run, so one slip does not print a failure
    // for thousands of ticks.
    int Mismatches = 0;

private:
    const experiment::TSummaryCounter& Counter;
};

// A command line and the ways by which cars must, or must not, leave during its run.
struct TLongRun {
    const char* Name;
    std::vector<std::string_view> Args;
    bool Backwards;  // cars leave backwards
    bool Turning;    // cars leave by the branch road
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// bytes of the struct.
void PrintTo(const TLongRun& c, std::ostream* os) { *os << c.Name; }

class LongRunTest : public ::testing::TestWithParam<TLongRun> {};

TEST_P(LongRunTest, EntriesAndDeparturesBalance)
{
    const experiment::TRunOptions options = test::Options(GetParam().Args);
    TModelRun runner(experiment::RunSetup(options));
    experiment::TSummaryCounter counter(options.TickMs);
    TBalanceCheck check(counter);
    // The counter is added ahead of the check, which reads its figures for the same tick. In the
    // other order the check would set the new table against the totals of the tick before.
    runner.AddObserver(counter);
    runner.AddObserver(check);
    runner.Run(options.Ticks);
    const experiment::TSummary summary = counter.Summary(runner.Boxes());

    EXPECT_EQ(check.Mismatches, 0);
    EXPECT_EQ(summary.Ticks, options.Ticks);
    EXPECT_EQ(summary.Entered, summary.EnteredThrough + summary.EnteredTurning);
    // This applies to every parameter set, the reversing ones included, so a new set also needs at
    // least one through car to get past the right edge.
    EXPECT_GT(summary.LeftRightEdge, 0u);
    // Comparing booleans checks both directions: a set that is not meant to reverse must have no
    // backward departures at all.
    EXPECT_EQ(summary.LeftBackwards > 0, GetParam().Backwards);
    EXPECT_EQ(summary.LeftBranch > 0, GetParam().Turning);
    EXPECT_EQ(summary.FailedTicks, 0u);
}

// The last argument makes each Name part of the test's name, so names have to be unique and made
// of letters, digits or underscores. ReversingForAWhile has a negative top speed from tick 600 to
// tick 900 only, and so must show departures both backwards and by the branch.
INSTANTIATE_TEST_SUITE_P(
    SummaryTest, LongRunTest,
    ::testing::Values(TLongRun{"Defaults", {"--ticks", "20000"}, false, true},
                      TLongRun{"NoTurning", {"--ticks", "3000", "--turn", "0"}, false, false},
                      TLongRun{"AllTurning", {"--ticks", "3000", "--turn", "100", "--min-group", "1"}, false, true},
                      TLongRun{"Reversing", {"--ticks", "3000", "--max-speed", "-400"}, true, false},
                      TLongRun{"ReversingForAWhile",
                               {"--ticks", "3000", "--set", "600:max-speed=-400", "--set", "900:max-speed=120"},
                               true,
                               true},
                      TLongRun{"SmallField", {"--ticks", "3000", "--width", "60", "--height", "40"}, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SummaryTest, JsonOfARunWithoutTicks)
{
    experiment::TRunOptions options;
    TModelRun runner(experiment::RunSetup(options));
    experiment::TSummaryCounter counter(options.TickMs);
    runner.AddObserver(counter);
    // Without ticks the counter has seen show time alone, yet one through car already counts as
    // entered and on the road. Flow and mean speed are null because there is no time and no sample
    // to divide by, while the turning share has its one car to divide by and is 0.
    runner.Run(0);
    EXPECT_EQ(experiment::SummaryJson(counter.Summary(runner.Boxes())),
              "{\"cars_entered\":1,\"cars_entered_through\":1,\"cars_entered_turning\":0,\"cars_left\":0,"
              "\"cars_left_backwards\":0,\"cars_left_branch\":0,\"cars_left_right_edge\":0,\"cars_on_road\":1,"
              "\"cars_per_hour\":0,\"cars_per_hour_text\":\"0\",\"failed_settings_reads\":0,\"failed_ticks\":0,"
              "\"flow_per_hour\":null,\"mean_speed_kmh\":null,\"ticks\":0,\"turning_share\":0}\n");
}

TEST(SummaryTest, JsonStringsAreEscapedAndReadBack)
{
    // Quotes, backslashes and control characters are escaped, while the UTF-8 bytes of an accented
    // letter pass through unchanged.
    const struct {
        std::string Text;
        std::string Json;
    } cases[] = {
        {"18621", "\"18621\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\t\x01\x1f", "\"\\n\\t\\u0001\\u001f\""},
        {"km/h \xc3\xa9", "\"km/h \xc3\xa9\""},
    };
    for (const auto& c : cases) {
        experiment::TSummary summary;
        summary.CarsPerHourText = c.Text;
        const std::string json = experiment::SummaryJson(summary);
        // The only raw line break is the one that ends the JSON; a break inside the text appears
        // as a backslash and an n.
        EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line";
        EXPECT_NE(json.find("\"cars_per_hour_text\":" + c.Json), std::string::npos) << json;
        const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
        EXPECT_EQ(read.value("cars_per_hour_text").toString().toStdString(), c.Text);
    }
}

TEST(SummaryTest, FlowCountsEveryDeparturePerHourOfVirtualTime)
{
    // Two ticks make exactly one hour, so the flow equals the number of departures.
    SummaryFixture run(30 * 60 * 1000);  // half an hour a tick
    run.Slot(1) = Car(1, KindThrough, 500.0);
    run.Slot(2) = Car(2, KindTurning, 500.0);
    run.Slot(3) = Car(3, KindThrough, -9.0, -2.0);
    // Time has passed but nobody has left, so the flow is a real 0 and not a missing figure.
    EXPECT_DOUBLE_EQ(*run.Tick().FlowPerHour(), 0.0);
    run.Slot(1).Kind = KindFree;
    run.Slot(1).Pos = 505.0;
    run.Slot(2).Kind = KindFree;
    run.Slot(2).Pos = 505.0;
    run.Slot(3).Kind = KindFree;
    // The third car leaves backwards and still counts towards the flow: 3 departures in 1 hour
    // give 3.0.
    run.Slot(3).Pos = -11.0;
    const experiment::TSummary summary = run.Tick();
    EXPECT_EQ(summary.Left(), 3u);
    EXPECT_DOUBLE_EQ(*summary.FlowPerHour(), 3.0);

    SummaryFixture stopped(0);
    EXPECT_FALSE(stopped.Tick().FlowPerHour()) << "no virtual time passed";
}

// The text and the JSON summary agree on every figure: the text has it with
// one decimal and every digit before the point, however large; a figure that
// is not finite is none in the text where the JSON has null.
TEST(SummaryTest, HugeAndNonFiniteFiguresAgreeInTextAndJson)
{
    // The mean is the sum over the samples times 20, so 4.5 gives 90 km/h and 5e99 gives 1e101, a
    // number of 102 digits. The largest double is divided by 20 beforehand so that the conversion
    // brings it back to the top of the range without overflowing.
    const struct {
        const char* Name;
        double SpeedSum;  // pixels per tick, over SpeedSamples
        std::uint64_t SpeedSamples;
    } cases[] = {
        {"ordinary", 4.5 * 3, 3},
        {"beyond 64 digits", 5e99 * 2, 2},
        {"the largest double", std::numeric_limits<double>::max() / 20, 1},
        {"smallest above zero", std::numeric_limits<double>::denorm_min(), 1},
        {"sum overflowed", std::numeric_limits<double>::infinity(), 4},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 4},
        {"minus infinity", -std::numeric_limits<double>::infinity(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        experiment::TSummary summary;
        summary.Ticks = 10;
        summary.SpeedSum = c.SpeedSum;
        summary.SpeedSamples = c.SpeedSamples;
        const std::string text = experiment::SummaryText(summary);
        const auto start = text.find("mean speed:");
        ASSERT_NE(start, std::string::npos);
        std::string line = text.substr(start, text.find('\n', start) - start);
        // Skips the padding between the label and the figure.
        line = line.substr(line.find_first_not_of(' ', std::string("mean speed:").size()));
        const QJsonValue json = QJsonDocument::fromJson(QByteArray::fromStdString(experiment::SummaryJson(summary)))
                                    .object()
                                    .value("mean_speed_kmh");
        // Infinities and NaN have no JSON number, so both forms must report that there is no
        // figure.
        if (!std::isfinite(c.SpeedSum)) {
            EXPECT_EQ(line, "none");
            EXPECT_TRUE(json.isNull());
            continue;
        }
        ASSERT_TRUE(line.ends_with(" km/h")) << line;
        // The 5 characters cut off are the unit with its leading space.
        const std::string number = line.substr(0, line.size() - 5);
        EXPECT_EQ(number.find('e'), std::string::npos) << number;
        // A point just before the last character means exactly one decimal.
        EXPECT_EQ(number[number.size() - 2], '.') << number;
        // Near 1e101 neighbouring doubles lie much further apart than 0.05, so for large figures
        // the comparison below allows a relative difference instead.
        const double read = std::strtod(number.c_str(), nullptr);
        ASSERT_TRUE(json.isDouble());
        // One decimal: the text is the JSON's figure rounded to 0.05.
        EXPECT_LE(std::abs(read - json.toDouble()), std::max(0.05, std::abs(json.toDouble()) * 1e-15)) << number;
    }
}

}  // namespace
}  // namespace junction::sim
