/*
 * Checks that a settings text means the same in two places: CheckSetting, which judges a single
 * text, and the traffic model, which reads its boxes during a tick. ModelRead runs a new model up
 * to its first read and packs the stored value or the error message into the same result type that
 * CheckSetting returns. The table test compares both results for the same box, text and separator.
 * The other test pins the scale of the speeds and the refusal of a box that holds no setting.
 */
#include "traffic/Boxes.h"
#include "traffic/Settings.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficError.h"
#include "traffic/TrafficState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <variant>

namespace junction {
namespace {

struct TSettingCase {
    TBox Box;
    std::string Text;
    std::string Separator;
};

// What the model's own settings read makes of a text: runs the traffic from
// show time with the text in its box until the first read.
TSettingCheck ModelRead(const TSettingCase& c)
{
    TTrafficState state{};
    TBoxTexts boxes;
    boxes.Separator = c.Separator;
    boxes.SetText(c.Box, c.Text);
    TManualClock clock(1000);
    SetUpTraffic(state, 500, 408, clock);
    for (unsigned tick = 1; tick < ReadEvery; ++tick) {
        clock.Now += 50;
        Simulate(state, boxes, clock);
        // A read rewrites this box, even when a setting is then refused, so the default text still
        // standing shows that no read has come yet.
        EXPECT_EQ(boxes[TBox::Edit2], DefaultText(TBox::Edit2)) << "a read before tick ReadEvery";
    }
    clock.Now += 50;
    try {
        Simulate(state, boxes, clock);
    } catch (const ETrafficError& error) {
        return {std::nullopt, error.Message()};
    }
    EXPECT_NE(boxes[TBox::Edit2], DefaultText(TBox::Edit2)) << "no read at tick ReadEvery";
    switch (c.Box) {
    case TBox::Edit3: return {state.MinSpeed, {}};
    case TBox::Edit4: return {state.MaxSpeed, {}};
    case TBox::Edit5: return {state.TurnPercent, {}};
    case TBox::Edit7: return {state.MinInterval, {}};
    default: return {state.MinGroup, {}};
    }
}

// Doubles compare bit for bit, so that -0 and 0 differ.
bool SameValue(const TSettingValue& a, const TSettingValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return std::get<std::int32_t>(a) == std::get<std::int32_t>(b);
}

TEST(SettingsTest, CheckSettingAgreesWithTheModelsSettingsRead)
{
    // The last text is built with an explicit length of 3, which keeps the NUL and the x. Made
    // from the bare literal, the string would end after the 3 and be a valid integer.
    const TSettingCase cases[] = {
        {TBox::Edit3, "10", "."},
        {TBox::Edit3, "-5", "."},
        {TBox::Edit3, "-0", "."},
        {TBox::Edit3, " +1.5e1 ", "."},
        {TBox::Edit3, "1,5", "."},
        {TBox::Edit3, "1,5", ","},
        {TBox::Edit3, "1e400", "."},
        {TBox::Edit4, "1.7e308", "."},
        {TBox::Edit4, "abc", "."},
        {TBox::Edit5, "1.7e309", "."},
        {TBox::Edit5, "", "."},
        {TBox::Edit5, "0.1", "."},
        {TBox::Edit7, "$1F", "."},
        {TBox::Edit7, "3 ", "."},
        {TBox::Edit7, "1.5", "."},
        {TBox::Edit8, "2147483648", "."},
        {TBox::Edit8, "-2147483648", "."},
        {TBox::Edit8, std::string("3\0x", 3), "."},
    };
    for (const TSettingCase& c : cases) {
        const TSettingCheck check = CheckSetting(c.Box, c.Text, c.Separator);
        const TSettingCheck read = ModelRead(c);
        // This has to be an ASSERT: the comparison below dereferences both optionals and relies on
        // their agreeing about holding a value.
        ASSERT_EQ(check.Value.has_value(), read.Value.has_value()) << "'" << c.Text << "': " << read.Message;
        if (read.Value)
            EXPECT_TRUE(SameValue(*check.Value, *read.Value)) << "'" << c.Text << "'";
        else
            EXPECT_EQ(check.Message, read.Message);
    }
}

TEST(SettingsTest, SpeedsAreDividedByTheKmhFactor)
{
    const TSettingCheck check = CheckSetting(TBox::Edit4, "100", ".");
    ASSERT_TRUE(check.Value);
    EXPECT_EQ(std::get<double>(*check.Value) * KmhPerPixelTick, 100.0);
    EXPECT_THROW(CheckSetting(TBox::Edit9, "0", "."), std::invalid_argument);
}

}  // namespace
}  // namespace junction
