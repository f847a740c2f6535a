#pragma once

#include "engine/scene/Node.h"
#include "framework/signals/Signal.h"
#include "items/chests/ChestData.h"

namespace KGInfrastructure {

// Floats an icon and an amount up from a node.
struct NotifyRewardPayload {
    Ref<Node> Source;
    GameSprite Icon = GameSprite::None;
    double Amount = 0;
    float Scale = 1;

    bool operator==(const NotifyRewardPayload&) const = default;
};
struct NotifyRewardSignal : Signal<NotifyRewardPayload> {};

// Opens a chest panel with fixed contents.
struct ShowRewardsTooltipPayload {
    std::string Name;
    GameSprite Sprite = GameSprite::None;
    std::vector<Items::ItemState> Rewards;

    RECORD(ShowRewardsTooltipPayload, FIELD(Name), FIELD(Sprite), FIELD(Rewards));
};
struct ShowRewardsTooltipSignal : Signal<ShowRewardsTooltipPayload> {};

// Opens a chest panel with the odds of a random chest,
struct ShowRandomChestTooltipPayload {
    std::string Name;
    Chests::RandomChestData ChestData;

    RECORD(ShowRandomChestTooltipPayload, FIELD(Name), FIELD(ChestData));
};
struct ShowRandomChestTooltipSignal : Signal<ShowRandomChestTooltipPayload> {};

// or of one level of a level chest.
struct ShowLevelChestTooltipPayload {
    std::string Name;
    Chests::LevelChestData ChestData;
    int LevelIndex = 0;

    RECORD(ShowLevelChestTooltipPayload, FIELD(Name), FIELD(ChestData), FIELD(LevelIndex));
};
struct ShowLevelChestTooltipSignal : Signal<ShowLevelChestTooltipPayload> {};

} // namespace KGInfrastructure
