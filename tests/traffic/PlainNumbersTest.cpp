/*
 * Checks the conversions between doubles and plain text, both the functions callers use and the
 * fallbacks that do without the library's floating-point charconv. Two tables fix the exact texts
 * written and the texts accepted or refused. The last test then compares both ways on many values,
 * feeding each written text to both readers.
 */
#include "traffic/PlainNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace junction {
namespace {

TEST(PlainNumbersTest, ShortestTextsAsToCharsWritesThem)
{
    struct TCase {
        double Value;
        std::string Expected;
    };
    // The shorter of the fixed and the scientific form wins, and the fixed one on a tie: 0.001 and
    // 1e-03 both take five characters, so "0.001" is expected. 1e-7 would need nine characters in
    // fixed form, so it becomes "1e-07".
    const std::vector<TCase> cases = {
        {0.0, "0"},
        {-0.0, "-0"},
        {120.0, "120"},
        {262.5, "262.5"},
        {-4.0, "-4"},
        {100.0, "100"},
        {0.1, "0.1"},
        {1e22, "1e+22"},
        {1e21, "1e+21"},
        {123456.0, "123456"},
        {1e-7, "1e-07"},
        {0.001, "0.001"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {1e16, "1e+16"},
        {12345678901234567.0, "12345678901234568"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(ShortestTextByPrintf(c.Value), c.Expected);
        EXPECT_EQ(ShortestText(c.Value), c.Expected);
    }
}

TEST(PlainNumbersTest, ReadsThePlainFormOnly)
{
    struct TCase {
        std::string Text;
        std::optional<double> Expected;
    };
    // strtod would take "+1", " 1", "0x10", "inf" and "nan", so these rows fail if its wider
    // grammar shows through. Numbers out of range are refused at both ends, 1e-999 as well as
    // 1e999.
    const std::vector<TCase> cases = {
        {"120", 120.0},
        {"262.5", 262.5},
        {"-4", -4.0},
        {"1e2", 100.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1E-2", 0.01},
        {"-0", -0.0},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {".", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-999", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<double> read = ReadPlainDoubleByConversion(c.Text);
        // Must stop on a mismatch, because the expected value is dereferenced below.
        ASSERT_EQ(read.has_value(), c.Expected.has_value());
        if (read) {
            // Compared by bits because 0.0 == -0.0 holds, and a lost sign would pass unseen.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*c.Expected));
        }
        EXPECT_EQ(ReadPlainDouble(c.Text).has_value(), c.Expected.has_value());
    }
}

// The fallbacks must agree with the C++ library's std::to_chars and
// std::from_chars wherever it has them.
TEST(PlainNumbersTest, TheFallbacksEqualCharconv)
{
    if (!HasCharconvNumbers)
        GTEST_SKIP() << "no floating-point std::to_chars here";
    std::mt19937_64 random(77);
    std::vector<double> values = {0.0, -0.0, 1e-7, 1e21, 1e22, 123456789012345680.0, 0.3};
    for (int i = 0; i < 20000; ++i) {
        // Random bits spread the values over the whole exponent range, subnormals included. About
        // one pattern in 2048 is an infinity or NaN and is dropped.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::uniform_real_distribution<double> places(-10.0, 16384.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(places(random));
    // Eighths are exact in binary and have short texts, such as 2100 / 8 = 262.5, which the
    // uniform values above hardly ever give.
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::round(places(random)) / 8.0);
    for (const double value : values) {
        const std::string text = ShortestTextByCharconv(value);
        ASSERT_EQ(ShortestTextByPrintf(value), text);
        const auto a = ReadPlainDoubleByConversion(text);
        const auto b = ReadPlainDoubleByCharconv(text);
        // Both readers must accept whatever the writer produces, including "-0" and exponents with
        // a plus sign such as "1e+22".
        ASSERT_TRUE(a && b) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*a), std::bit_cast<std::uint64_t>(*b)) << text;
    }
}

}  // namespace
}  // namespace junction
