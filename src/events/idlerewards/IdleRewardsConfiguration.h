#pragma once

#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace IdleRewards {

struct IdleRewardsConfiguration : Configuration {
    // Every extra says how many minutes earn one of it, as a whole number.
    void Parse() override;

    KGBadgeData badgeData; // Its condition also gates the pop-up.
    Items::ItemState GoldPerHour; // Bags of gold an hour, worth what the convert master says.
    Items::ItemState ExpPerHour; // Bags of experience an hour.

    // Each carries "minutesRequire" in its metadata: the minutes for one unit of its amount. What is granted is a new
    // item of its type and rarity only, so these are plain currencies.
    std::vector<Items::ItemState> extraRewards;

    int maxIdleRewardsDuration = 0; // Seconds, before the VIP level adds to it.
    int minimumSecondsToTrigger = 0; // From here the badge has a red dot, and the pop-up opens at log-in.

    RECORD(IdleRewardsConfiguration, REMOTE_FIELD_AS(badgeData, "BadgeData"), REMOTE_FIELD(GoldPerHour),
        REMOTE_FIELD(ExpPerHour), REMOTE_FIELD(extraRewards), REMOTE_FIELD(maxIdleRewardsDuration),
        REMOTE_FIELD(minimumSecondsToTrigger));
};

// The minutes that earn one unit of an extra; the largest int when it does not say, which never pays.
int MinutesRequired(const Items::ItemState& extra);

} // namespace IdleRewards
