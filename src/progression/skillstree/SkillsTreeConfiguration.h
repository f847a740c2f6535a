#pragma once

#include "base/OrderedMap.h"
#include "framework/conditions/KGBadgeData.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
#include "progression/effects/EffectData.h"

namespace SkillsTree {

#define SKILL_NODE_POSITION_TYPE_VALUES(X) X(Middle) X(Left) X(Right)
NAMED_ENUM(SkillNodePositionType, SKILL_NODE_POSITION_TYPE_VALUES);

struct SkillNodeConfigData {
    int Id = 0;
    Effects::EffectData Effect; // For each level.
    GameSprite SpriteId = GameSprite::None;
    int Capacity = 0; // The highest level.
    int Layer = 0; // From 0 at the bottom.
    SkillNodePositionType Position{};
    bool IsVIP = false; // Nothing reads it.

    // The ways in which arrows lead up from the node: straight, or a column to either side.
    std::vector<SkillNodePositionType> Edges;

    // The node is locked until all of these are full.
    std::vector<int> BlockList;

    RECORD(SkillNodeConfigData, FIELD(Id), FIELD(Effect), FIELD(SpriteId), FIELD(Capacity), FIELD(Layer),
        FIELD(Position), FIELD(IsVIP), FIELD(Edges), FIELD(BlockList));
};

struct SkillsTreeConfiguration : Configuration {
    // Throws for a block list that names no node.
    void Parse() override;

    std::vector<SkillNodeConfigData> skillsConfig;
    Items::ItemState resetTreePrice;
    KGBadgeData badgeData;

    OrderedMap<int, SkillNodeConfigData> SkillById;
    OrderedMap<int, std::vector<SkillNodeConfigData>> SkillNodesByLayer;

    RECORD(SkillsTreeConfiguration, REMOTE_FIELD_AS(skillsConfig, "SkillsConfig"),
        REMOTE_FIELD_AS(resetTreePrice, "ResetTreePrice"), REMOTE_FIELD_AS(badgeData, "BadgeData"));
};

} // namespace SkillsTree
