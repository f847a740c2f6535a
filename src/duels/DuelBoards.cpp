/*
 * Chooses the eggs of an enemy board and decides where eggs stand on a grid of four rows and five
 * columns. CreateBoard turns a level into counts per rarity, the counts into egg ids, and places
 * the ids one by one, unless the caller brings its own ids. GetTargetPositionAlgo applies the same
 * order of cells to a board view. Settings, catalogue and random numbers are fetched from the
 * ServiceLocator when needed.
 */
#include "duels/DuelUtils.h"

#include "base/Decimal.h"
#include "duels/DuelsService.h"
#include "duels/view/DuelBoardView.h"
#include "framework/random/KGRandomService.h"
#include "items/eggs/CollectionService.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Duels::DuelUtils {
namespace {

using Eggs::EggType;
using Items::Rarity;

using Priorities = std::array<std::array<int, 5>, 4>;

constexpr int Rarities = 7;

// Earth holds the front, Fire and Shadow the back, Electric and Water the middle, and a boss the centre column.
constexpr Priorities EarthPriority{
    {{10, 30, 40, 20, 0}, {50, 80, 90, 70, 60}, {200, 400, 500, 300, 100}, {700, 900, 1000, 800, 600}}};
// A higher number is taken earlier. Here row 1 comes first, then row 2, with the outer columns
// kept for later.
constexpr Priorities MiddlePriority{
    {{50, 300, 400, 200, 60}, {90, 900, 1000, 800, 100}, {80, 700, 500, 600, 70}, {0, 30, 40, 20, 10}}};
constexpr Priorities BackPriority{
    {{700, 900, 1000, 800, 600}, {200, 400, 500, 300, 100}, {60, 70, 90, 80, 50}, {0, 30, 40, 20, 10}}};
// The middle table with its centre column raised above all other cells, so bosses fill that column
// from row 3 up to row 0 before they go elsewhere.
constexpr Priorities BossPriority{
    {{50, 300, 70000, 200, 60}, {90, 900, 80000, 800, 100}, {80, 700, 90000, 600, 70}, {0, 30, 100000, 20, 10}}};

const Priorities& PriorityOf(EggType type)
{
    switch (type) {
    case EggType::Earth: return EarthPriority;
    case EggType::Electric:
    case EggType::Water: return MiddlePriority;
    case EggType::Fire:
    case EggType::Shadow: return BackPriority;
    case EggType::Boss: return BossPriority;
    // Callers that may hold an egg without a place must sort it out first, as
    // GetTargetPositionAlgo does for EggType::Default.
    default: throw std::invalid_argument("An egg of type " + NameOf(type) + " has no place on a board");
    }
}

const Eggs::CollectionConfiguration& Catalogue()
{
    return ServiceLocator::Get<Eggs::CollectionService>().Configuration;
}

} // namespace

IdGrid InitBoardAlgo()
{
    IdGrid grid;
    // -1 marks an empty cell, and InsertToBoardAlgo relies on it.
    for (auto& row : grid)
        row.fill(-1);
    return grid;
}

namespace {

// The weights that a board has when the settings give none.
int BuiltInWeight(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common: return 1000;
    case Rarity::Uncommon: return 700;
    case Rarity::Rare: return 500;
    case Rarity::Epic: return 300;
    case Rarity::Legendary: return 200;
    case Rarity::Mythic: return 100;
    case Rarity::Exotic: return 50;
    default: return 0;
    }
}

// The last band in the list that starts at or below the level wins, so the list has to ascend:
// with bands from 1, 10 and 20, level 12 gets the one from 10. Null if none has started yet.
const EnemyRarityBand* BandOf(int level)
{
    const EnemyRarityBand* found = nullptr;
    for (const EnemyRarityBand& band : ServiceLocator::Get<DuelsService>().Configuration.EnemyRarityBands)
        if (band.FromLevel <= level)
            found = &band;
    return found;
}

} // namespace

int GetRarityWeight(Rarity rarity, int level)
{
    const EnemyRarityBand* band = BandOf(level);
    // Once a band applies, a rarity that it doesn't list weighs 0; the built-in weights don't fill
    // its gaps.
    return band ? band->Weights.GetOr(rarity, 0) : BuiltInWeight(rarity);
}

