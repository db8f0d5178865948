/*
 * Checks that a model run gives the same results whichever way it is driven: by one call, tick by
 * tick, as a copy, after a seek back, or with a text typed by a hook instead of planned. The tests
 * share one setup with texts that change during the run, and most of them compare whole traffic
 * states at each tick. Tests that step with Tick call ShowTime first, while Run is called on its
 * own. Seeking needs a setup with history, and a tick made after a seek replaces the kept ticks
 * that followed.
 */
#include "run/ModelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace junction {
namespace {

// The starting clock is 296 short of 2^32, so it wraps early in the run. "oops" stands in its box
// from tick 260 until "9" replaces it at 300, which gives a stretch of failing reads with good
// ones on both sides.
TModelRunSetup VariedSetup(std::size_t history = 0)
{
    TModelRunSetup setup;
    setup.Boxes.SetText(TBox::Edit5, "40");
    setup.Boxes.SetText(TBox::Edit8, "2");
    setup.Texts = {
        {200, TBox::Edit4, "80"}, {260, TBox::Edit7, "oops"}, {300, TBox::Edit7, "9"}, {700, TBox::Edit3, "20"}};
    setup.Seed = 424242;
    setup.ClockStart = 4294967000u;  // wraps within the run
    setup.HistoryTicks = history;
    return setup;
}

// Counts what the observer is told and keeps the views' ticks.
class TCounter final : public TTickObserver {
public:
    void ShowTime(const TTickView&) override { ++Shows; }
    void BeforeTick(const TTrafficState&) override { ++Befores; }
    void AfterTick(const TTickView& view) override
    {
        Ticks.push_back(view.Tick);
        Failures += view.Failed;
        // Only a failed tick writes LastError, so the text outlasts the good ticks that follow and
        // can still be checked after the run has recovered.
        if (view.Failed)
            LastError = std::string(view.Error);
    }
    void Finish(const TTickView& view) override { FinishedAt = view.Tick; }

    int Shows = 0;
    int Befores = 0;
    int Failures = 0;
    std::string LastError;
    std::uint64_t FinishedAt = 0;
    std::vector<std::uint64_t> Ticks;
};

// A failed ASSERT returns from this helper only, so the caller's loop goes on to the next tick.
// The tick argument only labels the messages.
void ExpectSame(const TModelRun& a, const TModelRun& b, std::uint64_t tick)
{
    ASSERT_EQ(a.CurrentTick(), b.CurrentTick());
    ASSERT_EQ(a.State(), b.State()) << "tick " << tick;
    for (TBox box : {TBox::Edit1, TBox::Edit2, TBox::Edit3, TBox::Edit4, TBox::Edit7, TBox::Edit9})
        ASSERT_EQ(a.Boxes()[box], b.Boxes()[box]) << "tick " << tick;
    ASSERT_EQ(a.Failed(), b.Failed()) << "tick " << tick;
    ASSERT_EQ(a.Error(), b.Error()) << "tick " << tick;
}

TEST(ModelRunTest, ObserversSeeShowTimeEveryTickAndTheFinish)
{
    TModelRun run(VariedSetup());
    TCounter counter;
    run.AddObserver(counter);
    run.Run(400);
    run.Finish();
    // Run shows the time itself, once, before its first tick.
    EXPECT_EQ(counter.Shows, 1);
    EXPECT_EQ(counter.Befores, 400);
    ASSERT_EQ(counter.Ticks.size(), 400u);
    EXPECT_EQ(counter.Ticks.front(), 1u);
    EXPECT_EQ(counter.Ticks.back(), 400u);
    EXPECT_EQ(counter.FinishedAt, 400u);
    EXPECT_GT(counter.Failures, 0) << "\"oops\" fails the reads from tick 260 to 300";
    EXPECT_EQ(counter.LastError, "'oops' is not a valid integer value.");
    EXPECT_FALSE(run.Failed());
    EXPECT_EQ(run.Boxes()[TBox::Edit4], "80");
}

TEST(ModelRunTest, ACopyHasTheSameFutureAndItsOwnPresent)
{
    TModelRun run(VariedSetup(50));
    TCounter counter;
    run.AddObserver(counter);
    run.ShowTime();
    for (int t = 0; t < 250; ++t)
        run.Tick();
    // Copied at tick 250, before the texts of 260, 300 and 700 are due, so the twin must carry the
    // pending texts as well as the present state.
    TModelRun twin = run;
    for (std::uint64_t t = 251; t <= 900; ++t) {
        run.Tick();
        twin.Tick();
        ExpectSame(run, twin, t);
    }
    // 250 ticks before the copy and 650 after it make 900; a twin that also reported here would
    // bring the count to 1550.
    EXPECT_EQ(counter.Ticks.size(), 900u) << "the twin's ticks are not the original's observers'";
    EXPECT_EQ(twin.History().LastTick(), 900u);
    EXPECT_EQ(twin.SimCommandArguments(), run.SimCommandArguments());

    // Typed into the twin only, a text changes the twin's traffic only.
    twin.Type(TBox::Edit4, "40");
    const TTrafficState before = run.State();
    for (int t = 0; t < 200; ++t) {
        run.Tick();
        twin.Tick();
    }
    EXPECT_NE(run.State(), twin.State());
    EXPECT_EQ(run.Boxes()[TBox::Edit4], "80");
    // Shows that the original moved on too, so the difference above is not that of a run standing
    // still.
    EXPECT_NE(run.State(), before);
}

TEST(ModelRunTest, SeekShowsAKeptTickAndTickingOnFromItBranches)
{
    TModelRun run(VariedSetup(120));
    run.ShowTime();
    // The state at tick 0 goes in first, so that states[t] is the state after tick t.
    std::vector<TTrafficState> states{run.State()};
    for (int t = 0; t < 400; ++t) {
        run.Tick();
        states.push_back(run.State());
    }
    // 120 kept ticks ending at 400 begin at 281, so 280 is the nearest tick already dropped.
    EXPECT_FALSE(run.Seek(400 - 120)) << "older than the history";
    EXPECT_FALSE(run.Seek(401));
    ASSERT_TRUE(run.Seek(350));
    EXPECT_EQ(run.CurrentTick(), 350u);
    EXPECT_EQ(run.State(), states[350]);
    EXPECT_EQ(run.Boxes()[TBox::Edit9], std::string(run.History().At(350).Display(TDisplay::CarsPerHour).View()));

    // With the same texts the run goes on as it went: the clock continues
    // from the kept tick's reading.
    for (std::uint64_t t = 351; t <= 400; ++t) {
        run.Tick();
        ASSERT_EQ(run.State(), states[t]) << "tick " << t;
    }
    // A branch: back to 300, another text, and the ticks after 300 are another run's.
    ASSERT_TRUE(run.Seek(300));
    run.Type(TBox::Edit5, "90");
    run.Tick();
    EXPECT_EQ(run.History().LastTick(), 301u) << "the kept ticks after 300 are forgotten";
    for (int t = 0; t < 99; ++t)
        run.Tick();
    EXPECT_NE(run.State(), states[400]);
    EXPECT_TRUE(run.History().Holds(300) && run.History().At(300).State == states[300]);
}

TEST(ModelRunTest, ASeekShowsTheKeptTicksErrorAndABranchForgetsIt)
{
    // "oops" in "min interval" from tick 260 to 299: the settings reads fail.
    TModelRun run(VariedSetup(120));
    run.ShowTime();
    std::vector<std::string> errors{""};
    for (int t = 0; t < 320; ++t) {
        run.Tick();
        errors.push_back(run.Error());
    }
    // The failing tick is searched for, not taken to be 260, because a typed text takes effect
    // only when a read next sees it. Index and tick agree, as entry 0 stands for tick 0.
    const auto failed = std::find_if(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); });
    ASSERT_NE(failed, errors.end());
    const auto first = static_cast<std::uint64_t>(failed - errors.begin());
    // The order goes back to 250 and then forward to 310, so a seek alone must leave the later
    // records in place.
    for (const std::uint64_t tick : {first, first + 1, std::uint64_t{250}, std::uint64_t{310}, first}) {
        ASSERT_TRUE(run.Seek(tick));
        EXPECT_EQ(run.Failed(), !errors[tick].empty()) << "tick " << tick;
        EXPECT_EQ(run.Error(), errors[tick]) << "tick " << tick;
    }
    // A branch from before the failures, with a text that converts: the
    // ticks after it are its own, and so are their outcomes.
    ASSERT_TRUE(run.Seek(first - 1));
    run.Type(TBox::Edit7, "9");
    for (std::uint64_t t = first; t <= first + 5; ++t)
        run.Tick();
    // The record kept for this tick must now be the branch's; the earlier one would bring back the
    // "oops" error.
    ASSERT_TRUE(run.Seek(first));
    EXPECT_FALSE(run.Failed());
    EXPECT_EQ(run.Error(), "");
}

