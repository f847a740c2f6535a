/*
 * Turns one effect into a line of rich text: the type picks the stat's name, and the value follows
 * in a colour that the caller passes or that the sprites service gives for the rarity. A type
 * without a name yields an empty text.
 */
#include "progression/effects/EffectData.h"

#include "base/Numbers.h"
#include "base/TextFormat.h"
#include "framework/utils/KGFormatUtils.h"
#include "ui/sprites/SpritesService.h"

namespace Effects {
namespace {

std::string_view StatOf(EffectType type)
{
    switch (type) {
    case EffectType::DamageIncrease: return "PVE Damage";
    case EffectType::HealthIncrease: return "PVE Health";
    case EffectType::PVPDamageIncrease: return "PVP Damage";
    case EffectType::PVPHealthIncrease: return "PVP Health";
    case EffectType::GoldDropIncrease: return "Gold Drop";
    case EffectType::ExpDropIncrease: return "Exp Drop";
    case EffectType::DoubleDamageChanceIncrease: return "Double Damage Chance";
    case EffectType::TripleDamageChanceIncrease: return "Triple Damage Chance";
    case EffectType::DodgeChanceIncrease: return "Dodge Chance";
    }
    return {};
}

} // namespace

std::string RarityColorHex(Items::Rarity rarity)
{
    const Color color = ServiceLocator::Get<SpritesService>().GetRarityColor(rarity);
    // Scales a channel from 0..1 to 0..255, so 0.2 becomes 51 and prints as "33".
    const auto byte = [](float channel) { return ToInt(Round(channel * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string EffectData::GetDescription(std::optional<std::string_view> overrideColorHex) const
{
    const std::string_view stat = StatOf(Type);
    if (stat.empty())
        return {};

    // Damage takes the currency format at any size, the other types only above 1000: a health
    // bonus of exactly 1000 is still written as a plain number.
    const bool isAbridged = Type == EffectType::DamageIncrease || Value > 1000;
    return fmt::format("{} Increase: <color=#{}>+{}%</color>", stat,
        overrideColorHex ? std::string(*overrideColorHex) : RarityColorHex(Rarity),
        isAbridged ? KGFormatUtils::FormatCurrency(Value) : FormatNumber(Value, "0.####"));
}

} // namespace Effects
