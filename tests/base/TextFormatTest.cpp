/*
 * Checks how numbers are written by pattern, how numbered holes in a text are filled and how text
 * is encoded for a URL.
 */
#include "base/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Base {
namespace {

TEST(TextFormat, WritesNumbersByPattern)
{
    // Halves go away from zero. The double nearest to 1.005 lies slightly below it, yet F2 gives
    // 1.01, so rounding starts from the short decimal form. A result that rounds to zero loses its
    // minus sign.
    const std::tuple<TextArgument, const char*, const char*> cases[] = {{0.1 + 0.2, "", "0.3"}, {1.1f, "", "1.1"},
        {1.50_d, "", "1.50"}, {7, "D2", "07"}, {-7, "D2", "-07"}, {123, "00", "123"}, {0, "00", "00"}, {2.5, "F0", "3"},
        {1.005, "F2", "1.01"}, {3, "F1", "3.0"}, {-1234567.5, "N0", "-1,234,568"}, {999, "N0", "999"},
        {2.5, "0.##", "2.5"}, {9.999, "0.##", "10"}, {-0.001, "0.##", "0"}, {1234.5, "#,##0.00#", "1,234.50"},
        {0.125, "+0.#%", "+12.5%"}, {HUGE_VAL, "0.##", "Infinity"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(TextFormat, FillsNumberedHoles)
{
    // Inserted text is not searched for holes again, so the argument "{0}" comes out unchanged.
    EXPECT_EQ(FormatText("{1} deals {0:0.#}% {{{1}}}", 12.34, "{0}"), "{0} deals 12.3% {{0}}");
    EXPECT_EQ(FormatText("No holes"), "No holes");
    for (const char* text : {"{1}", "{0", "0}", "{}", "{name}", "{0:Q}", "{-1}"})
        EXPECT_THROW(FormatText(text, 1), std::invalid_argument) << text;
}

TEST(TextFormat, PercentEncodingLeavesNothingThatAUrlCouldMisread)
{
    EXPECT_EQ(PercentEncode("a b&c=/é~"), "a%20b%26c%3D%2F%C3%A9~");
}

} // namespace
} // namespace Base
