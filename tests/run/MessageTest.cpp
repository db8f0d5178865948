#include "run/DescriptionError.h"
#include "run/Message.h"
#include "run/ScenarioFile.h"
#include "run/SettingNames.h"
#include "run/SettingTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace junction {
namespace {

using namespace std::string_literals;

TEST(MessageTest, PlaceholdersAreFilledInOnePass)
{
    // An argument's own "%2" stays; a placeholder without an argument stays,
    // as does a per cent sign before anything but 1..9.
    EXPECT_EQ(FillPlaceholders("%1 and %2", {"%2", "x"}), "%2 and x");
    EXPECT_EQ(FillPlaceholders("%2%1", {"a", "b"}), "ba");
    EXPECT_EQ(FillPlaceholders("%1, %3 at 100% and %0", {"a"}), "a, %3 at 100% and %0");
    EXPECT_EQ(FillPlaceholders("50 %", {}), "50 %");
    EXPECT_EQ(MessageText(Message(TMessageKind::At, {"f.json", At("seed", Message(TMessageKind::NoSeeds))})),
              "f.json: seed: an empty list of seeds");
}

TEST(MessageTest, EveryKindHasItsOwnName)
{
    std::set<std::string_view> names;
    for (const TMessageKindText& kind : MessageKinds)
        EXPECT_TRUE(names.insert(kind.Name).second) << kind.Name;
    EXPECT_EQ(MessageText(SettingOptionNamesMessage()), SettingOptionList);
}

// The innermost kind of a message, where what is wrong is said.
TMessageKind InnermostKind(const TMessage& message)
{
    for (auto it = message.Args.rbegin(); it != message.Args.rend(); ++it)
        if (it->Message)
            return InnermostKind(*it->Message);
    return message.Kind;
}

// The reader refuses with a message of the engine's kinds, whose English is
// the error's text to the byte (control characters written out); only the
// model's own message, a box's text that does not convert, stays a text.
TEST(MessageTest, TheScenarioReaderRefusesWithAMessageWhoseEnglishIsItsText)
{
    const std::pair<std::string, TMessageKind> cases[] = {
        {"", TMessageKind::JsonIllegalValue},
        {"{\"turn\": 1\0}"s, TMessageKind::JsonUnterminatedObject},
        {"{\"a\n\\u0062\": 1,\n \"a\nb\": 2}", TMessageKind::KeyGivenTwice},
        {"[1]", TMessageKind::NotAnObjectFile},
        {"{\"tu\x01rn\": 1}", TMessageKind::NotAScenarioKey},
        {R"({"seed": "3"})", TMessageKind::NotASeed},
        {R"({"clock_start": []})", TMessageKind::AnArray},
        {R"({"set": [{"tick": 5, "box": "Turn", "text": "1"}]})", TMessageKind::BoxList},
        {R"({"set": [{"tick": 5, "box": "turn", "text": "1", "when": 2}]})", TMessageKind::NotAKeyHere},
        {R"({"intervene": [{"tick": 1, "car": 0, "kmh": 3, "ticks": 1}]})", TMessageKind::NotACarNumber},
        {R"({"decimal_separator": ", "})", TMessageKind::NotASeparator},
        {R"({"sweep": [{"box": "turn", "from": 0, "to": 10, "step": 0}]})", TMessageKind::SweepStepNotAbove0},
        {R"({"sweep": [{"box": "turn", "from": "0.0000000000000000001", "to": 10, "step": 1}]})",
         TMessageKind::SweepTooManyDigits},
        {R"({"seeds": [1, 2, 1]})", TMessageKind::SeedTwice},
        {"{\"turn\": \"1\\n\\u001b[2J\"}", TMessageKind::At},
    };
    for (const auto& [json, kind] : cases) {
        try {
            ParseScenario(json, "f.json");
            ADD_FAILURE() << json << " was read";
        } catch (const EDescriptionError& error) {
            ASSERT_NE(error.Message(), nullptr) << error.what();
            EXPECT_EQ(error.Message()->Kind, TMessageKind::At) << error.what();
            EXPECT_EQ(InnermostKind(*error.Message()), kind) << error.what();
            EXPECT_EQ(OneLine(MessageText(*error.Message())), error.what());
        }
    }
}

}  // namespace
}  // namespace junction