// Shares are rounded up, so the sum is never too small and only needs trimming. With weights 1000,
// 700, 500, 300, 200, 100 and 50 and ten enemies, the counts start as 4, 3, 2, 2, 1, 1, 1, which
// is 14, and end as 4, 3, 2, 1, 0, 0, 0.
std::array<int, 7> GetTotalEggsByRarityAlgo(int level)
{
    const int n = ComputeAmountOfEnemiesOnBoard(level);
    int total = 0;
    for (int r = 0; r < Rarities; ++r)
        total += GetRarityWeight(Rarity(r), level);
    std::array<int, Rarities> counts{};
    for (int r = 0; r < Rarities; ++r)
        counts[std::size_t(r)] =
            (Decimal(n) * Decimal(GetRarityWeight(Rarity(r), level)) / Decimal(total)).Ceiling().ToInt();
    // The rarest go first.
    while (std::accumulate(counts.begin(), counts.end(), 0) > n) {
        for (int r = Rarities - 1; r >= 0; --r) {
            if (counts[std::size_t(r)] > 0) {
                --counts[std::size_t(r)];
                // One egg goes per pass, after which the sum is taken again. A rarity is used up
                // before the next lower one is touched.
                break;
            }
        }
    }
    return counts;
}

// The ids come out grouped by rarity, from index 0 upwards. As CreateBoard places them in that
// order, the lower rarities get first pick of the cells.
std::vector<int> GetSelectedEggsAlgo(const std::array<int, 7>& eggsByRarity, int seed)
{
    std::vector<int> selected;
    auto& random = ServiceLocator::Get<KGRandomService>();
    for (int r = 0; r < Rarities; ++r) {
        const int count = eggsByRarity[std::size_t(r)];
        if (count <= 0)
            continue;
        std::vector<int> ids;
        if (const auto* eggs = Catalogue().eggsByRarityMap.Find(Rarity(r)))
            for (const Eggs::EggConfig& egg : *eggs)
                ids.push_back(egg.Id);
        // A rarity with a count of 0 was skipped above, so a gap in the catalogue matters only
        // when an egg is really wanted from it.
        if (ids.empty())
            throw std::invalid_argument("The catalogue has no " + NameOf(Rarity(r)) + " egg for enemy boards");
        for (const int id : random.GetRandomFromList(ids, count, true, seed))
            selected.push_back(id);
    }
    return selected;
}

std::vector<Position> GetSortedPositionsByValue(EggType eggType)
{
    const Priorities& priority = PriorityOf(eggType);
    std::vector<Position> positions;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            positions.emplace_back(row, col);
    // Highest value first, as row and column: Earth starts with (3, 2), then (3, 1) and (3, 3).
    std::ranges::stable_sort(positions, std::greater{},
        [&](const Position& position) { return priority[std::size_t(position.first)][std::size_t(position.second)]; });
    return positions;
}

void InsertToBoardAlgo(IdGrid& grid, int eggId)
{
    for (const auto& [row, col] : GetSortedPositionsByValue(Catalogue().gameEggsByIdMap.At(eggId).Type)) {
        int& cell = grid[std::size_t(row)][std::size_t(col)];
        // Eggs of one type line up along their order: on an empty grid a first Earth egg takes (3,
        // 2) and a second (3, 1). The grid has 20 cells, so a 21st egg throws.
        if (cell == -1) {
            cell = eggId;
            return;
        }
    }
    throw std::length_error("The enemy board is full");
}

IdGrid CreateBoard(int level, const std::optional<std::vector<int>>& selectedEggs)
{
    IdGrid grid = InitBoardAlgo();
    // A list that is given but empty counts as a choice and leaves the board empty.
    const std::vector<int> eggs =
        selectedEggs ? *selectedEggs : GetSelectedEggsAlgo(GetTotalEggsByRarityAlgo(level), BOARD_SEED);
    for (const int id : eggs)
        InsertToBoardAlgo(grid, id);
    return grid;
}

// Where InsertToBoardAlgo throws, this returns {-1, -1}: for an unknown egg, one of type Default,
// or a board with no free slot. Callers must check for it before using the position as an index.
Position GetTargetPositionAlgo(const DuelBoardView& board, int eggId)
{
    const auto* egg = Catalogue().gameEggsByIdMap.Find(eggId);
    if (!egg || egg->Type == EggType::Default)
        return {-1, -1};
    for (const auto& [row, col] : GetSortedPositionsByValue(egg->Type)) {
        const DuelBoardSlotView& slot = board.At(row, col);
        // A slot may be busy while it holds no egg, and is then passed over too.
        if (!slot.HasEgg() && !slot.IsBusy())
            return {row, col};
    }
    return {-1, -1};
}

} // namespace Duels::DuelUtils
