#pragma once

#include "base/OrderedMap.h"
#include "framework/conditions/KGCondition.h"
#include "framework/configuration/Configuration.h"
#include "items/ItemState.h"
#include "progression/equipment/EquipmentInfoData.h"

namespace Equipments {

// The catalogues of equipment and of potions, and what promoting and dropping a piece costs and gives.
struct EquipmentsConfiguration : Configuration {
    // A piece of equipment whose id is taken already is reported and left out; a potion replaces what had its id.
    // Throws for a promotion table that does not reach the top star, or a fragment table without every rarity.
    void Parse() override;

    // The piece of equipment with that id, or else the first such potion. Throws when there is neither.
    const EquipmentInfoData& GetEntry(int id) const;

    // The copies that a promotion from so many stars uses up, and what it costs.
    int PiecesRequired(int stars) const { return piecesRequires.at(std::size_t(stars)); }
    const Items::ItemState& PromotePrice(int stars) const { return promotePrices.at(std::size_t(stars)); }

    // For dropping one piece.
    int FragmentsFor(Items::Rarity rarity) const { return fragmentsDropPerRarity.at(std::size_t(rarity)); }

    std::vector<EquipmentInfoData> GameEquipments;
    std::vector<EquipmentInfoData> GamePotions;
    std::vector<int> piecesRequires; // By stars.
    std::vector<Items::ItemState> promotePrices; // By stars.
    std::vector<int> fragmentsDropPerRarity; // By rarity.
    std::optional<KGCondition> condition;

    OrderedMap<int, EquipmentInfoData> AllEquipmentsAndPotions;
    OrderedMap<Items::Rarity, std::vector<EquipmentInfoData>> EquipmentsAndPotionsByRarityMap;
    OrderedMap<EquipmentType, OrderedMap<Items::Rarity, std::vector<EquipmentInfoData>>>
        EquipmentsAndPotionsByTypeAndRarity;

    RECORD(EquipmentsConfiguration, REMOTE_FIELD(GameEquipments), REMOTE_FIELD(GamePotions),
        REMOTE_FIELD_AS(piecesRequires, "PiecesRequires"), REMOTE_FIELD_AS(promotePrices, "PromotePrices"),
        REMOTE_FIELD_AS(fragmentsDropPerRarity, "FragmentsDropPerRarity"), REMOTE_FIELD_AS(condition, "Condition"));
};

} // namespace Equipments
