#pragma once

#include "base/OrderedMap.h"
#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemType.h"
#include "progression/workshop/DuelFormulaType.h"
#include "progression/workshop/WorkshopUpgradeType.h"
#include "ui/sprites/GameSprite.h"

namespace Workshop {

struct WorkshopCategoryData {
    std::string Name;
    std::optional<KGCondition> Condition; // Until it is met, the heading has no tiles under it.

    RECORD(WorkshopCategoryData, FIELD(Name), FIELD(Condition));
};

// One tile of the workshop.
struct WorkshopUpgradeConfig {
    std::string Name;
    std::string Category;
    WorkshopUpgradeType Type{};
    Items::ItemType PriceCurrency{};
    DuelFormulaType PriceFormulaType{};

    // {0} is the total in the first, and what the next level adds in the second.
    std::string EffectFormat;
    std::string NextLevelEffectFormat;

    // Only for the text: it must name the formula that the combat stats use for this type.
    DuelFormulaType EffectFormulaType{};

    GameSprite SpriteId = GameSprite::None;
    std::optional<KGCondition> Condition;
    std::optional<int> MaxLevel;

    RECORD(WorkshopUpgradeConfig, FIELD(Name), FIELD(Category), FIELD(Type), FIELD(PriceCurrency),
        FIELD(PriceFormulaType), FIELD(EffectFormat), FIELD(NextLevelEffectFormat), FIELD(EffectFormulaType),
        FIELD(SpriteId), FIELD(Condition), FIELD(MaxLevel));
};

struct WorkshopConfiguration : Configuration {
    // Of two categories with one name the first holds, and the other is logged.
    void Parse() override;

    // Both in the order shown.
    std::vector<WorkshopCategoryData> workshopCategories;
    std::vector<WorkshopUpgradeConfig> workshopUpgradeConfigs;

    OrderedMap<std::string, WorkshopCategoryData> workshopCategoriesMap;

    RECORD(WorkshopConfiguration, REMOTE_FIELD_AS(workshopCategories, "WorkshopCategories"),
        REMOTE_FIELD_AS(workshopUpgradeConfigs, "WorkshopUpgradeConfigs"));
};

} // namespace Workshop
