#pragma once

#include "base/Json.h"
#include "framework/Prelude.h"
#include "items/ItemType.h"
#include "items/Rarity.h"
#include "ui/sprites/GameSprite.h"

#include <optional>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Items {

struct ItemConfig;

// An amount of one item type: every reward, and with a negative amount every price.
//
//     ItemState::CreateItem(ItemType::EggCard, 5).AddMetadata({{"id", eggId}}).Use();
struct ItemState {
    static ItemState CreateItem(ItemType type, double amount);
    static ItemState CreateItem(ItemType type, Items::Rarity rarity, double amount);

    // Replaces the metadata.
    ItemState& AddMetadata(JsonObject metadata);

    // The metadata's "id" as text, whether it was given as a string or as a number. Throws when there is none.
    std::string MetadataId() const;
    static std::string IdIn(const Json& metadata);

    // The same as a number, for eggs and equipment. Throws when it is none.
    int CatalogueId() const;

    // Of any of the three kinds.
    bool IsChest() const
    {
        return Type == ItemType::Chest || Type == ItemType::RandomChest || Type == ItemType::LevelChest;
    }

    // A copy that shows its type's own name again.
    ItemState Clone() const;

    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    void SetSpriteId(GameSprite overrideSpriteId) { spriteId = overrideSpriteId; }

    // Grants the item or pays the price. Nothing happens unless ItCanBeUse.
    void Use() const;
    bool ItCanBeUse() const;

    // The override, or else what the settings give the item. These throw for an item that the settings do not know.
    GameSprite SpriteId() const;
    Sprite ItemSprite() const;
    std::string ItemName() const;

    // Null for a type that has no settings.
    const ItemConfig* Config() const;

    ItemType Type{};
    double amount = 0;
    Items::Rarity Rarity = Items::Rarity::None;

    // An object, or null. Its "id" names the egg, piece of equipment, chest, tournament or avatar frame.
    Json Metadata;

    std::optional<GameSprite> spriteId;
    std::optional<std::string> name;

    RECORD(ItemState, FIELD_AS(Type, "type"), FIELD(amount), FIELD_AS(Rarity, "rarity"), FIELD_AS(Metadata, "metadata"),
        FIELD(spriteId), FIELD(name));
};

// Uses the items in order. One that fails is reported, and does not cost the player the others.
void UseEach(const std::vector<ItemState>& items);

} // namespace Items
