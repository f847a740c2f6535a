#include "items/ItemState.h"

namespace Items {

ItemState ItemState::CreateItem(ItemType type, double amount)
{
    return CreateItem(type, Items::Rarity::None, amount);
}

ItemState ItemState::CreateItem(ItemType type, Items::Rarity rarity, double amount)
{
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
    return id.IsNumber() ? id.AsNumberText() : id.AsString();
}

int ItemState::CatalogueId() const
{
    return Json::Parse(MetadataId()).AsInt();
}

ItemState ItemState::Clone() const
{
    ItemState clone = *this;
    clone.name.reset();
    return clone;
}

} // namespace Items
