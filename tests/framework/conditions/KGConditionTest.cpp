/*
 * Checks unlock conditions against a loaded player and the server clock, together with the text
 * shown for them. One table serves twice: first without a player, when no rule may be met, then
 * with a player whose values sit on the edges of the rules.
 */
#include "framework/conditions/KGCondition.h"

#include "framework/StartupTest.h"

namespace {

using KGConditionTest = StartupTest;
using enum KGConditionType;

TEST_F(KGConditionTest, EachRuleReadsItsOwnValueAndNoneIsMetWithoutAPlayer)
{
    // Numeric values may come as text, with surrounding white space and one plus sign. A fraction,
    // a doubled sign or a number beyond 32 bits leaves the rule unmet, even 4.5 against level 5.
    // The description repeats the value as it was given.
    const struct {
        KGCondition condition;
        bool isMet;
        std::string description;
    } cases[] = {
        {{MinimumLevel, 5}, true, "Level 5"},
        {{MinimumLevel, "5"}, true, "Level 5"},
        {{MinimumLevel, Json::Parse("5.0")}, true, "Level 5"},
        {{MinimumLevel, 6}, false, "Level 6"},
        {{MinimumLevel, 4.5}, false, "Level 4.5"},
        {{MinimumLevel, "five"}, false, "Level five"},
        {{MinimumLevel, " +5\n"}, true, "Level  +5\n"},
        {{MinimumLevel, "++5"}, false, "Level ++5"},
        {{MinimumLevel, "+ 5"}, false, "Level + 5"},
        {{MinimumLevel, "5000000000"}, false, "Level 5000000000"},
        {{MinimumLevel}, false, "Level "},
        {{MaximumLevel, 5}, true, "Max Level 5"},
        {{MaximumLevel, 4}, false, "Max Level 4"},
        {{KGConditionType::VIP, 2}, true, "VIP 2"},
        {{KGConditionType::VIP, 3}, false, "VIP 3"},
        {{Progress, 30}, true, "Stage 30"},
        {{Progress, 31}, false, "Stage 31"},
        {{Premium}, true, "Premium"},
        {{TreasureHuntActivation}, false, "Treasure Hunt Event"},
        {{PackagePurchased, "starter"}, true, ""},
        {{PackagePurchased, "Starter"}, false, ""},
        {{ComingSoon}, false, "Coming Soon"},
    };
    AddClock();
    StepUntilLoaded();
    for (const auto& test : cases)
        EXPECT_FALSE(IsConditionMet(test.condition)) << test.condition;

    // The hunt opens at 10:00:01 UTC, one second after the time the backend gives, so it is still
    // closed during the loop and open after Pass(1). The purchase counts although its expiry lies
    // far in the past.
    LoadPlayer() = ReadJson<KGPlayer>(R"({
        "LevelNamespace": {"Level": 5},
        "VIPNamespace": {"VIP": 2, "IsPremium": true},
        "DuelsNamespace": {"Progression": {"Progress": 30}},
        "TreasureHuntNamespace": {"NextStageOpenTimestamp": 1714557601000},
        "PromotionNamespace": {"PurchasedProducts": [{"Id": "starter", "ExpiredTimestamp": 1}]}})");
    for (const auto& test : cases) {
        EXPECT_EQ(IsConditionMet(test.condition), test.isMet) << test.condition;
        EXPECT_EQ(KGConditionExtensions::Description(test.condition), test.description);
    }
    Pass(1);
    EXPECT_TRUE(IsConditionMet(KGCondition{TreasureHuntActivation}));
}

TEST_F(KGConditionTest, NoConditionIsMet)
{
    // An absent condition locks nothing, yet its description is still "Lock".
    EXPECT_TRUE(IsConditionMet(std::nullopt));
    EXPECT_EQ(KGConditionExtensions::Description(std::nullopt), "Lock");
}

} // namespace
