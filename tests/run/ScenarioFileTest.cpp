#include "run/DescriptionError.h"
#include "run/ScenarioFile.h"

#include <gtest/gtest.h>

#include <string>

namespace junction {
namespace {

using namespace std::string_literals;

// A control character typed into a string (a tab or a line break in a
// description, a stray byte in a key) is not JSON, but the scenario files
// have always been read with it as it is; a key that holds one is still
// refused by name, and still found when given twice (on the line where the
// key ends), and a place after it is counted as always.
TEST(ScenarioFileTest, ControlCharactersInStringsAreTakenAsTheyAre)
{
    EXPECT_EQ(ParseScenario("{\"description\": \"a\tb\nc\"}", "f.json").Description, "a\tb\nc");
    const std::pair<std::string, std::string> refusals[] = {
        {"{\"tu\x01\\u0072n\": 1}", "f.json: tu\\x01rn: not a key of a scenario file"},
        {"{\"a\0\\u0062\": 1, \"a\0b\": 2}"s, "f.json: line 1: a\\x00b is given twice (first on line 1)"},
        {"{\"a\n\\u0062\": 1,\n \"a\nb\": 2}", "f.json: line 2: a\\nb is given twice (first on line 1)"},
        {"{\"turn\": \"1\t\", \"seed\" 3}", "f.json: line 1, column 24: missing name separator"},
        // A NUL byte ends no text: what follows it is read too.
        {"{}\0{\"\\;\": 1}"s, "f.json: line 1, column 3: garbage at the end of the document"},
        {"{\"turn\": 1\0}"s, "f.json: line 1, column 12: unterminated object"},
    };
    for (const auto& [json, message] : refusals) {
        try {
            ParseScenario(json, "f.json");
            ADD_FAILURE() << json << " was read";
        } catch (const EDescriptionError& error) {
            EXPECT_EQ(error.what(), message) << json;
        }
    }
}

}  // namespace
}  // namespace junction
