#pragma once

#include "duels/DuelBoosterType.h"
#include "framework/conditions/KGCondition.h"
#include "items/EntityType.h"
#include "ui/sprites/GameSprite.h"

#include <optional>

namespace Duels {

// One booster of the duel screen. Damage and experience boosts last as long as the cooldown.
struct DuelBoosterConfigData {
    DuelBoosterType Type{};
    Items::EntityType Entity{};
    int GemCost = 0;
    GameSprite SpriteId = GameSprite::None;

    // Seconds or mana added, or a factor on damage or experience.
    float Effect = 0;
    std::string EffectFormat;

    // Only shown.
    int Duration = 0;
    std::string DurationFormat;

    // Duel seconds.
    int Cooldown = 0;

    std::optional<KGCondition> Condition;
    bool IsActive = false;

    RECORD(DuelBoosterConfigData, FIELD(Type), FIELD(Entity), FIELD(GemCost), FIELD(SpriteId), FIELD(Effect),
        FIELD(EffectFormat), FIELD(Duration), FIELD(DurationFormat), FIELD(Cooldown), FIELD(Condition),
        FIELD(IsActive));
};

} // namespace Duels
