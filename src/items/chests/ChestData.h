#pragma once

#include "items/ItemState.h"

#include <vector>

namespace Chests {

// Its chance is its weight in the sum of its table's weights.
struct WeightItem {
    int Weight = 0;
    Items::ItemState Reward;

    RECORD(WeightItem, FIELD(Weight), FIELD(Reward));
};

// A fixed chest gives all of its rewards.
struct ChestData {
    GameSprite SpriteId = GameSprite::None;
    std::vector<Items::ItemState> Rewards;

    RECORD(ChestData, FIELD(SpriteId), FIELD(Rewards));
};

// A random chest gives one draw.
struct RandomChestData {
    GameSprite SpriteId = GameSprite::None;
    std::vector<WeightItem> Rewards;

    RECORD(RandomChestData, FIELD(SpriteId), FIELD(Rewards));
};

// A level chest gives one draw from the table of its level, which rises as the player buys it.
struct LevelChestData {
    GameSprite SpriteId = GameSprite::None;
    std::vector<int> ExpPerLevel; // The experience, counted from 0, at which each level ends.
    std::vector<std::vector<WeightItem>> Rewards;

    RECORD(LevelChestData, FIELD(SpriteId), FIELD(ExpPerLevel), FIELD(Rewards));
};

// The chance of each entry as the player reads it: "25%", "0.05%". Throws when no entry has any weight.
std::vector<std::string> DescribeOdds(const std::vector<WeightItem>& table);

} // namespace Chests
