/*
 * Pins down the conversions between typed text and numbers: settings, 32-bit integers, speeds,
 * rounding and the text of an error box. Nearly every test is a table of inputs with expected
 * results and a loop over it, and SCOPED_TRACE or a message names the failing row. Refused input
 * must raise an ETrafficError, which FailureOf turns into a string so that failures are compared
 * as values too. Outcome does the same for values and failures together, which lets the separator
 * test compare two readings whatever they give. The rounding table is shared by two tests, one of
 * which changes the floating point mode and must put it back.
 */
#include "traffic/Conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/TrafficError.h"

namespace junction {
namespace {

// The largest double, about 1.8e308, and the smallest positive one, about 4.9e-324.
constexpr double Max = std::numeric_limits<double>::max();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();
// U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
const std::string ArabicSeparator = "\xD9\xAB";

// The message of the ETrafficError that call raises, or a marker when it raises none.
template <typename Call>
std::string FailureOf(Call call)
{
    try {
        call();
    } catch (const ETrafficError& error) {
        return error.Message();
    }
    // Differs from the messages the tests expect, so a call that succeeds where it should fail
    // shows up as a plain mismatch.
    return "<no failure>";
}

TEST(ConversionMessages, CarryTheTypedTextWhole)
{
    // A NUL inside the text would end a C string; the message keeps all of it.
    const std::string text("1\0x", 3);
    EXPECT_EQ(FailureOf([&] { TextToInt32(text); }), "'" + text + "' is not a valid integer value");
    EXPECT_EQ(FailureOf([&] { TextToSetting(text, ".", 20.0); }), "'" + text + "' is not a valid floating point value");
}

// Long texts are cut in the trace so that a failure stays readable.
std::string Shown(const std::string& text)
{
    // Up to 60 characters are shown whole. A text of 3001 zeros becomes its first 30 characters
    // followed by "...(3001 chars)".
    return text.size() <= 60 ? text : text.substr(0, 30) + "...(" + std::to_string(text.size()) + " chars)";
}

// Expected is the value after the division. A Divisor of 1 tests the reading alone. Separator is a
// string and not a character because it may take several bytes.
struct TSettingCase {
    std::string Text;
    std::string Separator;
    double Divisor;
    double Expected;
};

TEST(TextToSettingTest, AcceptedTextsGiveTheCorrectlyRoundedQuotient)
{
    // Puts a deciding digit 2000 places away. 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and goes to the even one, ...992; a single 1 after these zeros lifts it above the
    // tie, to ...994. A reader that dropped the far digits would get the second case wrong.
    const std::string zeros2000(2000, '0');
    // Near zero the deciding point is half of Tiny, about 2.47032822920623272e-324: the text
    // ending in 328 lies above it and gives Tiny, the one ending in 327 lies below it and gives 0.
    const std::vector<TSettingCase> cases = {
        // Forms of the number.
        {"5", ".", 1, 5.0},
        {"5.", ".", 1, 5.0},
        {".5", ".", 1, 0.5},
        {"-.5", ".", 1, -0.5},
        {"+2.5", ".", 1, 2.5},
        {"   12.25   ", ".", 1, 12.25},
        {"007.50", ".", 1, 7.5},
        {"0.1", ".", 1, 0.1},
        {"1e3", ".", 1, 1000.0},
        {"1E+3", ".", 1, 1000.0},
        {"25e-2", ".", 1, 0.25},
        {"-7.5E-1", ".", 1, -0.75},
        {"5.e1", ".", 1, 50.0},
        {".5e1", ".", 1, 5.0},
        {" -3e0 ", ".", 1, -3.0},
        // Zeros keep their sign, whatever the exponent.
        {"-0", ".", 1, -0.0},
        {"0e999999", ".", 1, 0.0},
        {"-0.000e99999999999999999999", ".", 1, -0.0},
        // Other separators.
        {"1,5", ",", 1, 1.5},
        {"-,25", ",", 1, -0.25},
        {" 2,5e1 ", ",", 1, 25.0},
        {"3" + ArabicSeparator + "25", ArabicSeparator, 1, 3.25},
        {ArabicSeparator + "5e1", ArabicSeparator, 1, 5.0},
        // Long digit strings: the digits far beyond the 17th still decide a tie.
        {std::string(3000, '0') + "5", ".", 1, 5.0},
        {"0." + std::string(5000, '0') + "1e5001", ".", 1, 1.0},
        {"9007199254740993", ".", 1, 9007199254740992.0},
        {"9007199254740993." + zeros2000, ".", 1, 9007199254740992.0},
        {"9007199254740993." + zeros2000 + "1", ".", 1, 9007199254740994.0},
        {"9007199254740993" + zeros2000 + "1e-2001", ".", 1, 9007199254740994.0},
        // The ends of the range; underflow is silent.
        {"1e308", ".", 1, 1e308},
        {"1.7976931348623158e308", ".", 1, Max},
        {"-1.7976931348623158e308", ".", 1, -Max},
        {"4.9406564584124654e-324", ".", 1, Tiny},
        {"2.4703282292062328e-324", ".", 1, Tiny},
        {"2.4703282292062327e-324", ".", 1, 0.0},
        {"1e-400", ".", 1, 0.0},
        {"-1e-400", ".", 1, -0.0},
        {"1e-99999999999999999999", ".", 1, 0.0},
        {"-1e-99999999999999999999", ".", 1, -0.0},
        // The speed boxes: the converted double divided by 20 in double arithmetic.
        {"100", ".", 20, 5.0},
        {"10", ".", 20, 0.5},
        {"0.7", ".", 20, 0.034999999999999996},  // not the 0.035 of the exact quotient
        {"1e-400", ".", 20, 0.0},
        // Beyond the largest double before the division but not after it: the exact quotient, correctly rounded.
        {"1e309", ".", 20, 5e307},
        {"-1e309", ".", 20, -5e307},
        {"3e309", ".", 20, 1.5e308},
        {"2.429579441107769e309", ".", 20, 1.2147897205538846e308},
        {"3.5953862697246316e309", ".", 20, Max},
        {"1" + std::string(309, '0'), ".", 20, 5e307},
    };
    for (const TSettingCase& c : cases) {
        SCOPED_TRACE("text \"" + Shown(c.Text) + "\" separator \"" + c.Separator + "\" divisor "
                     + std::to_string(c.Divisor));
        const double value = TextToSetting(c.Text, c.Separator, c.Divisor);
        // An exact comparison on purpose: a result one step away from the nearest double is a
        // failure.
        EXPECT_EQ(value, c.Expected);
        // EXPECT_EQ holds 0.0 and -0.0 equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), std::signbit(c.Expected));
    }
}

TEST(TextToSettingTest, RefusedTextsNameTheTextExactly)
{
    struct TCase {
        std::string Text;
        std::string Separator;
    };
    // Spaces are allowed around a number but not inside it, and tabs nowhere. At least one digit
    // must stand before the exponent, and one in it. The very large exponent followed by x must be
    // reported as invalid and not as an overflow, so the whole text counts before its size does. A
    // lone first byte of the two-byte separator is not a separator. The literal "3\xD9" "5" is
    // split because the 5 would otherwise be read as part of the hex escape.
    const std::vector<TCase> cases = {
        {"", "."},
        {" ", "."},
        {".", "."},
        {"+", "."},
        {"-", "."},
        {".e5", "."},
        {"e5", "."},
        {"1e", "."},
        {"1e+", "."},
        {"1E-", "."},
        {"1.2.3", "."},
        {"1 2", "."},
        {"1 e5", "."},
        {"1e 5", "."},
        {"- 1", "."},
        {"1\t", "."},
        {"\t1", "."},
        {"inf", "."},
        {"-inf", "."},
        {"nan", "."},
        {"0x1A", "."},
        {"1,000", "."},
        {"--1", "."},
        {"+-1", "."},
        {"1e5.5", "."},
        {"1e5e5", "."},
        {"1.5x", "."},
        {"1_000", "."},
        {"1e99999999999999999999x", "."},
        {"1.5", ","},
        {",", ","},
        {"1,5,", ","},
        {ArabicSeparator, ArabicSeparator},
        {"3\xD9", ArabicSeparator},
        {"3\xD9"
         "5",
         ArabicSeparator},
        {"3.25", ArabicSeparator},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + c.Text + "\" separator \"" + c.Separator + "\"");
        // The message ends without a full stop; adding one is the business of ErrorBoxText, tested
        // at the end.
        EXPECT_EQ(FailureOf([&] { TextToSetting(c.Text, c.Separator, 1); }),
                  "'" + c.Text + "' is not a valid floating point value");
    }
}

TEST(TextToSettingTest, ValuesBeyondTheRangeAfterTheDivisionOverflow)
{
    struct TCase {
        std::string Text;
        double Divisor;
    };
    // The limit is tight on both sides. 3.5953862697246317e309 / 20 is 1.79769313486231585e308,
    // just past the point where rounding still gives the largest double, while the same text
    // ending in 316 is accepted in the table above. The text with 5000 zeros is 1e-5001 times
    // 1e6000, so 1e999: its zeros do not make up for the exponent.
    const std::vector<TCase> cases = {
        {"1e400", 20},
        {"1e400", 1},
        {"1e309", 1},
        {"-1e309", 1},
        {"1.7976931348623159e308", 1},
        {"3.6e309", 20},
        {"-3.6e309", 20},
        {"3.5953862697246317e309", 20},
        {"1e99999999999999999999", 20},
        {"-1e99999999999999999999", 1},
        {"0." + std::string(5000, '0') + "1e6000", 20},
        {"1" + std::string(400, '0'), 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + Shown(c.Text) + "\" divisor " + std::to_string(c.Divisor));
        // An overflow has one fixed message, without the typed text that the invalid texts carry.
        EXPECT_EQ(FailureOf([&] { TextToSetting(c.Text, ".", c.Divisor); }), OverflowMessage);
    }
}

// The outcome of TextToSetting as one text: the value's bits or the message.
std::string Outcome(std::string_view text, std::string_view separator)
{
    try {
        // The bits, written as a decimal number, tell 0.0 from -0.0 and cannot be mistaken for a
        // message.
        return std::to_string(std::bit_cast<std::uint64_t>(TextToSetting(text, separator, 20.0)));
    } catch (const ETrafficError& error) {
        return error.Message();
    }
}

TEST(TextForSeparatorTest, GivesATextThatReadsExactlyAlikeOrNone)
{
    struct TCase {
        std::string Text, From, To;
        std::optional<std::string> Expected;
    };
    // An empty result means that no text read with To behaves as Text does with From. "1.5" is
    // refused with a comma as separator but is a number with a point, so it cannot stay as it is.
    // With "7" as the new separator, "1,5" would turn into "175" and read as 175.
    const std::vector<TCase> cases = {
        // A number: its separator is exchanged and nothing else.
        {"1,5", ",", ".", "1.5"},
        {" -12,25e-1 ", ",", ".", " -12.25e-1 "},
        {",5", ",", ".", ".5"},
        {"5,", ",", ".", "5."},
        {"12.5", ".", ",", "12,5"},
        {"2" + ArabicSeparator + "5", ArabicSeparator, ",", "2,5"},
        {"2.5", ".", ArabicSeparator, "2" + ArabicSeparator + "5"},
        {"1,5e400", ",", ".", "1.5e400"},  // the same overflow
        {"15", ",", ".", "15"},
        {"1,5", ",", ",", "1,5"},
        // Refused alike under both: the same text gives the same message.
        {"abc", ",", ".", "abc"},
        {"", ",", ".", ""},
        {"1,5,3", ",", ".", "1,5,3"},
        {"1,5", ".", ArabicSeparator, "1,5"},
        // Refused under the first, a number under the second: no text does it.
        {"1.5", ",", ".", std::nullopt},
        {"3,25", ".", ",", std::nullopt},
        // A separator that the reading takes for a digit cannot stand in for one.
        {"1,5", ",", "7", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + c.Text + "\" from \"" + c.From + "\" to \"" + c.To + "\"");
        const std::optional<std::string> moved = TextForSeparator(c.Text, c.From, c.To);
        EXPECT_EQ(moved, c.Expected);
        if (moved) {
            // Checks the promise itself beside the expected text: the new text with the new
            // separator gives the same bits, or the same message, as the old text with the old
            // one.
            EXPECT_EQ(Outcome(*moved, c.To), Outcome(c.Text, c.From));
        }
    }
}

TEST(TextToInt32Test, AcceptedTexts)
{
    struct TCase {
        std::string Text;
        std::int32_t Expected;
    };
    // Hexadecimal starts with $, x or 0x, in either case, and leading zeros do not count towards
    // the size: 40 zeros and ff are still 255. The decimal range is not symmetric, so -2147483648
    // is accepted although 2147483648 is not.
    const std::vector<TCase> cases = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"   42", 42},
        {"-15", -15},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {std::string(3000, '0') + "5", 5},
        {"-" + std::string(3000, '0') + "5", -5},
        {"$7FFFFFFF", 2147483647},
        {"$7fffffff", 2147483647},
        {"$0", 0},
        {"x1F", 31},
        {"X1f", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"  $A", 10},
        {"$" + std::string(40, '0') + "ff", 255},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("text \"" + Shown(c.Text) + "\"");
        EXPECT_EQ(TextToInt32(c.Text), c.Expected);
    }
}