// What an intervention does at a tick: here a text typed through the scene,
// which must equal the same text planned for that tick.
class TTypeAt final : public TTickHooks {
public:
    void TextsTyped(std::uint64_t tick, const TTickScene& scene) override
    {
        if (tick == 50)
            scene.Boxes.SetText(TBox::Edit5, "90");
    }
};

TEST(ModelRunTest, HooksChangeTheRunAfterTheTextsAndBeforeTheStep)
{
    TModelRunSetup planned = VariedSetup();
    // Appended behind the text for tick 700, so the planned texts are not in tick order here.
    planned.Texts.push_back({50, TBox::Edit5, "90"});
    TModelRun a(planned);
    TModelRun b(VariedSetup());
    TTypeAt typing;
    b.AddHooks(typing);
    a.ShowTime();
    b.ShowTime();
    for (std::uint64_t t = 1; t <= 800; ++t) {
        a.Tick();
        b.Tick();
        ExpectSame(a, b, t);
    }
    EXPECT_EQ(b.Timeline().Changes(), a.Timeline().Changes()) << "its reads are recorded as the planned text's";
    // Without the "90" the run must end differently, or the equality above would prove nothing.
    TModelRun plain(VariedSetup());
    plain.Run(800);
    EXPECT_NE(plain.State(), b.State());
}

TEST(ModelRunTest, ArgumentsReplayTheRunsReads)
{
    TModelRun run(VariedSetup());
    run.Run(320);
    const std::vector<std::string> args = run.SimCommandArguments();
    const auto has = [&args](const std::string& a, const std::string& b) {
        // Comparing i + 1 with the size also holds for an empty list, where size() - 1 would wrap
        // round.
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == a && args[i + 1] == b)
                return true;
        return false;
    };
    EXPECT_TRUE(has("--ticks", "320"));
    EXPECT_TRUE(has("--seed", "424242"));
    EXPECT_TRUE(has("--clock-start", "4294967000"));
    EXPECT_TRUE(has("--turn", "40"));
    EXPECT_TRUE(has("--min-group", "2"));
    // The typed texts as the reads saw them: at a read's tick, not at the typing's.
    std::size_t sets = 0;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--set") {
            ++sets;
            EXPECT_EQ(args[i + 1].find(":min-speed="), std::string::npos) << "tick 700 is not reached";
        }
    // The texts of ticks 200, 260 and 300 have been read by tick 320; the starting texts "40" and
    // "2" appear as options of their own and do not count here.
    EXPECT_EQ(sets, 3u);
}

}  // namespace
}  // namespace junction
