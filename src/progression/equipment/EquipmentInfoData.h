#pragma once

#include "progression/effects/EffectData.h"
#include "ui/sprites/GameSprite.h"

#include <optional>
#include <vector>

namespace Equipments {

// All but the last are the slots in which a piece is worn.
// clang-format off
#define EQUIPMENT_TYPE_VALUES(X) \
    X(Sword) X(Shield) X(Helmet) X(Suit) X(Pants) X(Boots) X(Accessories) X(Badge) X(Potion)
// clang-format on
NAMED_ENUM(EquipmentType, EQUIPMENT_TYPE_VALUES);

// A piece of equipment or a potion, in the catalogue or in the player's hands.
struct EquipmentInfoData {
    static constexpr int MaxStars = 12;

    // The picture that is named like the piece. Throws when there is none.
    GameSprite SpriteId() const;

    EquipmentInfoData Clone() const { return *this; }

    // Turns experience into levels on the player's curve. Tells whether the piece rose.
    bool TryLevelUp();

    // What level and stars add to the first effect. None at level 1 without stars, and for a piece without effects.
    std::optional<Effects::EffectData> GetExtraEffect() const;

    int Id = 0;
    std::string Name;
    int Stars = 0;

    // Copies beyond the first.
    int Pieces = 0;

    Items::Rarity Rarity{};
    int Level = 0;
    std::int64_t Exp = 0;
    EquipmentType Type{};
    std::vector<Effects::EffectData> Effects;

    // How long a potion lasts.
    int TotalMinutes = 0;

    RECORD(EquipmentInfoData, FIELD(Id), FIELD(Name), FIELD(Stars), FIELD(Pieces), FIELD(Rarity), FIELD(Level),
        FIELD(Exp), FIELD(Type), FIELD(Effects), FIELD(TotalMinutes));
};

// A potion that is running.
struct ActivePotionData {
    EquipmentInfoData PotionData;

    // Server time in Unix milliseconds.
    std::int64_t ExpiredTime = 0;

    RECORD(ActivePotionData, FIELD(PotionData), FIELD(ExpiredTime));
};

} // namespace Equipments
