#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
#include "progression/effects/EffectData.h"

namespace VIP {

struct VIPConfiguration : Configuration {
    // Throws for a list that is shorter than there are levels.
    void Parse() override;

    // What a level brings, as lines of rich text; nothing for a level that is not configured. They name items, so they
    // are made when asked for.
    std::vector<std::string> VIPBenefits(int level) const;

    int amountOfVIPLevels = 0;
    std::vector<int> amountOfPointsToUpVIPLevel; // In all, to leave each level from 0 on.

    // An entry for each level from 1.
    std::vector<std::vector<Items::ItemState>> VIPRewards; // Given once.
    std::vector<std::vector<Items::ItemState>> dailyRewardsPerVIPLevel;
    std::vector<int> VIPExtraIdleDuration; // In hours.
    std::vector<std::vector<Effects::EffectData>> VIPEffectsPerLevel;

    KGBadgeData badgeData;

    RECORD(VIPConfiguration, REMOTE_FIELD_AS(amountOfVIPLevels, "AmountOfVIPLevels"),
        REMOTE_FIELD_AS(amountOfPointsToUpVIPLevel, "AmountOfPointsToUpVIPLevel"), REMOTE_FIELD(VIPRewards),
        REMOTE_FIELD_AS(dailyRewardsPerVIPLevel, "DailyRewardsPerVIPLevel"), REMOTE_FIELD(VIPExtraIdleDuration),
        REMOTE_FIELD(VIPEffectsPerLevel), REMOTE_FIELD_AS(badgeData, "BadgeData"));
};

// A level's entry in one of the lists above. A saved level may lie past the list's end, and then gets the last entry.
// Level 0 has an empty one.
template <class Entry>
const Entry& EntryOfLevel(const std::vector<Entry>& byLevel, int level)
{
    static const Entry none{};
    return level < 1 || byLevel.empty() ? none : byLevel[std::min(std::size_t(level), byLevel.size()) - 1];
}

} // namespace VIP
