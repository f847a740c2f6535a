#pragma once

#include "base/Decimal.h"
#include "framework/conditions/KGCondition.h"
#include "ui/badges/BadgeLocation.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {

// A feature's icon on the home screen, as its settings describe it.
struct KGBadgeData {
    std::string EventId; // The key under which the badge is registered.
    std::string Title;
    GameSprite IconId = GameSprite::None;
    float IconScaleX = 1;
    float IconScaleY = 1;
    int Priority = 0; // Higher comes first in its location.
    bool IsDynamic = false; // Made while the game runs, not placed in the scene.
    bool ShouldDisplayTimer = false;
    BadgeLocation Location = BadgeLocation::Menu;
    std::string BadgeTitleColor = "#FFFFFF";
    std::string BadgeTimerColor = "#FFFFFF";
    std::string BackgroundColor = "#2F3049";
    Decimal BadgeYOffset; // Raises the icon.
    std::optional<KGCondition> Condition; // The badge is locked until it is met.

    RECORD(KGBadgeData, FIELD(EventId), FIELD(Title), FIELD(IconId), FIELD(IconScaleX), FIELD(IconScaleY),
        FIELD(Priority), FIELD(IsDynamic), FIELD(ShouldDisplayTimer), FIELD(Location), FIELD(BadgeTitleColor),
        FIELD(BadgeTimerColor), FIELD(BackgroundColor), FIELD(BadgeYOffset), FIELD(Condition));
};

} // namespace KGInfrastructure
