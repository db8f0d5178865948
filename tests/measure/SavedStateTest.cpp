// Saved states of the measurements: a detector's log and the fundamental
// diagram's points, read back to what goes on as the original does.

#include "measure/FundamentalPoints.h"
#include "measure/Passages.h"
#include "run/StateBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace junction::measure {
namespace {

// A passage of tick: every fifth tick a car, every fourth of them of no
// known speed.
std::optional<TPassage> PassageOf(std::uint64_t tick)
{
    if (tick % 5 != 0)
        return std::nullopt;
    // NaN stands for a speed that is not known. The other speeds, such as 1/15 at tick 15, mostly
    // have no exact binary form, so a state that rounded them would show.
    const double speed = tick % 20 == 0 ? std::numeric_limits<double>::quiet_NaN() : 1.0 / static_cast<double>(tick);
    // Tick 15 gives car 3, turning because 15 is odd; tick 10 gives car 2, going through.
    return TPassage{tick, static_cast<std::int32_t>(tick / 5), tick % 2 == 0 ? KindThrough : KindTurning, speed};
}

// Both ends are included, so a later call has to start at the tick after the last one fed, or a
// passage would be added twice.
void Feed(TDetectorLog& log, std::uint64_t from, std::uint64_t to)
{
    for (std::uint64_t tick = from; tick <= to; ++tick)
        if (const auto passage = PassageOf(tick))
            log.Add(*passage);
}

// What the log shows after each tick from..to, as text of the exact bits.
std::string Shown(const TDetectorLog& log, std::uint64_t from, std::uint64_t to)
{
    // Bits are compared because NaN never equals itself and std::to_string of a double keeps just
    // six decimals. An absent value becomes "-", distinct from a NaN that is present.
    const auto bits = [](std::optional<double> value) {
        return value ? std::to_string(SameBits<std::uint64_t>(*value)) : std::string("-");
    };
    std::string shown;
    for (std::uint64_t tick = from; tick <= to; ++tick) {
        const TDetectorFigures figures = log.FiguresAt(tick);
        shown += std::to_string(figures.Passed) + " " + std::to_string(figures.RecentPassed) + " "
                 + bits(figures.SpanSeconds) + " " + bits(figures.FlowPerHour) + " " + bits(figures.MeanSpeedKmh) + " "
                 + bits(figures.MeanHeadwaySeconds) + " " + bits(log.FlowAt(tick)) + "\n";
    }
    shown += std::to_string(log.Passed()) + " " + bits(log.MeanSpeedKmh());
    log.ForEach([&](const TPassage& passage) { shown += " " + std::to_string(passage.Tick); });
    return shown;
}

const TDetectorPlace Place{TRoad::Main, 120.5};

TEST(DetectorLogState, ARestoredLogGoesOnAsTheOriginal)
{
    // A ring of 300 passages, that has gone round more than once by tick
    // 2000, so that the figures at tick 2000 need what went before.
    TDetectorLog log(Place, 7, 300);
    // Ticks 10, 15, ... 2000 make 399 passages for 300 places.
    Feed(log, 8, 2000);
    TDetectorLog restored(Place, 7, 300);
    restored.RestoreState(log.SaveState());
    EXPECT_EQ(restored.SaveState(), log.SaveState());
    EXPECT_EQ(Shown(restored, 1500, 2000), Shown(log, 1500, 2000));
    // Another 400 passages, more than the ring holds, so the restored log must also carry on
    // writing at the right place.
    Feed(log, 2001, 4000);
    Feed(restored, 2001, 4000);
    EXPECT_EQ(Shown(restored, 2000, 4000), Shown(log, 2000, 4000));
    log.DropAfter(3500);
    restored.DropAfter(3500);
    EXPECT_EQ(Shown(restored, 3000, 3500), Shown(log, 3000, 3500));
}

TEST(DetectorLogState, BytesOfAnotherLogOrCutShortAreRefusedAndChangeNothing)
{
    TDetectorLog log(Place, 7, 300);
    Feed(log, 8, 500);
    const std::string saved = log.SaveState();
    TDetectorLog other(Place, 7, 300);
    Feed(other, 8, 100);
    const std::string before = other.SaveState();
    // Each proper prefix is tried, the empty one included. Comparing the whole saved state after
    // each refusal catches a restore that had already changed some fields before it threw.
    for (std::size_t size = 0; size < saved.size(); ++size) {
        EXPECT_THROW(other.RestoreState(std::string_view(saved).substr(0, size)), EStateError) << size;
        ASSERT_EQ(other.SaveState(), before);
    }
    EXPECT_THROW(other.RestoreState(saved + "x"), EStateError);
    const struct {
        const char* What;
        TDetectorLog Log;
    } strangers[] = {
        {"another place", TDetectorLog({TRoad::Branch, 120.5}, 7, 300)},
        {"placed at another tick", TDetectorLog(Place, 8, 300)},
        {"another capacity", TDetectorLog(Place, 7, 299)},
    };
    // Each stranger differs from the saved log in one property alone, so each check has to work
    // without the others. The message is compared too, which EXPECT_THROW would not do.
    for (const auto& stranger : strangers) {
        TDetectorLog copy = stranger.Log;
        try {
            copy.RestoreState(saved);
            ADD_FAILURE() << stranger.What << " took the bytes";
        } catch (const EStateError& error) {
            EXPECT_STREQ(error.what(), "the saved detector log is that of another detector") << stranger.What;
        }
    }
    TFundamentalPoints points;
    EXPECT_THROW(points.RestoreState(saved), EStateError);
}

TEST(FundamentalPointsState, ARestoredDiagramGoesOnAsTheOriginal)
{
    // The two remainders repeat together every 77 ticks, which does not divide a window of 200, so
    // the windows get different sums. Multiples of 0.1 make those sums inexact, so a partial sum
    // must be restored to the bit.
    const auto feed = [](TFundamentalPoints& points, std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t tick = from; tick <= to; ++tick) {
            TRoadFigures figures;
            figures.SectionCars = static_cast<std::int32_t>(tick % 7);
            figures.SectionDistance = 0.1 * static_cast<double>(tick % 11);
            points.AddTick(tick, figures, 250);
        }
    };
    TFundamentalPoints points;
    feed(points, 1, 730);  // within the fourth window
    TFundamentalPoints restored;
    restored.RestoreState(points.SaveState());
    feed(points, 731, 1000);
    feed(restored, 731, 1000);
    // Windows end at 200, 400, 600, 800 and 1000. The one ending at 800 joins 130 ticks from
    // before the save with 70 from after it.
    ASSERT_EQ(points.Points().size(), 5u);
    EXPECT_EQ(restored.SaveState(), points.SaveState());
}

}  // namespace
}  // namespace junction::measure
