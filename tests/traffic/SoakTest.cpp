// The model for a million ticks, about 14 hours of animation, while the
// settings boxes are rewritten at random moments with good and bad texts and
// with extreme values. After every tick the invariants of the car table, the
// counters and the display texts hold, a failing settings read reports
// exactly the first bad box, and a failed tick changes no car.

#include "traffic/Boxes.h"
#include "traffic/Conversions.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficError.h"
#include "traffic/TrafficState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace junction {
namespace {

constexpr std::int32_t FieldW = 500;
constexpr std::int32_t FieldH = 408;

// What reading a box's text does. Junk made up at random is left for the
// conversion to judge (the fuzz targets check the conversion itself).
enum class TReading { Stores, NotFloat, NotInteger, Overflows, Unknown };

// A text for a box, what reading it does and, when it stores, the value the
// setting takes (speeds already divided by 20).
struct TRewrite {
    TBox Box;
    std::string Text;
    TReading Reading;
    double Value = 0.0;
};

// Texts typed by hand: the defaults, extremes that convert, and refused ones.
const std::vector<TRewrite>& HandTexts()
{
    using enum TReading;
    static const std::vector<TRewrite> texts = {
        // "Min Speed"
        {TBox::Edit3, "10", Stores, 0.5},
        {TBox::Edit3, "0", Stores, 0.0},
        {TBox::Edit3, "-60", Stores, -3.0},
        {TBox::Edit3, "400", Stores, 20.0},
        {TBox::Edit3, "  2.5e1  ", Stores, 1.25},
        {TBox::Edit3, "1e308", Stores, 5e306},
        {TBox::Edit3, "-3e309", Stores, -1.5e308},
        {TBox::Edit3, "", NotFloat},
        {TBox::Edit3, "abc", NotFloat},
        {TBox::Edit3, "1,5", NotFloat},
        {TBox::Edit3, "1e400", Overflows},
        // "Max Speed"
        {TBox::Edit4, "100", Stores, 5.0},
        {TBox::Edit4, "160", Stores, 8.0},
        {TBox::Edit4, "-100", Stores, -5.0},
        {TBox::Edit4, "-20", Stores, -1.0},
        {TBox::Edit4, "0", Stores, 0.0},
        {TBox::Edit4, "5000", Stores, 250.0},
        {TBox::Edit4, "1e-300", Stores, 1e-300 / 20.0},
        {TBox::Edit4, "3e309", Stores, 1.5e308},
        {TBox::Edit4, "-1e308", Stores, -5e306},
        {TBox::Edit4, "1e310", Overflows},
        {TBox::Edit4, "+-5", NotFloat},
        {TBox::Edit4, "0x10", NotFloat},
        // "turn > (0-100%)"
        {TBox::Edit5, "15", Stores, 15.0},
        {TBox::Edit5, "0", Stores, 0.0},
        {TBox::Edit5, "100", Stores, 100.0},
        {TBox::Edit5, "-20", Stores, -20.0},
        {TBox::Edit5, "1e308", Stores, 1e308},
        {TBox::Edit5, "3e309", Overflows},
        {TBox::Edit5, "5%", NotFloat},
        {TBox::Edit5, "1 5", NotFloat},
        // "min interval"
        {TBox::Edit7, "14", Stores, 14},
        {TBox::Edit7, "0", Stores, 0},
        {TBox::Edit7, "3", Stores, 3},
        {TBox::Edit7, "-100", Stores, -100},
        {TBox::Edit7, "-2147483648", Stores, -2147483648.0},
        {TBox::Edit7, "2147483647", Stores, 2147483647.0},
        {TBox::Edit7, "$7FFFFFFF", Stores, 2147483647.0},
        {TBox::Edit7, "0x20", Stores, 32},
        {TBox::Edit7, "1.5", NotInteger},
        {TBox::Edit7, " 14 ", NotInteger},
        {TBox::Edit7, "2147483648", NotInteger},
        // "min group"
        {TBox::Edit8, "3", Stores, 3},
        {TBox::Edit8, "0", Stores, 0},
        {TBox::Edit8, "1", Stores, 1},
        {TBox::Edit8, "-1", Stores, -1},
        {TBox::Edit8, "-2147483648", Stores, -2147483648.0},
        {TBox::Edit8, "2147483647", Stores, 2147483647.0},
        {TBox::Edit8, "1000000", Stores, 1000000},
        {TBox::Edit8, "$80000000", NotInteger},
        {TBox::Edit8, "x", NotInteger},
        {TBox::Edit8, "", NotInteger},
    };
    return texts;
}

constexpr std::array<TBox, 5> ReadBoxes = {TBox::Edit3, TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8};

bool IsSpeedBox(TBox box) { return box == TBox::Edit3 || box == TBox::Edit4 || box == TBox::Edit5; }

// A text made up on the spot: a number of any size for its box, or a few
// characters of junk.
TRewrite MadeUpText(std::mt19937& random, TBox box)
{
    std::uniform_int_distribution<int> shape(0, 9);
    if (shape(random) == 0) {
        static constexpr std::string_view Junk = "0123456789+-eE.,$x ";
        std::string text(std::uniform_int_distribution<std::size_t>(1, 6)(random), ' ');
        for (char& c : text)
            c = Junk[std::uniform_int_distribution<std::size_t>(0, Junk.size() - 1)(random)];
        return {box, text, TReading::Unknown};
    }
    if (IsSpeedBox(box)) {
        // A decimal of the size of ordinary speeds or of any magnitude within
        // the range of a double.
        const double mantissa = std::uniform_real_distribution<double>(-10.0, 10.0)(random);
        const int exponent = shape(random) < 5 ? std::uniform_int_distribution<int>(-1, 3)(random)
                                               : std::uniform_int_distribution<int>(-320, 306)(random);
        char text[48];
        std::snprintf(text, sizeof text, "%.16fe%d", mantissa, exponent);
        const double typed = std::strtod(text, nullptr);
        return {box, text, TReading::Stores, box == TBox::Edit5 ? typed : typed / 20.0};
    }
    const auto value = static_cast<std::int32_t>(random());
    return {box, std::to_string(value), TReading::Stores, static_cast<double>(value)};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0" or an optional '-' and digits without a leading zero, in 32-bit range.
bool IsDecimalInteger(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && (digits == "0" ? text == "0" : digits[0] != '0');
}

// "-?D{1,3} km/h" without a leading zero or "-0", or "-?D(.D D?)?E<exp> km/h"
// with the mantissa's trailing zeros dropped and an exponent of at least 3.
bool IsSpeedText(std::string_view text)
{
    constexpr std::string_view Suffix = " km/h";
    if (!text.ends_with(Suffix))
        return false;
    text.remove_suffix(Suffix.size());
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos) {
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), IsDigit))
            return false;
        return text == "0" ? !negative : text[0] != '0';
    }
    const std::string_view mantissa = text.substr(0, e);
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.empty() || exponent[0] == '0' || !std::all_of(exponent.begin(), exponent.end(), IsDigit))
        return false;
    if (exponent.size() == 1 && exponent[0] < '3')
        return false;
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
        return false;
    if (mantissa.size() == 1)
        return true;
    if (mantissa.size() < 3 || mantissa.size() > 4 || mantissa[1] != '.')
        return false;
    const std::string_view decimals = mantissa.substr(2);
    return std::all_of(decimals.begin(), decimals.end(), IsDigit) && decimals.back() != '0';
}

