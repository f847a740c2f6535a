/*
 * Looks up the pictures and colours that stand for an egg's traits, partly by names put together
 * from enum names, so renaming such a value also changes which sprite is sought.
 */
#include "items/eggs/view/EggLooks.h"

#include "base/Ascii.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Eggs {

Sprite BackgroundOf(const EggConfig& egg)
{
    // A name that matches no GameSprite falls back to the enum's zero value.
    return SpritesService::GetSprite(ParseEnum<GameSprite>(NameOf(egg.SpriteID) + "Background").value_or(GameSprite{}));
}

Sprite EmblemOf(EggType type)
{
    return Sprite::Named("ui/type-" + Ascii::ToLower(NameOf(type)));
}

Color ColorOf(Items::Rarity rarity)
{
    return ServiceLocator::Get<SpritesService>().GetRarityColor(rarity);
}

void ShowShards(const EggInfo& egg, kit::Bar& bar, Text& caption, std::string_view atLastStar)
{
    const StarUpgradeConfigData* next = egg.NextStar();
    caption.SetText(next ? fmt::format("{}/{}", egg.State.shards, next->ShardsRequire) : std::string(atLastStar));
    // 30 of 120 shards fill a quarter; without a next star the bar is full.
    bar.SetValue(next ? static_cast<float>(egg.State.shards) / static_cast<float>(next->ShardsRequire) : 1);
    if (!next)
        bar.SetColor(kit::Gold);
    else
        bar.SetColor(egg.State.shards >= next->ShardsRequire ? kit::BarColor::Health : kit::BarColor::Mana);
}

} // namespace Eggs
