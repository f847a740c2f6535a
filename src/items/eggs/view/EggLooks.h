#pragma once

#include "engine/widgets/Sprite.h"
#include "items/eggs/EggConfig.h"
#include "items/eggs/EggInfo.h"
#include "ui/View.h"

// What the tab and the details pop-up show alike.
namespace Eggs {

// The egg's own scenery, 540 x 720, with the place for its feet at 270, 570.
Sprite BackgroundOf(const EggConfig& egg);
Sprite EmblemOf(EggType type);
Color ColorOf(Items::Rarity rarity);

// Fills a bar and its caption with the shards towards the next star, or with `atLastStar`.
void ShowShards(const EggInfo& egg, kit::Bar& bar, Text& caption, std::string_view atLastStar);

} // namespace Eggs
