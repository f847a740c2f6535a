#pragma once

#include "base/DateTime.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"

namespace Arena {

struct ArenaConfiguration : Configuration {
    // How many ranks above and below the player's own an opponent may come from.
    int minimumBattleRankingRange = 0;
    int maximumBattleRankingRange = 0;
    int arenaTilesSpacing = 0; // Added to the height of a row of the list.
    KGBadgeData BadgeData;
    Base::DayOfWeek ArenaDay = Base::DayOfWeek::Monday; // The week ends at its first moment, in UTC.
    int ArenaCooldownInMinutes = 0; // The arena stays closed so long after.
    // What a fight costs without a ticket, by how many such fights were bought today; the last stands for the rest.
    // The amounts are what is paid, so they are positive.
    std::vector<Items::ItemState> OutOfTicketsPrices;

    RECORD(ArenaConfiguration, REMOTE_FIELD_AS(minimumBattleRankingRange, "MinimumBattleRankingRange"),
        REMOTE_FIELD_AS(maximumBattleRankingRange, "MaximumBattleRankingRange"),
        REMOTE_FIELD_AS(arenaTilesSpacing, "ArenaTilesSpacing"), REMOTE_FIELD(BadgeData), REMOTE_FIELD(ArenaDay),
        REMOTE_FIELD(ArenaCooldownInMinutes), REMOTE_FIELD(OutOfTicketsPrices));
};

} // namespace Arena
