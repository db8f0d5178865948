#include "traffic/ExactDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace junction {
namespace {

double FromBits(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

struct TCase {
    double Value;
    std::string Digits;
    std::int64_t Exponent;
};

// Exact expansions worked out by hand (a power of two's digits are those of
// 5^k): the cases where a shortened or rounded expansion would show.
const std::vector<TCase>& KnownCases()
{
    static const std::vector<TCase> cases = {
        {0.0, "0", 0},
        {-0.0, "0", 0},
        {1.0, "1", 0},
        {-1234.5, "12345", 3},  // a tie at the fourth digit, as SpeedText sees it
        {1235.0, "1235", 3},
        {999.5, "9995", 2},
        {0.5, "5", -1},
        {0.1, "1000000000000000055511151231257827021181583404541015625", -1},
        {1e22, "1", 22},
        {1e23, "99999999999999991611392", 22},
        {9007199254740993.0, "9007199254740992", 15},  // 2^53 + 1 rounds to 2^53
        {std::ldexp(1.0, 100), "1267650600228229401496703205376", 30},
        {std::ldexp(1.0, -20), "95367431640625", -7},
        {std::numeric_limits<double>::max(),
         "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
         "7154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586"
         "8508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184"
         "124858368",
         308},
    };
    return cases;
}

TEST(ExactDecimalTest, ThePrintfWayGivesTheExactExpansion)
{
    for (const TCase& c : KnownCases()) {
        SCOPED_TRACE(c.Digits);
        const TExactDecimal exact = ExactDecimalByPrintf(c.Value);
        EXPECT_EQ(exact.Digits, c.Digits);
        EXPECT_EQ(exact.Exponent, c.Exponent);
        EXPECT_EQ(ExactDecimal(c.Value).Digits, c.Digits);
    }
}

TEST(ExactDecimalTest, TheSmallestSubnormalHasAll751Digits)
{
    // 2^-1074 = 4.940656...e-324, with 751 significant digits ending in 5.
    const TExactDecimal exact = ExactDecimalByPrintf(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(exact.Exponent, -324);
    EXPECT_EQ(exact.Digits.size(), 751u);
    EXPECT_EQ(exact.Digits.substr(0, 10), "4940656458");
    EXPECT_EQ(exact.Digits.back(), '5');
}

// Where the C++ library has std::to_chars with a precision, the fallback
// through printf must give the same digits for any double: the known cases,
// the boundaries of the exponent range, and random bit patterns.
TEST(ExactDecimalTest, ThePrintfWayEqualsTheCharconvWay)
{
    if (!HasCharconvExactDecimal)
        GTEST_SKIP() << "no floating-point std::to_chars here";
    std::vector<double> values;
    for (const TCase& c : KnownCases())
        values.push_back(c.Value);
    values.push_back(std::numeric_limits<double>::denorm_min());
    values.push_back(std::numeric_limits<double>::min());
    values.push_back(FromBits(0x000fffffffffffffu));  // the largest subnormal
    values.push_back(std::nextafter(1000.0, 0.0));
    values.push_back(std::nextafter(999.5, 1000.0));
    std::mt19937_64 random(20240521);
    for (int i = 0; i < 20000; ++i) {
        const double value = FromBits(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Speeds of the magnitudes the model shows, x 20.
    std::uniform_real_distribution<double> speeds(999.0, 1e6);
    for (int i = 0; i < 20000; ++i)
        values.push_back(speeds(random));

    for (const double value : values) {
        const TExactDecimal a = ExactDecimalByPrintf(value);
        const TExactDecimal b = ExactDecimalByCharconv(value);
        ASSERT_EQ(a.Digits, b.Digits) << "value bits " << std::hex << std::bit_cast<std::uint64_t>(value);
        ASSERT_EQ(a.Exponent, b.Exponent) << "value bits " << std::hex << std::bit_cast<std::uint64_t>(value);
    }
}

}  // namespace
}  // namespace junction
