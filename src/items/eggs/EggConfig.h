#pragma once

#include "base/Decimal.h"
#include "duels/DuelsVulnerableEggAlgo.h"
#include "items/eggs/EggType.h"
#include "progression/effects/EffectData.h"
#include "skills/DuelSkill.h"
#include "ui/sprites/GameSprite.h"

namespace Eggs {

// One kind of egg in the catalogue.
struct EggConfig {
    std::string Name;
    int Id = 0;
    Items::Rarity Rarity{};
    EggType Type{};
    GameSprite SpriteID{};

    // Factors on the health and the damage of the side that the egg fights for.
    Decimal HP;
    Decimal ATK;

    // Attacks per second, the targets of each, and how they are chosen.
    Decimal SPD;
    Decimal AOE;
    Duels::DuelsVulnerableEggAlgo STG{};

    // The price of dropping the egg on the board.
    int ManaRequire = 0;

    // Not consulted: the first row of the star table prices the unlock.
    int ShardsRequireToSummon = 0;

    Duels::DuelSkill Skill{};

    // The first counts once the egg is unlocked, the second while it is in the team.
    Effects::EffectData PassiveEffect;
    Effects::EffectData ActiveEffect;

    // The picture's size in the collection, and on a duel board.
    int Width = 0;
    int Height = 0;
    int DuelsWidth = 0;
    int DuelsHeight = 0;

    RECORD(EggConfig, FIELD(Name), FIELD_AS(Id, "ID"), FIELD(Rarity), FIELD(Type), FIELD(SpriteID), FIELD(HP),
        FIELD(ATK), FIELD(SPD), FIELD(AOE), FIELD(STG), FIELD(ManaRequire), FIELD(ShardsRequireToSummon), FIELD(Skill),
        FIELD(PassiveEffect), FIELD(ActiveEffect), FIELD(Width), FIELD(Height), FIELD(DuelsWidth), FIELD(DuelsHeight));
};

// The price of one more star.
struct StarUpgradeConfigData {
    int TargetStar = 0;
    int ShardsRequire = 0;
    int GemsRequire = 0;

    RECORD(StarUpgradeConfigData, FIELD(TargetStar), FIELD(ShardsRequire), FIELD(GemsRequire));
};

} // namespace Eggs
