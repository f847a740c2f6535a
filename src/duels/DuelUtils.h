#pragma once

#include "items/ItemType.h"
#include "items/Rarity.h"
#include "items/eggs/EggType.h"
#include "progression/workshop/DuelFormulaType.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Duels {
class DuelBoardView;
}

// The numbers of the duels and of the workshop. A level is the stage progress for enemies and drops, and an upgrade's
// level for the workshop; both start at 1. A combo is that many levels in a row, taken together. Chances and bonuses
// are in percent. Whatever reads the duels' settings throws for a formula that they lack.
namespace Duels::DuelUtils {

using Workshop::DuelFormulaType;

// The sum of baseValue x e^(ratio x (level - offset)) over `count` levels, truncated once.
double ComputeExpoBulkGeometric(int startLevel, int count, double baseValue, double ratio, double offset);

// --- Enemies

double ComputeHealth(int level, int combo);
double ComputeDamage(int level, int combo);
double ComputeEnemyDoubleDamageChance(int level);
double ComputeEnemyTripleDamageChance(int level);
double ComputeEnemyDodgeChance(int level);

// The first, which measures what a kill's experience is worth, has no bound. The second is the enemy board's, by the
// settings' growth, held to what a board takes, 1 to 20.
int ComputeAmountOfEnemiesInDuel(double floor);
int ComputeAmountOfEnemiesOnBoard(int level);

// The gold of one kill, or the experience of a whole board. 0 for any other type.
double ComputeDrop(Items::ItemType type, int level, int combo);

// --- Workshop prices and effects

// Whichever of the four below goes with the type.
double FormulasMap(DuelFormulaType type, int level, int combo);

double ComputeExpoUpgradePrice(DuelFormulaType type, int level, int combo);
double ComputeExpoUpgradeBenefit(DuelFormulaType type, int level, int combo);
double ComputeConstantsUpgradePrice(DuelFormulaType type, int level, int combo);
double ComputeConstantsUpgradeBenefits(DuelFormulaType type, int level, int combo);

// From level 1, with the upgrade's level as the combo, these give all that the player has bought.
double ComputePVPHealth(int level, int combo);
double ComputePVPDamage(int level, int combo);
double ComputeGoldDropBonus(int level, int combo);
double ComputeExpDropBonus(int level, int combo);
double ComputeDoubleDamageChance(int level, int combo);
double ComputeTripleDamageChance(int level, int combo);
double ComputeDodgeChance(int level, int combo);

double ComputeEnergyCapacity(int level);

// --- How many levels a budget buys. Their price never exceeds it.

// 0 for a type that is no price, and at or past the highest level.
int ComputeUpgradeMaxCombo(DuelFormulaType type, int level, std::optional<int> maxLevel, double budget);

int ComputeExpoMaxAffordableUpgrades(int startLevel, double budget, double basePrice, double ratio, double offset);
int ComputeConstantMaxAffordableUpgrades(int startLevel, double budget, std::span<const double> prices);

// --- Enemy boards. Row 3 faces the player, as on the enemy's board; -1 is an empty cell.

using IdGrid = std::array<std::array<int, 5>, 4>;
using Position = std::pair<int, int>;

inline constexpr int BOARD_SEED = 1324533325;

// The same level and catalogue always give the same board. The eggs may be given, as the world boss is.
IdGrid CreateBoard(int level, const std::optional<std::vector<int>>& selectedEggs);
std::array<int, 7> GetTotalEggsByRarityAlgo(int level);
std::vector<int> GetSelectedEggsAlgo(const std::array<int, 7>& eggsByRarity, int seed);

// Throws for an egg whose type has no place on a board, and when the board is full.
void InsertToBoardAlgo(IdGrid& grid, int eggId);
std::vector<Position> GetSortedPositionsByValue(Eggs::EggType eggType);
int GetRarityWeight(Items::Rarity rarity, int level);
IdGrid InitBoardAlgo();

// Where the enemy drops an egg in a running duel: its type's first free cell that shows no dying egg, or (-1, -1).
Position GetTargetPositionAlgo(const DuelBoardView& board, int eggId);

} // namespace Duels::DuelUtils
