/*
 * Describes an amount of an item and finds its picture and name, while leaving the granting and
 * paying to ItemsService. The metadata's "id" links an item to its entry in the egg, equipment,
 * chest or tournament data; other types rely on the settings of their item type. Overrides stored
 * on the item win over both. The look-ups go through ServiceLocator at each call, so those
 * services must be in place first.
 */
#include "items/ItemState.h"

#include "items/ItemsService.h"
#include "items/chests/ChestsService.h"
#include "items/eggs/CollectionService.h"
#include "progression/equipment/EquipmentsService.h"
#include "social/tournaments/TournamentService.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>
#include <stdexcept>

namespace Items {
namespace {

const Eggs::EggConfig& EggOf(const ItemState& item)
{
    return ServiceLocator::Get<Eggs::CollectionService>().GetEggConfig(item.CatalogueId());
}

const Equipments::EquipmentInfoData& EquipmentOf(const ItemState& item)
{
    return ServiceLocator::Get<Equipments::EquipmentsService>().Configuration.GetEntry(item.CatalogueId());
}

const ItemConfig& ConfigOf(const ItemState& item)
{
    return ServiceLocator::Get<ItemsService>().Configuration.ItemsConfigByType.At(item.Type);
}

} // namespace

ItemState ItemState::CreateItem(ItemType type, double amount)
{
    return CreateItem(type, Items::Rarity::None, amount);
}

ItemState ItemState::CreateItem(ItemType type, Items::Rarity rarity, double amount)
{
    // The metadata starts as an empty object, so types that are named by an id need AddMetadata
    // before their id is read.
    return {.Type = type, .amount = amount, .Rarity = rarity, .Metadata = JsonObject()};
}

ItemState& ItemState::AddMetadata(JsonObject metadata)
{
    Metadata = std::move(metadata);
    return *this;
}

std::string ItemState::MetadataId() const
{
    return IdIn(Metadata);
}

std::string ItemState::IdIn(const Json& metadata)
{
    const Json& id = metadata.At("id");
    // The number 12 and the string "12" both give "12", so either form finds the same entry.
    return id.IsNumber() ? id.AsNumberText() : id.AsString();
}

int ItemState::CatalogueId() const
{
    // Parsing the text again lets an id stored as a string serve as a number too.
    return Json::Parse(MetadataId()).AsInt();
}

ItemState ItemState::Clone() const
{
    // Only the name override is dropped; a sprite override, the metadata and the amount stay with
    // the copy.
    ItemState clone = *this;
    clone.name.reset();
    return clone;
}

void ItemState::Use() const
{
    ServiceLocator::Get<ItemsService>().UseItem(*this);
}

bool ItemState::ItCanBeUse() const
{
    return ServiceLocator::Get<ItemsService>().ItCanBeUse(*this);
}

GameSprite ItemState::SpriteId() const
{
    // The override comes first, so an item that has one needs neither an id nor settings for its
    // picture.
    if (spriteId)
        return *spriteId;
    switch (Type) {
    case ItemType::TournamentScore:
        return ServiceLocator::Get<Tournaments::TournamentService>().GetEventSprite(MetadataId());
    case ItemType::EggCard: return EggOf(*this).SpriteID;
    case ItemType::Equipment: return EquipmentOf(*this).SpriteId();
    case ItemType::Chest: return ServiceLocator::Get<Chests::ChestsService>().GetChestData(MetadataId()).SpriteId;
    case ItemType::RandomChest:
        return ServiceLocator::Get<Chests::ChestsService>().GetRandomChest(MetadataId()).SpriteId;
    case ItemType::LevelChest: return ServiceLocator::Get<Chests::ChestsService>().GetLevelChest(MetadataId()).SpriteId;
    default: return ConfigOf(*this).SpriteId;
    }
}

Sprite ItemState::ItemSprite() const
{
    return SpritesService::GetSprite(SpriteId());
}

std::string ItemState::ItemName() const
{
    // An empty override counts as none.
    if (name && !name->empty())
        return *name;
    if (Type == ItemType::Equipment) {
        // A piece of equipment without a name of its own takes that of the potion with its id.
        const auto& catalogue = ServiceLocator::Get<Equipments::EquipmentsService>().Configuration;
        const int id = CatalogueId();
        const auto piece = std::ranges::find(catalogue.GameEquipments, id, &Equipments::EquipmentInfoData::Id);
        // Both an unknown id and a piece with an empty name lead on to the potions; only an id
        // missing there as well throws.
        if (piece != catalogue.GameEquipments.end() && !piece->Name.empty())
            return piece->Name;
        const auto potion = std::ranges::find(catalogue.GamePotions, id, &Equipments::EquipmentInfoData::Id);
        if (potion == catalogue.GamePotions.end())
            throw std::out_of_range(fmt::format("No potion has the id {}.", id));
        return potion->Name;
    }
    return Type == ItemType::EggCard ? EggOf(*this).Name : ConfigOf(*this).Description;
}

const ItemConfig* ItemState::Config() const
{
    // Gives null where ConfigOf would fail, for callers that can do without settings.
    return ServiceLocator::Get<ItemsService>().GetItemConfig(Type);
}

void UseEach(const std::vector<ItemState>& items)
{
    // Each item gets its own guard, so an exception ends that item and not the loop. An item that
    // ItCanBeUse refuses throws nothing and is passed over without a report.
    for (const ItemState& item : items)
        Guarded("Reward error", [&item] { item.Use(); });
}

} // namespace Items
