/*
 * Lays out the squares of one side's board and answers questions about them as a group. Build
 * creates the slots and Initialize readies them for a duel; until then they have no side or owner.
 * Slots are stored row by row, at row * Columns + col, and drawing, numbering and lookup share
 * that order. Attacks and skills get their targets from GetVulnerableEgg, while the other methods
 * pass a command to each slot or sum up and test their state.
 */
#include "duels/view/DuelBoardView.h"

#include "framework/utils/ListExtensions.h"
#include "ui/kit/Kit.h"

#include <algorithm>

namespace Duels {
namespace {

constexpr float Gap = 6;
constexpr Vec2 FirstSlot{21, 16};

constexpr kit::Palette EnemyBoard{Color::Hex(0xA8709C), Color::Hex(0x74467C)};
constexpr kit::Palette PlayerBoard{Color::Hex(0xC9853F), Color::Hex(0x8A5430)};
constexpr kit::Palette EnemySlot{Color::Hex(0xF2CDC8), Color::Hex(0xC69EAD)};
constexpr kit::Palette PlayerSlot{Color::Hex(0xFBEBBE), Color::Hex(0xD3B68C)};

// The slot in row 1, column 1 lies at x = 21 + 184 = 205 and y = 16 + 146 = 162.
Vec2 SlotPosition(std::size_t i)
{
    const std::size_t row = i / DuelBoardView::Columns;
    const std::size_t col = i % DuelBoardView::Columns;
    return FirstSlot +
        Vec2{float(col) * (DuelBoardSlotView::Width + Gap), float(row) * (DuelBoardSlotView::Height + Gap)};
}

} // namespace

void DuelBoardView::Build()
{
    const kit::Palette& look = _enemyLook ? EnemyBoard : PlayerBoard;
    Add(Make<Box>(BoxStyle{.face = look.face,
                      .radius = kit::Radius::Tile,
                      .outline = kit::Outline,
                      .outlineColor = kit::Ink,
                      .lip = 12,
                      .lipColor = look.lip})
            .Fill());
    // The squares lie under every egg, so that an egg that stands taller than its square shows whole over the square
    // behind it. The rows are drawn from the back (the bottom of the screen) up: an egg's hat goes under the bars and
    // the feet of the row above, never over them.
    const kit::Palette& square = _enemyLook ? EnemySlot : PlayerSlot;
    for (std::size_t i = 0; i < _board.size(); ++i)
        Add(Make<Box>(BoxStyle{.face = square.face, .radius = kit::Radius::Slot, .lip = 7, .lipColor = square.lip})
                .Size(DuelBoardSlotView::Width, DuelBoardSlotView::Height)
                .At(Anchor::TopLeft, SlotPosition(i)));
    for (int row = Rows - 1; row >= 0; --row)
        for (int col = 0; col < Columns; ++col) {
            // The loop makes the last row first for the sake of drawing, but each slot is still
            // stored under its row-by-row index.
            const auto i = std::size_t(row * Columns + col);
            _board[i] = Add(Make<DuelBoardSlotView>()
                    .Named("Slot" + std::to_string(row) + std::to_string(col))
                    .At(Anchor::TopLeft, SlotPosition(i)));
        }
}

void DuelBoardView::Initialize(bool enemyBoard, DuelHolderView* holder, const DuelOwnerData& ownerData,
    bool displayHpText)
{
    isEnemyBoard = enemyBoard;
    for (std::size_t i = 0; i < _board.size(); ++i)
        _board[i]->Initialize(*this, holder, int(i) / Columns, int(i) % Columns, enemyBoard, ownerData, displayHpText);
}

std::vector<DuelBoardSlotView*> DuelBoardView::GetActiveSlotsFromRow(int row, const Predicate& predicate) const
{
    std::vector<DuelBoardSlotView*> slots;
    for (int col = 0; col < Columns; ++col)
        if (predicate(At(row, col)))
            slots.push_back(&At(row, col));
    return slots;
}

// Returns at most amount slots that satisfy the predicate, and fewer if the board has fewer. Only
// with None can a slot appear more than once.
std::vector<DuelBoardSlotView*> DuelBoardView::GetVulnerableEgg(int amount, const Predicate& predicate,
    DuelsVulnerableEggAlgo algo) const
{
    using enum DuelsVulnerableEggAlgo;
    std::vector<DuelBoardSlotView*> result;
    if (amount <= 0)
        return result;

    // The front row is the last one on the enemy's board and row 0 on the player's. With three
    // rows the enemy's front is 2 and its back 0.
    const int front = isEnemyBoard ? Rows - 1 : 0;
    const int back = Rows - 1 - front;
    const bool fromBack = algo == Farther || algo == Random;
    const int first = fromBack ? back : front;
    // Walks away from the starting row towards the opposite edge: up from 0, or down from the last
    // row.
    const int step = (first == 0) ? 1 : -1;

    if (algo == None) {
        // Row 0 again and again, so a lone egg may be hit several times. An empty row gives nothing.
        std::vector<DuelBoardSlotView*> row = GetActiveSlotsFromRow(0, predicate);
        if (row.empty())
            return result;
        while (int(result.size()) < amount) {
            // Shuffled anew for each round, so each egg is picked once before one is picked again:
            // 5 hits on 2 eggs fall 3 and 2.
            ListExtensions::Shuffle(row);
            for (DuelBoardSlotView* slot : row)
                if (int(result.size()) < amount)
                    result.push_back(slot);
        }
        return result;
    }

    const bool wholeBoard = algo == Random || algo == LowerHealth || algo == HigherHealth || algo == HigherDamage;
    // Sorting or drawing from the whole board needs each candidate first. Closer and Farther can
    // stop as soon as they have enough.
    const int bound = wholeBoard ? Slots : amount;
    for (int row = first; row >= 0 && row < Rows && int(result.size()) < bound; row += step) {
        std::vector<DuelBoardSlotView*> slots = GetActiveSlotsFromRow(row, predicate);
        // Within a row chance decides, so Closer does not favour the left columns.
        ListExtensions::Shuffle(slots);
        for (DuelBoardSlotView* slot : slots)
            if (int(result.size()) < bound)
                result.push_back(slot);
    }

    switch (algo) {
    case Random: ListExtensions::Shuffle(result); break;
    case LowerHealth:
        std::ranges::sort(result, {}, [](const DuelBoardSlotView* slot) { return slot->currentHP; });
        break;
    case HigherHealth:
        std::ranges::sort(result, std::greater{}, [](const DuelBoardSlotView* slot) { return slot->currentHP; });
        break;
    case HigherDamage:
        std::ranges::sort(result, std::greater{}, [](const DuelBoardSlotView* slot) { return slot->TotalDamage(); });
        break;
    // Closer and Farther are already in order, row by row from their starting edge.
    default: break;
    }
    // Cut after the sorting, so that the best matches are the ones kept.
    if (int(result.size()) > amount)
        result.resize(std::size_t(amount));
    return result;
}

std::vector<DuelBoardSlotView*> DuelBoardView::FilterSlots(const Predicate& predicate) const
{
    std::vector<DuelBoardSlotView*> slots;
    for (const auto& slot : _board)
        if (predicate(*slot))
            slots.push_back(slot.Get());
    return slots;
}

// Does not ask whether the square is taken: Drop replaces an egg that is there.
DuelBoardSlotView& DuelBoardView::AutoSummon(Eggs::EggInfo eggInfo, int row, int col, Decimal skillChargeDuration,
    double slotHealthDecrease)
{
    DuelBoardSlotView& slot = At(row, col);
    slot.Drop(std::move(eggInfo), skillChargeDuration, slotHealthDecrease);
    return slot;
}

// A dead egg's startHP stays until the next Drop or Initialize, so the total still counts it. With
// two eggs of 100, one dead and one at 40, this gives 200 and the current total 40.
double DuelBoardView::GetBeginningTotalHealth() const
{
    double total = 0;
    for (const auto& slot : _board)
        total += slot->startHP;
    return total;
}

double DuelBoardView::GetCurrentTotalHealth() const
{
    double total = 0;
    for (const auto& slot : _board)
        total += slot->currentHP;
    return total;
}

void DuelBoardView::ActiveBoard()
{
    // Empty squares are started too, so an egg dropped later charges at once.
    for (const auto& slot : _board)
        slot->StartCharge();
}

void DuelBoardView::PauseBoard()
{
    // Pausing keeps the charges, which go on from the same point after ResumeBoard.
    for (const auto& slot : _board)
        slot->Pause();
}

void DuelBoardView::ResumeBoard()
{
    for (const auto& slot : _board)
        slot->Resume();
}

void DuelBoardView::DeactivateBoard()
{
    // Also stops the charging, so ActiveBoard is needed before the board can fight again.
    for (const auto& slot : _board)
        slot->CleanSlot();
}

bool DuelBoardView::IsEmptyBoard() const
{
    // A dying egg no longer counts, although its picture may still be showing.
    return std::ranges::none_of(_board, [](const auto& slot) { return slot->HasEgg(); });
}

bool DuelBoardView::IsFullBoard() const
{
    return std::ranges::all_of(_board, [](const auto& slot) { return slot->HasEgg(); });
}

} // namespace Duels
