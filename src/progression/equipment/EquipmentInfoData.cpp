#include "progression/equipment/EquipmentInfoData.h"

#include "progression/levels/LevelsService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Equipments {

namespace {

// Shares of the first effect's value.
constexpr double ExtraPerLevel = 0.005;
constexpr double ExtraPerStar = 0.1;

} // namespace

GameSprite EquipmentInfoData::SpriteId() const
{
    std::string name = Name;
    std::erase_if(name, [](unsigned char c) { return c > 127 || (!std::isalnum(c) && c != '_'); });
    if (!name.empty() && std::isdigit(name.front()))
        name.insert(0, "_");
    if (const auto sprite = ParseEnum<GameSprite>(name))
        return *sprite;
    throw std::out_of_range("No picture is named like the equipment \"" + Name + "\".");
}

std::optional<Effects::EffectData> EquipmentInfoData::GetExtraEffect() const
{
    if ((Level == 1 && Stars == 0) || Effects.empty())
        return std::nullopt;
    Effects::EffectData extra = Effects.front();
    extra.Value =
        extra.Value * (std::max(Level, 1) - 1) * ExtraPerLevel + extra.Value * std::max(Stars, 0) * ExtraPerStar;
    return extra;
}

bool EquipmentInfoData::TryLevelUp()
{
    const auto& levels = ServiceLocator::Get<Levels::LevelsService>();
    const int start = Level;
    for (;; ++Level) {
        const std::int64_t required = levels.GetExpToLevelUp(Level);
        // Level 0 asks for nothing and is left at once; a curve that asked nothing further up would climb for ever.
        if (Exp < required || (required <= 0 && Level > 0))
            return Level > start;
        Exp -= required;
    }
}

} // namespace Equipments
