/*
 * Sets up the state of a duel, with equal mana for both sides, and draws eggs for either of them.
 */
#include "duels/DuelData.h"

#include "framework/utils/ListExtensions.h"

namespace Duels {

DuelData::DuelData(DuelMode mode, int initialMana, std::vector<Eggs::EggInfo> playerEggs,
    std::vector<Eggs::EggInfo> enemyEggs, const DuelOwnerData& playerSide, const DuelOwnerData& enemySide, int duration)
    : currentMode(mode),
      isEnemyReady(mode == DuelMode::PVE || mode == DuelMode::WorldBoss),
      totalDuration(duration),
      timeLeft(float(duration)),
      playerOwnerData(playerSide),
      enemyOwnerData(enemySide),
      activeEggs(std::move(playerEggs)),
      enemyActiveEggs(std::move(enemyEggs)),
      currentMana(initialMana),
      enemyCurrentMana(initialMana)
{
    // Gives each booster an entry of 0 in both maps, so neither side starts with a cooldown.
    for (const DuelBoosterType booster : ValuesOf<DuelBoosterType>())
        boostersCooldown[booster] = enemyBoostersCooldown[booster] = 0;
}

Eggs::EggInfo DuelData::DrawEgg(bool isEnemy)
{
    // The factors are multiplied into a clone, so they don't pile up on the listed egg from draw
    // to draw. Nothing here takes the egg off its list.
    Eggs::EggInfo egg = ListExtensions::Random(isEnemy ? enemyActiveEggs : activeEggs).Clone();
    egg.DuelExtraHealthFactor *= HealthSummonFactor(isEnemy);
    egg.DuelExtraDamageFactor *= DamageSummonFactor(isEnemy);
    return egg;
}

} // namespace Duels
