#pragma once

#include "framework/Prelude.h"
#include "items/Rarity.h"

namespace Effects {

// The first four multiply a duel stat by 1 + value / 100. The others add percentage points to one.
// clang-format off
#define EFFECT_TYPE_VALUES(X) \
    X(DamageIncrease) X(HealthIncrease) X(PVPDamageIncrease) X(PVPHealthIncrease) X(GoldDropIncrease) \
    X(ExpDropIncrease) X(DoubleDamageChanceIncrease) X(TripleDamageChanceIncrease) X(DodgeChanceIncrease)
// clang-format on
NAMED_ENUM(EffectType, EFFECT_TYPE_VALUES);

constexpr bool IsMultiplier(EffectType type)
{
    return type >= EffectType::DamageIncrease && type <= EffectType::PVPHealthIncrease;
}

// The colour of a rarity as rich text writes it: "RRGGBB".
std::string RarityColorHex(Items::Rarity rarity);

// One bonus to a duel stat, as equipment, potions, eggs, skill nodes and VIP levels give them.
struct EffectData {
    // Rich text: "PVE Damage Increase: +5%", with the value in the colour "RRGGBB" or else in that of the rarity.
    std::string GetDescription(std::optional<std::string_view> overrideColorHex = {}) const;

    EffectType Type{};

    // Only colours the value in texts.
    Items::Rarity Rarity{};

    double Value = 0;

    RECORD(EffectData, FIELD(Type), FIELD(Rarity), FIELD(Value));
};

} // namespace Effects