TEST(TextToInt32Test, RefusedTextsNameTheTextExactly)
{
    // Hexadecimal stops at $7FFFFFFF: $80000000 and $FFFFFFFF are refused and not wrapped to
    // negative numbers. A sign cannot stand before a prefix, and only a single 0 may precede the
    // x. Unlike a setting, an integer may not have a space after it.
    const std::vector<std::string> cases = {
        "",          " ",         "-",          "+",     "2147483648", "-2147483649", "99999999999999999999",
        "$80000000", "$FFFFFFFF", "$100000000", "0x",    "0X",         "$",           "x",
        "-$5",       "+0x5",      "-x5",        "5 ",    "$5 ",        "\t5",         "- 5",
        "1.0",       "1e3",       "$G",         "0x0x5", "5a",         "00x5",        "0$5",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(FailureOf([&] { TextToInt32(text); }), "'" + text + "' is not a valid integer value");
    }
}

TEST(Int32ToTextTest, DecimalWithMinusSign)
{
    struct TCase {
        std::int32_t Value;
        std::string Expected;
    };
    // The smallest value has no positive counterpart in 32 bits, so a conversion that negates
    // first would overflow on it.
    const std::vector<TCase> cases = {
        {0, "0"},
        {108000000, "108000000"},
        {-1, "-1"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Int32ToText(c.Value), c.Expected);
}

TEST(SpeedTextTest, ThreeSignificantDigitsRoundedHalfAwayFromZero)
{
    struct TCase {
        double Speed;
        std::string Expected;
    };
    // The text shows speed x 20, as a whole number while the rounded result stays below 1000:
    // 49.97 gives 999.4 and "999", 49.975 gives 999.5 and already "1E3". From there three
    // significant digits are kept without trailing zeros. 61.25 gives 1225, which goes to 1.23E3,
    // where rounding ties to even would give 1.22E3. A result that rounds to zero has no minus
    // sign, as -0.02 shows.
    const std::vector<TCase> cases = {
        {5.0, "100 km/h"},
        {4.9, "98 km/h"},
        {2.125, "43 km/h"},               // 42.5
        {2.1249999999999996, "42 km/h"},  // 42.49999999999999
        {2.175, "44 km/h"},               // 43.5
        {-2.125, "-43 km/h"},
        {-5.0, "-100 km/h"},
        {0.0, "0 km/h"},
        {-0.0, "0 km/h"},
        {0.02, "0 km/h"},   // 0.4
        {0.025, "1 km/h"},  // 0.5
        {0.0249999, "0 km/h"},
        {-0.02, "0 km/h"},
        {-0.025, "-1 km/h"},
        {49.97, "999 km/h"},   // 999.4
        {49.975, "1E3 km/h"},  // 999.5
        {50.0, "1E3 km/h"},
        {61.7, "1.23E3 km/h"},  // 1234
        {-61.7, "-1.23E3 km/h"},
        {61.25, "1.23E3 km/h"},              // 1225, a tie
        {61.75, "1.24E3 km/h"},              // 1235, a tie
        {61.74999999999999, "1.23E3 km/h"},  // 1234.9999999999998
        {52.5, "1.05E3 km/h"},
        {600.0, "1.2E4 km/h"},
        {1e300, "2E301 km/h"},
        // speed x 20 beyond the largest double.
        {1e308, "2E309 km/h"},
        {Max, "3.6E309 km/h"},
        {-Max, "-3.6E309 km/h"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.Speed));
        EXPECT_EQ(SpeedText(c.Speed), c.Expected);
    }
}

