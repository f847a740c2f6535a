/*
 * Looks up pictures by GameSprite and turns settings into colours. One shared SpriteSet finds
 * every picture in its constructor; Initialize asks for it before the service reports itself
 * ready, and GetSprite then reads it by index. A rarity's colour comes from the configuration,
 * whose length Parse checks.
 */
#include "ui/sprites/SpritesService.h"

#include "framework/logging/KGLogService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace KGInfrastructure {
namespace {

class SpriteSet {
public:
    SpriteSet()
    {
        // The position in the vector serves as the key in Find, so ValuesOf must list the values
        // from 0 up without gaps.
        for (const GameSprite id : ValuesOf<GameSprite>())
            _sprites.push_back(Sprite::Find("sprites/" + NameOf(id)));
    }

    Sprite Find(GameSprite id) const
    {
        const auto index = static_cast<std::size_t>(id);
        return index < _sprites.size() ? _sprites[index] : Sprite();
    }

private:
    std::vector<Sprite> _sprites;
};

void Log(KGLogType type, std::string_view text)
{
    if (auto* log = ServiceLocator::Find<KGLogService>())
        log->SendLog(type, "SpritesService", "GetSprite", text);
}

float ToEightBits(float channel)
{
    // Snaps to the nearest of 256 steps: 0.5 becomes 127.5, rounds to 128 and returns 128/255,
    // about 0.502.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255;
}

} // namespace

void SpritesConfiguration::Parse()
{
    if (RarityColors.size() < ValuesOf<Items::Rarity>().size())
        throw std::invalid_argument("RarityColors needs a colour for every rarity, None included");
}

void SpritesService::Initialize()
{
    Shared<SpriteSet>();
    _isReady = true;
}

Sprite SpritesService::GetSprite(GameSprite sprite)
{
    if (sprite == GameSprite::None)
        Log(KGLogType::Warning, "missing sprite");

    const SpriteSet& sprites = Shared<SpriteSet>();
    // An empty sprite tests false, whether the value was out of range or its picture was not
    // found.
    if (const Sprite found = sprites.Find(sprite))
        return found;
    Log(KGLogType::Error, "missing sprite (" + NameOf(sprite) + ") -> fallback to default icon");
    return sprites.Find(GameSprite::None);
}

Color SpritesService::GetColor(std::string_view hex)
{
    return Color::FromHtml(hex).value_or(Transparent);
}

Color SpritesService::GetRarityColor(Items::Rarity rarity) const
{
    const Color color = Configuration.RarityColors.at(static_cast<std::size_t>(rarity));
    return {ToEightBits(color.r), ToEightBits(color.g), ToEightBits(color.b), ToEightBits(color.a)};
}

} // namespace KGInfrastructure
