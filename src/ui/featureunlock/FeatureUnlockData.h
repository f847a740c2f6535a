#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/conditions/KGCondition.h"
#include "framework/startup/KGGameState.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {

// One announcement.
struct FeatureUnlockData {
    std::string Title{}; // "Feature Unlocked!" when empty.
    std::string Name{}; // Shown, and saved in the list of what has been announced.
    std::string Description{};
    KGGameState State = KGGameState::Lobby; // Where it may be shown.
    GameSprite Sprite = GameSprite::None;
    Engine::Sprite InternalSprite{}; // When set, it is shown instead.
    std::optional<KGCondition> Condition{};
};

} // namespace KGInfrastructure
