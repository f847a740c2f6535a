/*
 * Checks tables of numbers against the exact text shown to the player, for amounts, letter
 * suffixes, levels and times.
 */
#include "framework/utils/KGFormatUtils.h"
#include "framework/utils/TimeFormatUtils.h"

#include <gmock/gmock.h>

#include <cmath>

namespace KGInfrastructure {
namespace {

using namespace KGFormatUtils;
using namespace TimeFormatUtils;

TEST(KGFormatUtils, AmountsGetALetterForEachThousand)
{
    // Below 1000 the fraction is cut and no letter is added; negative amounts lose their sign and
    // get no letter either. With -1 up to three decimals remain: 1500.9 first becomes 1500, then
    // 1.5A. Halves round up, so 12.5 gives 13A. The letter is chosen before rounding, hence 1000A
    // for 999,999.
    const std::tuple<double, int, const char*> cases[] = {{0, 1, "0"}, {999.99, 2, "999"}, {-0.5, 1, "0"},
        {-1500, 1, "1500"}, {-5e9, 1, "5000000000"}, {1000, 1, "1A"}, {1500.9, -1, "1.5A"}, {1005, 2, "1.01A"},
        {12'500, 0, "13A"}, {1'234'567, 1, "1.2B"}, {1'234'567, 2, "1.23B"}, {1'234'567, -1, "1.235B"},
        {999'999, 1, "1000A"}, {999'999, 3, "999.999A"}, {2e78, 1, "2Z"}, {2e81, 1, "2AA"}, {HUGE_VAL, 1, "∞"},
        {-HUGE_VAL, 1, "∞"}, {std::nan(""), 1, "0"}};
    for (const auto& [amount, digits, text] : cases)
        EXPECT_EQ(FormatCurrency(amount, digits), text) << amount;
}

TEST(KGFormatUtils, SuffixesCountInLettersAndLevelsInGroups)
{
    // Index 0 is A and 25 is Z, so two letters run from 26 to 701 and three begin at 702.
    const std::pair<int, const char*> cases[] = {{-1, ""}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, suffix] : cases)
        EXPECT_EQ(ConvertToAlphabetSuffix(index), suffix);
    EXPECT_EQ(FormatLevel(1'234'567), "1,234,567");
}

TEST(TimeFormatUtils, EachPlaceHasItsOwnForm)
{
    // The texts stand in the order of the calls below. The last form leaves out zero parts and
    // keeps a trailing space after minutes, hours or days.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {-65, {"-01:-05", "-5sec", "-5 sec", "FINISHED", "-1M -5S"}},
        {0, {"00:00", "0sec", "0 sec", "FINISHED", ""}},
        {5, {"00:05", "5sec", "5 sec", "5S", "5S"}},
        {60, {"01:00", "1M 0S", "1m 0s", "1M 0S", "1M "}},
        {3600, {"01:00:00", "1H", "1h", "1H 0M", "1H "}},
        {3725, {"01:02:05", "1H 2M", "1h 2m", "1H 2M", "1H 2M "}},
        {86'460, {"1d 00:01:00", "1D", "1d", "1D 0H", "1D 1M "}},
        {93'784, {"1d 02:03:04", "1D 2H", "1d 2h", "1D 2H", "1D 2H 3M "}},
    };
    for (const auto& [seconds, texts] : cases)
        EXPECT_THAT(texts,
            testing::ElementsAre(GetTimeStandardFormat(seconds), GetFactoryTimerFormat(seconds),
                GetEnergyTimerFormat(seconds), GetBadgeTimerFormat(seconds), GetIdleRewardsTimeFormat(seconds)));
    // Minutes run past 59 instead of turning into hours, and the fraction is dropped.
    EXPECT_EQ(FormatTimeMMSS(3725.9f), "62:05");
}

} // namespace
} // namespace KGInfrastructure
