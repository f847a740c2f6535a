#pragma once

#include "duels/DuelOwnerData.h"
#include "duels/DuelsVulnerableEggAlgo.h"
#include "duels/view/DuelBoardSlotView.h"

#include <array>
#include <functional>

namespace Duels {

// One side's 4 x 5 board, and the choice of which of its eggs an attack or a skill hits. The front row faces the other
// board: row 0 on the player's, row 3 on the enemy's.
class DuelBoardView : public Node {
public:
    static constexpr int Rows = 4;
    static constexpr int Columns = 5;
    static constexpr int Slots = Rows * Columns;

    using Predicate = std::function<bool(const DuelBoardSlotView&)>;

    explicit DuelBoardView(bool enemyLook) : _enemyLook(enemyLook) {}

    void Initialize(bool enemyBoard, DuelHolderView* holder, const DuelOwnerData& ownerData, bool displayHpText);

    // An empty row, or an amount of 0, gives none.
    std::vector<DuelBoardSlotView*> GetVulnerableEgg(int amount, const Predicate& predicate,
        DuelsVulnerableEggAlgo algo) const;
    std::vector<DuelBoardSlotView*> GetActiveSlotsFromRow(int row, const Predicate& predicate) const;
    std::vector<DuelBoardSlotView*> FilterSlots(const Predicate& predicate) const;

    DuelBoardSlotView& AutoSummon(Eggs::EggInfo eggInfo, int row, int col, Decimal skillChargeDuration,
        double slotHealthDecrease);

    DuelBoardSlotView& At(int row, int col) const { return *_board.at(std::size_t(row * Columns + col)); }

    double GetBeginningTotalHealth() const;
    double GetCurrentTotalHealth() const;

    void ActiveBoard();
    void PauseBoard();
    void ResumeBoard();
    void DeactivateBoard();

    bool IsEmptyBoard() const;
    bool IsFullBoard() const;

    bool isEnemyBoard = false;

protected:
    void Build() override;

private:
    bool _enemyLook;
    std::array<Ref<DuelBoardSlotView>, Slots> _board;
};

} // namespace Duels
