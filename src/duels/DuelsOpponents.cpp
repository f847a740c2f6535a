/*
 * Plays the enemy's side in the arena and the farm. Each of the two modes has a loop that draws an
 * egg and places it for mana until the duel is over; SetUpDuel starts both, and a loop ends at
 * once in a mode that is not its own. The first pass that cannot place sends EnemyReadySignal, and
 * StartDuelAsync waits for the flag it sets. Tick then raises the enemy's mana, so the loops go on
 * filling gaps during the fight.
 */
#include "duels/DuelsService.h"

#include "duels/DuelUtils.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelsScreenView.h"
#include "framework/utils/ListExtensions.h"
#include "items/eggs/EggConfig.h"

// The simulated opponents of the arena and the farm, who fill the enemy board as a player would.
namespace Duels {
namespace {

constexpr double ArenaStepSeconds = 1.5;
constexpr double FarmStepSeconds = 0.3;

} // namespace

bool DuelsService::PlaceEnemyEgg(const Eggs::EggInfo& egg, Decimal cost)
{
    DuelBoardView& board = *_screen->enemyBoard;
    // The mana must exceed the cost: 5 mana does not buy an egg for 5. Nothing is charged until a
    // place is found.
    if (!(_data->enemyCurrentMana > cost) || board.IsFullBoard())
        return false;
    const auto [row, col] = DuelUtils::GetTargetPositionAlgo(board, egg.State.id);
    if (row == -1 || col == -1)
        return false;
    _data->enemyCurrentMana -= cost;
    board.AutoSummon(egg, row, col, Configuration.SkillChargeDuration(egg.Config().Skill, egg.State.stars), 0);
    return true;
}

Task<> DuelsService::TrySimulateEnemyStrategy()
{
    const std::uint64_t duel = _duelNumber;
    // Copied, since CancelDuel drops the source while the loop may still be waiting.
    const CancellationToken token = cancellationTokenSource->Token();
    bool isReady = false;
    while (IsCurrent(duel) && _data->currentMode == DuelMode::PVP && !_data->enemyActiveEggs.empty()) {
        const Eggs::EggInfo egg = _data->DrawEgg(true);
        const Decimal cost = egg.Config().ManaRequire * _data->enemyDropPriceFactor +
            Decimal(Configuration.manaRequireToSummon) * _data->enemySummonPriceFactor;
        const bool canPay = _data->enemyCurrentMana > cost && !_screen->enemyBoard->IsFullBoard();
        if (canPay)
            PlaceEnemyEgg(egg, cost);
        else if (!std::exchange(isReady, true))
            SignalBus::Get<EnemyReadySignal>().Invoke();
        co_await Engine::Delay(ArenaStepSeconds, token);
    }
}

Task<> DuelsService::TrySimulateFarmStrategy()
{
    const std::uint64_t duel = _duelNumber;
    const CancellationToken token = cancellationTokenSource->Token();
    bool isReady = false;
    while (IsCurrent(duel) && _data->currentMode == DuelMode::Farm && !_data->enemyActiveEggs.empty()) {
        // Until the opening ends there is no wait: 20 mana at 1 an egg place 19 in one go if the
        // board has room, as the last 1 is not enough.
        const Eggs::EggInfo egg = ListExtensions::Random(_data->enemyActiveEggs).Clone();
        // A pass that cannot place counts as one that found the mana or the board exhausted, so the opening ends.
        if (!PlaceEnemyEgg(egg, 1) && !std::exchange(isReady, true))
            SignalBus::Get<EnemyReadySignal>().Invoke();
        if (isReady)
            co_await Engine::Delay(FarmStepSeconds, token);
    }
}

void DuelsService::OnEnemyReady()
{
    if (_data)
        _data->isEnemyReady = true;
}

} // namespace Duels
