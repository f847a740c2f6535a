/*
 * Draws an egg in a frame with a "New!" chip above it. Build makes the parts, and Initialize then
 * looks up the egg's configuration by its id to find the picture.
 */
#include "items/chests/view/EggChestTile.h"

#include "items/eggs/CollectionService.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Chests {

void EggChestTile::Build()
{
    Add(kit::Icon("ui/frame-none", 224).Bind(backgroundImage));
    Add(kit::Icon(160).Bind(eggImage));
    // Stays hidden until Initialize learns whether the egg is new.
    Add(kit::Chip("New!", kit::Alert).At(Anchor::Top).Hidden().Bind(newTitle));
}

void EggChestTile::Initialize(const Eggs::EggInfo& eggInfo, bool isNew)
{
    const auto& egg = ServiceLocator::Get<Eggs::CollectionService>().GetEggConfig(eggInfo.State.id);
    eggImage->SetSprite(SpritesService::GetSprite(egg.SpriteID));
    newTitle->SetActive(isNew);
}

} // namespace Chests
