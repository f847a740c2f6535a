#pragma once

#include "base/DateTime.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"

namespace Leaderboard {

struct LeaderboardConfiguration : Configuration {
    GameSprite ScoreSprite = GameSprite::None; // Beside every score of the world tab.
    KGBadgeData BadgeData;
    Base::DayOfWeek RewardsDay =
        Base::DayOfWeek::Sunday; // The countdown runs to the first moment of the next such day, in UTC.
    std::string WorldLeaderboardDescription;
    std::string ClansLeaderboardDescription;

    RECORD(LeaderboardConfiguration, REMOTE_FIELD_AS(ScoreSprite, "ScoreSpriteId"), REMOTE_FIELD(BadgeData),
        REMOTE_FIELD(RewardsDay), REMOTE_FIELD(WorldLeaderboardDescription), REMOTE_FIELD(ClansLeaderboardDescription));
};

} // namespace Leaderboard