// The message of a refused read of a box whose text is text.
std::string RefusalMessage(TReading reading, const std::string& text)
{
    switch (reading) {
    case TReading::NotFloat: return "'" + text + "' is not a valid floating point value";
    case TReading::NotInteger: return "'" + text + "' is not a valid integer value";
    case TReading::Overflows: return OverflowMessage;
    case TReading::Stores:
    case TReading::Unknown: break;
    }
    return {};
}

std::string Shown(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

bool SameCars(const TTrafficState& a, const TTrafficState& b)
{
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& x = a.Cars[i];
        const TCar& y = b.Cars[i];
        if (x.X != y.X || x.Y != y.Y || x.Leader != y.Leader || x.Kind != y.Kind || x.Number != y.Number
            || std::memcmp(&x.Speed, &y.Speed, sizeof x.Speed) != 0 || std::memcmp(&x.Pos, &y.Pos, sizeof x.Pos) != 0)
            return false;
    }
    return a.CarCount == b.CarCount;
}

// The invariants after a tick, whatever the settings; before is the state
// before the tick. Returns the first broken one.
std::optional<std::string> BrokenInvariant(const TTrafficState& state, const TTrafficState& before,
                                           const TBoxTexts& boxes)
{
    const std::int32_t entries = state.CarCount - before.CarCount;
    if (entries != 0 && entries != 1)
        return "more than one car entered in a tick";

    std::array<std::int32_t, CarSlots> numbers{};
    int used = 0;
    int renumbered = 0;
    for (int i = 1; i <= CarSlots; ++i) {
        const TCar& car = state.Cars[i];
        if (car.Kind < KindFree || car.Kind > KindTurning)
            return "slot " + std::to_string(i) + " has Kind " + std::to_string(car.Kind);
        if (car.Number != before.Cars[i].Number) {
            ++renumbered;
            if (car.Number != state.CarCount || entries != 1)
                return "slot " + std::to_string(i) + " took number " + std::to_string(car.Number) + " with CarCount "
                       + std::to_string(state.CarCount);
        }
        if (car.Number > 0)
            numbers[used++] = car.Number;
        if (car.Number > state.CarCount)
            return "slot " + std::to_string(i) + " has a number beyond CarCount";
        if (car.Kind == KindFree)
            continue;
        if (!std::isfinite(car.Pos) || !std::isfinite(car.Speed))
            return "slot " + std::to_string(i) + " has a Pos or Speed that is not finite";
        if (car.Pos < -10.0 || car.Pos > FieldW)
            return "slot " + std::to_string(i) + " is on the road at Pos " + Shown(car.Pos);
        if (car.X < -10 || car.X > FieldW)
            return "slot " + std::to_string(i) + " is drawn at x " + std::to_string(car.X);
        const std::int32_t lowestBranchY = state.RoadY + RoundToInt32((FieldW - state.JunctionX) / 1.25);
        if (car.Kind == KindThrough ? car.Y != state.RoadY : car.Y < state.RoadY || car.Y > lowestBranchY)
            return "slot " + std::to_string(i) + " is drawn at y " + std::to_string(car.Y);
        if (car.Leader != -1 && (car.Leader < 1 || car.Leader > CarSlots))
            return "slot " + std::to_string(i) + " follows slot " + std::to_string(car.Leader);
        if (car.Number < 1)
            return "occupied slot " + std::to_string(i) + " has number " + std::to_string(car.Number);
    }
    if (renumbered != entries)
        return "an entry without a new number";
    std::sort(numbers.begin(), numbers.begin() + used);
    if (std::adjacent_find(numbers.begin(), numbers.begin() + used) != numbers.begin() + used)
        return "two slots hold the same number";

    if (!std::isfinite(state.MinSpeed) || !std::isfinite(state.MaxSpeed) || !std::isfinite(state.TurnPercent))
        return "a setting is not finite";

    const std::string& carNumber = boxes[TBox::Edit1];
    if (!IsDecimalInteger(carNumber) || (state.CarCount > 1 && carNumber != std::to_string(state.CarCount)))
        return "'car number' reads '" + carNumber + "' with CarCount " + std::to_string(state.CarCount);
    if (!IsSpeedText(boxes[TBox::Edit2]) && boxes[TBox::Edit2] != DefaultText(TBox::Edit2))
        return "'red car speed' reads '" + boxes[TBox::Edit2] + "'";
    const std::string& flow = boxes[TBox::Edit9];
    if (!IsDecimalInteger(flow) || flow.starts_with('-'))
        return "'car per hour' reads '" + flow + "'";
    return std::nullopt;
}

