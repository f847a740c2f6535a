/*
 * Turns the loaded lists into look-up tables, then links item types to info entries through equal
 * names.
 */
#include "items/ItemsConfiguration.h"

#include <stdexcept>

namespace Items {

void ItemsConfiguration::Parse()
{
    // Cleared first, so parsing again does not take old entries for duplicates.
    ItemsConfigByType.clear();
    for (const ItemConfig& item : itemsConfig)
        if (!ItemsConfigByType.TryAdd(item.Type, item))
            throw std::invalid_argument(fmt::format("The item type {} is listed twice.", item.Type));

    GameEntities.clear();
    for (const EntityInfo& entity : gameEntitiesInfo)
        GameEntities.Set(entity.Type, entity);

    // LevelChest has no namesake among the entities, so its link is set by hand and the loop
    // leaves it alone.
    ItemTypeToEntityType = {{ItemType::LevelChest, EntityType::RandomChest}};
    for (const ItemType type : ValuesOf<ItemType>())
        if (const auto namesake = ParseEnum<EntityType>(NameOf(type)))
            ItemTypeToEntityType.Set(type, *namesake);
}

const EntityInfo* ItemsConfiguration::EntityOf(ItemType type) const
{
    const EntityType* entity = ItemTypeToEntityType.Find(type);
    return entity ? GameEntities.Find(*entity) : nullptr;
}

} // namespace Items