TEST(SpeedTextTest, NonFiniteSpeedsGiveAPlainText)
{
    // These have no digits to show, so they must give the same text as a speed of 0.
    for (const double speed : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(SpeedText(speed), "0 km/h");
    }
}

struct TRoundCase {
    double Value;
    std::int32_t Expected;
};

const std::vector<TRoundCase>& RoundCases()
{
    // Rounding comes first, then the low 32 bits are kept. 2147483647.5 ties to the even
    // 2147483648, which wraps to the smallest value; 2^63 - 1024 leaves -1024. 0.49999999999999994
    // is there because adding 0.5 to it gives exactly 1.0 in double arithmetic, so rounding by
    // adding a half and cutting off would return 1.
    static const std::vector<TRoundCase> cases = {
        // Ties go to the even neighbour.
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {-0.0, 0},
        // Next to a tie.
        {0.49999999999999994, 0},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {-2.5000000000000004, -3},
        {4503599627370497.0, 1},  // 2^52 + 1: no half to add exactly
        // Wrapped to 32 bits.
        {2147483647.5, std::numeric_limits<std::int32_t>::min()},
        {2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {4294967296.0, 0},
        {4294967297.0, 1},
        {-2147483649.0, 2147483647},
        {9223372036854774784.0, -1024},  // the largest double below 2^63
        {-9223372036854775808.0, 0},
        // Nothing in the 64-bit range to wrap.
        {9223372036854775808.0, 0},
        {1e300, 0},
        {-1e300, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    return cases;
}

TEST(RoundToInt32Test, NearestTiesToEvenWrappedTo32Bits)
{
    for (const TRoundCase& c : RoundCases()) {
        SCOPED_TRACE("value " + std::to_string(c.Value));
        EXPECT_EQ(RoundToInt32(c.Value), c.Expected);
    }
}

TEST(RoundToInt32Test, IndependentOfTheRoundingMode)
{
    // The mode is state of the whole thread, so it is kept here to be put back.
    const int saved = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        if (std::fesetround(mode) != 0)
            continue;  // mode not offered here
        for (const TRoundCase& c : RoundCases()) {
            const std::int32_t rounded = RoundToInt32(c.Value);
            // Only the conversion runs in the changed mode. The comparison and its printing run in
            // the saved one, and the changed mode is set again for the next case.
            std::fesetround(saved);
            EXPECT_EQ(rounded, c.Expected) << "mode " << mode << " value " << c.Value;
            std::fesetround(mode);
        }
    }
    // The inner loop ends with the changed mode set, so without this line later tests would run in
    // it.
    std::fesetround(saved);
}

TEST(ErrorBoxTextTest, FullStopAfterACharacterSortingAfterThePoint)
{
    struct TCase {
        std::string Message;
        std::string Expected;
    };
    // The last byte decides: a full stop is added when it sorts after '.', so digits, letters and
    // '/' get one, while a quote, ')', '-', a space and '.' itself do not. Bytes count as
    // unsigned: the \xA9 that ends the UTF-8 text would be negative as a signed char and would
    // sort before the point. An empty message has no last byte and stays empty.
    const std::vector<TCase> cases = {
        {"", ""},
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"5", "5."},
        {"/", "/."},                      // right after '.'
        {"caf\xC3\xA9", "caf\xC3\xA9."},  // a byte of a UTF-8 sequence
        {"done.", "done."},
        {"(x)", "(x)"},
        {"'x'", "'x'"},
        {"trailing ", "trailing "},
        {"-", "-"},  // right before '.'
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ErrorBoxText(c.Message), c.Expected) << "message \"" << c.Message << "\"";
}

}  // namespace
}  // namespace junction
