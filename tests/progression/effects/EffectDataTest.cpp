/*
 * Checks the coloured text that an effect gives for itself, whose number format depends on the
 * effect's type.
 */
#include "progression/effects/EffectData.h"

#include "support/GameTest.h"

namespace Effects {
namespace {

using EffectDataTest = GameTest;

TEST_F(EffectDataTest, DescribesItselfInItsRaritysColour)
{
    game.Start();
    Play("include common/worlds.inc");

    // Damage loses its fraction (12.5 gives 12) and health keeps it, gold is abbreviated above
    // 1000, dodge chance rounds to four decimals, and the type cast from 9 gives an empty text.
    const struct {
        EffectType type;
        double value;
        const char* text;
    } cases[] = {
        {EffectType::DamageIncrease, 12.5, "PVE Damage Increase: <color=#A95CFF>+12%</color>"},
        {EffectType::HealthIncrease, 12.5, "PVE Health Increase: <color=#A95CFF>+12.5%</color>"},
        {EffectType::GoldDropIncrease, 1000, "Gold Drop Increase: <color=#A95CFF>+1000%</color>"},
        {EffectType::GoldDropIncrease, 1000.5, "Gold Drop Increase: <color=#A95CFF>+1A%</color>"},
        {EffectType::DodgeChanceIncrease, 1.23456, "Dodge Chance Increase: <color=#A95CFF>+1.2346%</color>"},
        {static_cast<EffectType>(9), 1, ""},
    };
    for (const auto& [type, value, text] : cases)
        EXPECT_EQ((EffectData{type, Items::Rarity::Epic, value}.GetDescription()), text);
    // A colour passed in takes the place of the rarity's.
    EXPECT_THAT(EffectData().GetDescription("2986CC"), testing::HasSubstr("<color=#2986CC>"));
}

} // namespace
} // namespace Effects
