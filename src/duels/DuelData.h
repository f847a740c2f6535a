#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "duels/DuelBoosterType.h"
#include "duels/DuelMode.h"
#include "duels/DuelOwnerData.h"
#include "items/eggs/EggInfo.h"

#include <vector>

namespace Duels {

// The state of the running duel, apart from what stands on the boards. Skills and boosters multiply a factor for a
// while and divide it back, so every factor rests at 1.
struct DuelData {
    using Cooldowns = OrderedMap<DuelBoosterType, float>;

    DuelData(DuelMode mode, int initialMana, std::vector<Eggs::EggInfo> playerEggs,
        std::vector<Eggs::EggInfo> enemyEggs, const DuelOwnerData& playerSide, const DuelOwnerData& enemySide,
        int duration);

    // --- Either side's copy of a field

    Decimal& Mana(bool isEnemy) { return isEnemy ? enemyCurrentMana : currentMana; }
    Decimal& ManaGenerateFactor(bool isEnemy) { return isEnemy ? enemyManaGenerateFactor : manaGenerateFactor; }
    Decimal& SummonPriceFactor(bool isEnemy) { return isEnemy ? enemySummonPriceFactor : playerSummonPriceFactor; }
    Decimal& DropPriceFactor(bool isEnemy) { return isEnemy ? enemyDropPriceFactor : playerDropPriceFactor; }
    Decimal& DamageSummonFactor(bool isEnemy) { return isEnemy ? enemyDamageSummonFactor : damageSummonFactor; }
    Decimal& HealthSummonFactor(bool isEnemy) { return isEnemy ? enemyHealthSummonFactor : healthSummonFactor; }
    Decimal& ExpFactor(bool isEnemy) { return isEnemy ? enemyExpFactor : expFactor; }
    double& DamageFactor(bool isEnemy) { return isEnemy ? enemyDamageFactor : damageFactor; }
    Cooldowns& BoostersCooldown(bool isEnemy) { return isEnemy ? enemyBoostersCooldown : boostersCooldown; }
    const DuelOwnerData& OwnerData(bool isEnemy) const { return isEnemy ? enemyOwnerData : playerOwnerData; }

    // A copy of one of the side's eggs, chosen at random, that carries the side's summon factors.
    Eggs::EggInfo DrawEgg(bool isEnemy);

    // --- The course of the duel

    DuelMode currentMode;

    // From the start button until the end begins.
    bool duelIsActive = false;
    bool duelIsPaused = false;

    // The simulated opponent, if there is one, has placed its opening eggs.
    bool isEnemyReady;

    // In duel seconds.
    int totalDuration;
    float timeLeft;

    // The speed is that of both sides. The index counts the presses of the speed button.
    Decimal battleSpeedFactor = 1;
    int deviceBattleSpeedIndex = 0;

    // --- The sides

    DuelOwnerData playerOwnerData;
    DuelOwnerData enemyOwnerData;

    // What summons draw from.
    std::vector<Eggs::EggInfo> activeEggs;
    std::vector<Eggs::EggInfo> enemyActiveEggs;

    Decimal currentMana;
    Decimal enemyCurrentMana;
    Decimal manaGenerateFactor = 1;
    Decimal enemyManaGenerateFactor = 1;
    Decimal playerSummonPriceFactor = 1;
    Decimal enemySummonPriceFactor = 1;
    Decimal playerDropPriceFactor = 1;
    Decimal enemyDropPriceFactor = 1;

    // On attacks, and on the experience of kills.
    double damageFactor = 1;
    double enemyDamageFactor = 1;
    Decimal expFactor = 1;
    Decimal enemyExpFactor = 1;

    // An egg keeps those that were in force when it was summoned.
    Decimal damageSummonFactor = 1;
    Decimal enemyDamageSummonFactor = 1;
    Decimal healthSummonFactor = 1;
    Decimal enemyHealthSummonFactor = 1;

    // Duel seconds until each booster can be used again.
    Cooldowns boostersCooldown;
    Cooldowns enemyBoostersCooldown;

    // --- What the player has achieved

    int totalKilledEggs = 0;
    double totalDamageDealt = 0;
    double totalCollectdExp = 0;
    double totalCollectdGold = 0;
};

} // namespace Duels