TEST(Soak, MillionTicksWithSettingsRewrittenAtRandom)
{
    constexpr int Ticks = 1'000'000;
    TTrafficState state;
    TBoxTexts boxes;
    // The millisecond count wraps in the middle of the run.
    TManualClock clock(0xffffffffu - 50u * (Ticks / 2));
    SetUpTraffic(state, FieldW, FieldH, clock);

    // What reading each box does with its current text, and the value stored.
    std::array<TRewrite, 5> current;
    for (std::size_t b = 0; b < ReadBoxes.size(); ++b) {
        const TBox box = ReadBoxes[b];
        current[b] = *std::find_if(HandTexts().begin(), HandTexts().end(), [box](const TRewrite& rewrite) {
            return rewrite.Box == box && rewrite.Text == DefaultText(box);
        });
    }

    // Settings can stop the traffic for good: a car that creeps or stands in
    // the entry zone (a "Max Speed" of 0 or very close to it) and is never
    // sped up (a "min interval" that is not below its distance to an earlier
    // slot) keeps the entry closed, and once the red car has left, slot 1
    // stays free and no setting is read again. The run then starts the
    // program afresh with the boxes as they are, as a user would.
    constexpr int StandstillTicks = 2000;
    int slotOneFreeFor = 0;
    int restarts = 0;

    std::vector<TRewrite> goodTexts;
    std::vector<TRewrite> badTexts;
    for (const TRewrite& rewrite : HandTexts())
        (rewrite.Reading == TReading::Stores ? goodTexts : badTexts).push_back(rewrite);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> percent(0, 99);
    int failedReads = 0;
    int reads = 0;
    int entries = 0;
    int negativeEntries = 0;
    int turningEntries = 0;
    for (int tick = 1; tick <= Ticks; ++tick) {
        if (slotOneFreeFor == StandstillTicks) {
            state = TTrafficState{};
            SetUpTraffic(state, FieldW, FieldH, clock);
            slotOneFreeFor = 0;
            ++restarts;
        }
        if (percent(random) < 3) {
            // Mostly texts that convert, so that most reads succeed and the
            // extreme values take effect.
            const int choice = percent(random);
            const std::vector<TRewrite>& table = choice < 70 ? goodTexts : badTexts;
            const TRewrite rewrite =
                choice < 85 ? table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(random)]
                            : MadeUpText(random, ReadBoxes[std::uniform_int_distribution<std::size_t>(0, 4)(random)]);
            boxes.SetText(rewrite.Box, rewrite.Text);
            const auto slot = static_cast<std::size_t>(std::find(ReadBoxes.begin(), ReadBoxes.end(), rewrite.Box)
                                                       - ReadBoxes.begin());
            current[slot] = rewrite;
        }
        clock.Now += 50u;

        const TTrafficState before = state;
        const bool readsSettings =
            before.Cars[1].Kind > KindFree && static_cast<std::uint16_t>(before.ReadTick + 1u) % 5 == 0;
        std::optional<std::string> failure;
        try {
            Simulate(state, boxes, clock);
        } catch (const ETrafficError& error) {
            failure = error.what();
        }
        reads += readsSettings;

        // Only a read fails, and then with the message of its first bad box.
        // From a box with junk on, the outcome is not predicted.
        std::optional<std::string> expected;
        bool predictable = true;
        if (readsSettings) {
            for (const TRewrite& box : current) {
                if (box.Reading == TReading::Unknown) {
                    predictable = false;
                    break;
                }
                if (box.Reading != TReading::Stores) {
                    expected = RefusalMessage(box.Reading, box.Text);
                    break;
                }
            }
        }
        if (failure) {
            ++failedReads;
            ASSERT_TRUE(readsSettings) << "tick " << tick << ": '" << *failure << "' outside a settings read";
            if (predictable) {
                ASSERT_EQ(failure, expected) << "tick " << tick;
            }
            ASSERT_EQ(ErrorBoxText(*failure), *failure + ".") << "tick " << tick;
            ASSERT_TRUE(SameCars(state, before)) << "tick " << tick << ": a failed tick moved the cars";
        } else if (predictable) {
            ASSERT_EQ(failure, expected) << "tick " << tick;
        }
        if (readsSettings && predictable) {
            // The settings before the first bad box take their new values;
            // that box and the ones after it keep the old ones.
            const std::array<double, 5> now = {state.MinSpeed, state.MaxSpeed, state.TurnPercent,
                                               static_cast<double>(state.MinInterval),
                                               static_cast<double>(state.MinGroup)};
            const std::array<double, 5> old = {before.MinSpeed, before.MaxSpeed, before.TurnPercent,
                                               static_cast<double>(before.MinInterval),
                                               static_cast<double>(before.MinGroup)};
            bool stored = true;
            for (std::size_t b = 0; b < current.size(); ++b) {
                stored = stored && current[b].Reading == TReading::Stores;
                ASSERT_EQ(now[b], stored ? current[b].Value : old[b])
                    << "tick " << tick << ", box " << b << " '" << current[b].Text << "'";
            }
        }

        if (const auto broken = BrokenInvariant(state, before, boxes))
            FAIL() << "tick " << tick << ": " << *broken;

        slotOneFreeFor = state.Cars[1].Kind == KindFree ? slotOneFreeFor + 1 : 0;

        if (state.CarCount != before.CarCount) {
            ++entries;
            for (int i = 1; i <= CarSlots; ++i) {
                if (state.Cars[i].Number == state.CarCount) {
                    negativeEntries += state.Cars[i].Speed < 0.0;
                    turningEntries += state.Cars[i].Kind == KindTurning;
                }
            }
        }
    }
    // The run went through the situations it is meant to: many reads, good
    // and bad, and cars of both kinds, some driving backwards.
    EXPECT_GT(reads - failedReads, 10000);
    EXPECT_GT(failedReads, 10000);
    EXPECT_GT(entries, 100000);
    EXPECT_GT(turningEntries, 10000);
    EXPECT_GT(negativeEntries, 1000);
    std::printf("%d ticks: %d settings reads, %d of them failed; %d cars entered, %d turning, %d backwards; "
                "%d restarts after a standstill\n",
                Ticks, reads, failedReads, entries, turningEntries, negativeEntries, restarts);
}

}  // namespace
}  // namespace junction
