/*
 * Checks Base64 in both directions, and that malformed text gives no value.
 */
#include "base/Base64.h"

#include <gtest/gtest.h>

namespace {

using namespace Base;

TEST(Base64, EveryLengthOfTailHasItsStandardForm)
{
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"E", "RQ=="}, {"Eg", "RWc="}, {"Egg", "RWdn"},
        {std::string("\xfb\xff\xfe\0", 4), "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64, OtherTextIsRefused)
{
    // Missing padding, too few bits, a space, and padding before the end.
    for (const char* text : {"RWd", "R===", "RW n", "RQ==RQ=="})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

} // namespace
