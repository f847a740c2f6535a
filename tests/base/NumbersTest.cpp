/*
 * Pins the number helpers at their edges: conversions that clamp, sums that saturate, a decimal
 * type that keeps its scale and a seeded random source. Decimals are compared mostly as text,
 * because 1.50 and 1.5 are equal as values and only ToString shows the scale. The random tests use
 * fixed seeds, so their draws repeat from run to run.
 */
#include "base/Numbers.h"

#include "base/Decimal.h"
#include "base/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace Base {
namespace {

TEST(Numbers, ConversionsAndSumsStopAtTheEnds)
{
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // 2 to the power 63 is one more than INT64_MAX, and no double lies exactly on that maximum, so
    // the limit has to be caught before the cast.
    EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(ToInt64(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(INT_MIN, -1), INT_MAX);
}

TEST(Decimal, IsExactAndKeepsItsScale)
{
    // Round takes a half away from zero (-2.345 becomes -2.35), while RoundHalfEven picks the even
    // digit (2.345 becomes 2.34). Rounding 2.5 to three places adds no zeros.
    const std::pair<Decimal, const char*> cases[] = {{0.1_d + 0.2_d, "0.3"}, {1.50_d * 2, "3.00"},
        {1 - 1.005_d, "-0.005"}, {100 / 0.1_d, "1000"}, {Decimal(1) / 8, "0.125"}, {-7.5_d % 2, "-1.5"},
        {-0.0_d, "0.0"}, {Decimal(0.1f), "0.1"}, {Decimal(0.1 + 0.2), "0.3"}, {Decimal(1e20), "100000000000000000000"},
        {Decimal("-12.50"), "-12.50"}, {INT64_MIN, "-9223372036854775808"}, {(-2.345_d).Round(2), "-2.35"},
        {(2.345_d).RoundHalfEven(2), "2.34"}, {(2.5_d).Round(3), "2.5"}, {(-2.1_d).Floor(), "-3"},
        {(2.1_d).Ceiling(), "3"}, {Decimal("1e-999"), "0.0000000000000000000000000000"}, {(-2.9_d).Truncate(), "-2"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(1.50_d, 1.5_d);
    EXPECT_LT(-1, 0.001_d);
    EXPECT_EQ((0.1_d).ToDouble(), 0.1);
    EXPECT_EQ((-2.9_d).ToInt(), -2);
    EXPECT_EQ(Decimal(1e30).ToInt(), INT_MAX);
}

// Short numbers are read without the library; an exponent sends the same number through it.
TEST(Decimal, ShortTextReadsAsTheLibraryReadsIt)
{
    for (const std::string text : {"12.50", "-0.00", "007.5", "+3", "-999999999999999999", "0.000000000000000001",
             "1234567890123456789", "-1.0000000000000000001"}) {
        const auto quick = Decimal::TryParse(text);
        const auto slow = Decimal::TryParse(text + "e0");
        ASSERT_TRUE(quick && slow) << text;
        EXPECT_EQ(quick->ToString(), slow->ToString()) << text;
        // Multiplying by one must leave digits, scale and sign as they were read.
        EXPECT_EQ(quick->ToString(), (*quick * 1).ToString()) << text;
    }
}

TEST(Decimal, IsAlwaysFinite)
{
    EXPECT_THROW(1_d / 0, std::domain_error);
    EXPECT_THROW(0_d % 0, std::domain_error);
    EXPECT_THROW(Decimal{HUGE_VAL}, std::domain_error);
    for (const char* text : {"", "inf", "NaN", "1.", "1e", "1e999", "1 "})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere)
{
    Random random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.Range(0, 1000), 973);
}

TEST(Random, RangesAreEvenAndKeepTheirEnds)
{
    Random random(7);
    int counts[4] = {};
    // Range leaves out its upper end: -1, 0 and 1 land in slots 0 to 2, near 1000 each, and slot 3
    // stays empty.
    for (int i = 0; i < 3000; ++i)
        ++counts[random.Range(-1, 2) + 1];
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, testing::ElementsAre(aThird, aThird, aThird, 0));
    EXPECT_EQ(random.Range(5, 5), 5);
    // The full span holds 2 to the power 32 values, a count that no 32-bit integer can hold.
    EXPECT_NE(random.RangeInclusive(INT_MIN, INT_MAX), random.RangeInclusive(INT_MIN, INT_MAX));
}

} // namespace
} // namespace Base
