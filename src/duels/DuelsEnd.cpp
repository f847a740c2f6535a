/*
 * Books what a kill earns, ends a duel once and takes the player home. A death runs a coroutine
 * that books exp first and gold as its coins land, and an emptied board may end the duel. Wins,
 * defeats, quits and timeouts all meet in DeactivateDuel, which pays out and then calls QuitDuels
 * to clear _data. Coroutines live across waits, so they keep the duel's number to tell by
 * IsCurrent whether it is still theirs. The gold total counts before the coins fly and
 * _grantedKillGold after they land; the results settle the difference.
 */
#include "duels/DuelsService.h"

#include "duels/DuelUtils.h"
#include "duels/DuelsTask.h"
#include "duels/view/DuelBoardView.h"
#include "duels/view/DuelsScreenView.h"
#include "events/farm/FarmService.h"
#include "framework/signals/SignalAwaiter.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/ItemState.h"
#include "items/eggs/CollectionNamespace.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/record/KGPlayer.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "social/clans/ClanService.h"
#include "social/tournaments/TournamentService.h"
#include "social/worldboss/WorldBossService.h"
#include "ui/home/HomeService.h"
#include "ui/kit/Kit.h"
#include "ui/loader/LoaderSignals.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"
#include "ui/progressbars/ProgressBarService.h"
#include "ui/progressbars/ProgressBarSignals.h"
#include "ui/settings/KGVibration.h"

#include <algorithm>

// Deaths and their rewards, the end of a duel with its results, and the step to the next stage.
namespace Duels {
namespace {

using Items::ItemState;
using Items::ItemType;

constexpr double VictoryPauseSeconds = 3;
// The labels of one kill: their size, and the time between them, in which one rises clear of the last.
constexpr float LabelScale = 0.6f;
// Exp shows at 0, gold 0.7 after the 0.3 second wait that comes before it, and points from 2 on,
// so the labels come about one pause apart.
constexpr float LabelPause = 1;

} // namespace

void DuelsService::OnEggDied(const BrawlixDiedPayload& payload)
{
    if (!_data)
        return;
    if (payload.IsEnemy) {
        SignalBus::Get<EnemyEggDiedSignal>().Invoke();
        ++_data->totalKilledEggs;
    }
    RunEggDiedAnimation(payload).Forget();
    // Checked again, since the signal and the animation above run other code that may end the
    // duel. A duel that is already ending has duelIsActive false and goes no further here.
    if (!_data || !_data->duelIsActive)
        return;
    // Only the arena is lost by an empty player board; in the other modes the player can summon
    // again while time is left.
    if (!payload.IsEnemy && _data->currentMode == DuelMode::PVP && _screen->playerBoard->IsEmptyBoard())
        DeactivateDuel(false, "clear").Forget();
    if (payload.IsEnemy && _screen->enemyBoard->IsEmptyBoard())
        DeactivateDuel(true, "clear").Forget();
}

Task<> DuelsService::RunEggDiedAnimation(BrawlixDiedPayload payload)
{
    const std::uint64_t duel = _duelNumber;
    const Ref<DuelBoardSlotView> dead = payload.Slot;
    // Hides the effect on every way out, a cancelled wait included; the slot may be gone by then.
    const ScopeGuard hideEffect([dead] {
        if (dead)
            dead->ShowDiedEffect(false);
    });
    const DuelsNamespace& stats = Data();
    // The bonus is in percent: 25 gives a factor of 1.25.
    const Decimal bonus = 1 + Decimal(stats.ExpDropBonus) / 100;
    // The labels of a kill rise over the enemy board, from the fallen egg for the player's gains and from the killer
    // for the enemy's, one after another and small: over the player's front row they would pile up on the versus
    // badge.
    const Ref<Node> killer = payload.Attacker ? Ref<Node>(*payload.Attacker) : Ref<Node>(payload.Slot.Get());
    const Ref<Node> fallen = payload.Slot ? Ref<Node>(payload.Slot.Get()) : killer;
    if (payload.IsEnemy) {
        // With 10 exp a kill, an expFactor of 2 and a bonus factor of 1.25 this is 25; the farm's
        // own factor comes on top.
        double amount = (Decimal(Configuration.EnemyExpGained) * _data->expFactor * bonus).ToInt();
        if (_data->currentMode == DuelMode::Farm)
            amount *= ServiceLocator::Get<Farm::FarmService>().Configuration.ExpFactor;
        _data->totalCollectdExp += amount;
        auto& collection = Player()->GetNamespace<Eggs::CollectionNamespace>();
        // An egg that is not in the collection gets nothing, but the equipment below still gains.
        if (Eggs::EggInfo* egg = collection.Eggs.Find(payload.AttackerEggId)) {
            egg->State.exp += std::int64_t(amount);
            int levels = 0;
            egg->TryLevelUp(levels);
        }
        for (auto& item : Player()->GetNamespace<Equipments::EquipmentsNamespace>().EquippedItems) {
            item.Exp += std::int64_t(amount);
            item.TryLevelUp();
        }
        _notificationService->NotifyReward(fallen, GameSprite::Exp, amount, 0, LabelScale);
        if (_data->currentMode == DuelMode::PVE || _data->currentMode == DuelMode::PVP) {
            using Tournaments::TournamentActionType;
            const auto action =
                _data->currentMode == DuelMode::PVE ? TournamentActionType::PVEKill : TournamentActionType::PVPKill;
            const auto points = ServiceLocator::Get<Tournaments::TournamentService>().DoAction(action);
            // k + 2 leaves the first two places to exp and gold: the first points come at 2, the
            // next at 3.
            for (std::size_t k = 0; k < points.size(); ++k)
                _notificationService->NotifyReward(fallen, points[k].SpriteId(), points[k].amount,
                    LabelPause * float(k + 2), LabelScale);
        }
    } else {
        const double amount = (Decimal(Configuration.EnemyExpGained) * _data->enemyExpFactor * bonus).ToInt();
        _notificationService->NotifyReward(killer, GameSprite::Exp, amount, 0, LabelScale);
    }

    co_await DuelsTask::Delay(0.3);
    if (dead)
        dead->ShowDiedEffect(true);
    KGVibration::Vibrate();
    // Awaited at the end, so the guard does not hide the effect before this time is over, even
    // when no coins fly.
    Task<> settle = ToTask(DuelsTask::Delay(0.9));

    if (payload.IsEnemy && dead) {
        double gold =
            DuelUtils::ComputeDrop(ItemType::Gold, Data().Progression.Progress, 1) * (1 + Data().GoldDropBonus / 100);
        if (_data->currentMode == DuelMode::Farm)
            gold *= ServiceLocator::Get<Farm::FarmService>().Configuration.GoldFactor;
        _notificationService->NotifyReward(Ref<Node>(*dead), GameSprite::Gold, gold, LabelPause - 0.3f, LabelScale);
        // Counted before the coins fly, so that a duel that ends meanwhile still has this gold in
        // its results.
        _data->totalCollectdGold += gold;
        co_await dead->ActivateCoinsAnimation(Ref<Node>(*_screen->GoldContainer), int(gold));
        // Coins that land after the end are in the rewards list already.
        if (!IsCurrent(duel))
            co_return;
        // Landed gold is the player's at once; _grantedKillGold notes it so that the results can
        // take it back when they grant the total.
        ItemState::CreateItem(ItemType::Gold, gold).Use();
        _grantedKillGold += gold;
        _screen->goldText->SetText(KGFormatUtils::FormatCurrency(_grantedKillGold, 1));
    }
    co_await settle;
}

void DuelsService::OnWin(const std::string& source)
{
    DeactivateDuel(true, source).Forget();
}

void DuelsService::OnLose(const std::string& source)
{
    DeactivateDuel(false, source).Forget();
}

// Runs the whole end: it stops the fight, pauses on a win, moves the progress on, opens the
// results and quits. The source goes only to the analytics.
Task<> DuelsService::DeactivateDuel(bool win, std::string source)
{
    // The first end decides: a quit during the victory pause does not turn the win into a defeat.
    if (!_data || std::exchange(_endStarted, true))
        co_return;
    const std::uint64_t duel = _duelNumber;
    DuelData& data = *_data;
    // Stops the time and the mana in Tick. It comes before SyncClock, which takes the speed by
    // this flag and so falls back to 1.
    data.duelIsActive = false;
    SyncClock();
    _screen->pausePopUp->SetActive(false);
    // Sent before the progress moves, so it names the stage that was fought.
    _analyticsService->Send(AnalyticEvent::LevelEvent,
        {{"progression", ToJson(Data().Progression)}, {"source", source},
            {"total_enemies_killed", data.totalKilledEggs}, {"status", win ? "win" : "lose"},
            {"time_left", int(data.timeLeft)}, {"mode", NameOf(data.currentMode)}});

    // CancelDuel cancels this wait. `data` is not used after it, as _data may be emptied
    // meanwhile.
    if (win)
        co_await Engine::Delay(VictoryPauseSeconds, cancellationTokenSource->Token());
    if (!IsCurrent(duel))
        co_return;

    const DuelMode mode = _data->currentMode;
    if (win && mode == DuelMode::PVE) {
        ServiceLocator::Get<LiveOpsService>().AddScore("Leaderboard", 1);
        _progressBarService->ClaimPoints(NameOf(ProgressBarEventType::Duels), 1);
        DuelProgressData& progress = Data().Progression;
        // The last wave leaves Progress where it is and waits for CompleteStage. With 10 waves a
        // stage, a win in wave 3 moves Progress on by one, a win in wave 10 only sets the flag.
        if (progress.Wave() == Configuration.WavesPerStage)
            progress.IsWaitingForNextStage = true;
        else
            ++progress.Progress;
    }

    std::vector<ItemState> rewards;
    if (mode == DuelMode::PVE && win)
        rewards.push_back(ItemState::CreateItem(ItemType::SeasonPassTicket, 1));
    if (mode == DuelMode::PVP)
        rewards.push_back(ItemState::CreateItem(ItemType::ArenaTrophy, win ? 10 : 3));

    Items::RewardsReceivedPopUpViewArgs args;
    if (mode != DuelMode::WorldBoss) {
        // The kills' gold is granted again in the list, which shows all that the duel earned. A duel without any
        // shows its token gold, which is taken back as well: it nets nothing.
        const bool collected = _data->totalCollectdGold > 0;
        // With 100 gold from kills, of which 40 has landed, the list grants 100 and takes back 40:
        // the player gains the 60 still missing. Without collected gold it is 1 and -1.
        const double gold = collected ? _data->totalCollectdGold : 1.0;
        const double takenBack = collected ? _grantedKillGold : gold;
        if (takenBack > 0)
            args.SettledWithGrant.push_back(ItemState::CreateItem(ItemType::Gold, -takenBack));
        rewards.push_back(ItemState::CreateItem(ItemType::Gold, gold));
    }
    if (_data->totalCollectdExp > 0)
        rewards.push_back(ItemState::CreateItem(ItemType::Exp, _data->totalCollectdExp));
    // Given for a defeat as well as a win, but only to a player who has a clan.
    if ((mode == DuelMode::PVE || mode == DuelMode::PVP) && ServiceLocator::Get<Clans::ClanService>().GetMyClan())
        rewards.push_back(ItemState::CreateItem(ItemType::ClanXP, Configuration.EnemyExpGained));

    args.Rewards = std::move(rewards);
    if (mode == DuelMode::Farm) {
        args.Title = "Farm Summary";
        args.ContextType = Items::RewardsContextType::FarmFinished;
        _popUpService->Open<Items::RewardsReceivedPopUpView>(args);
    } else if (mode == DuelMode::WorldBoss) {
        if (win)
            _popUpService->Open<EndEventPopUp>();
    } else {
        args.Title = win ? "VICTORY" : "DEFEAT";
        args.ContextType = win ? Items::RewardsContextType::DuelVictory : Items::RewardsContextType::DuelLose;
        _popUpService->Open<Items::RewardsReceivedPopUpView>(args);
    }

    // Sent while _data is still set; the progress has moved on by now, so the replicated state
    // holds it.
    SignalBus::Get<DuelCompletedSignal>().Invoke({mode, win});
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("battle_finished");
    QuitDuels();
}

// Also undoes a failed entry, so _data may be empty or half set up. The boss's score must be read
// before the reset, and SyncClock runs after it to leave the clock at speed 1 without a token.
void DuelsService::QuitDuels()
{
    // The boss's score is the damage of every fight against it, won, lost or given up.
    if (_data && _data->currentMode == DuelMode::WorldBoss)
        ServiceLocator::Get<WorldBoss::WorldBossService>().AddScore(_data->totalDamageDealt);
    CancelDuel();
    _screen->pausePopUp->SetActive(false);
    _screen->enemyBoard->DeactivateBoard();
    _screen->playerBoard->DeactivateBoard();
    _screen->holderView->Initialize(Configuration.holderUnlockRequires);
    _data.reset();
    SyncClock();
    _endStarted = false;
    _homeService->EnterHome(false);
    ShowCurrentStage();
}

void DuelsService::CancelDuel()
{
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
}

void DuelsService::CompleteStage()
{
    if (!Player() || !Data().Progression.IsWaitingForNextStage)
        return;
    CompleteStageAsync().Forget();
}

Task<> DuelsService::CompleteStageAsync()
{
    DuelProgressData& progress = Data().Progression;
    ++progress.Progress;
    // Cleared before the wait, so a second tap during the transition finds no stage to complete.
    progress.IsWaitingForNextStage = false;
    _progressBarService->ResetEvent(ProgressBarEventType::Duels);
    SignalBus::Get<ClearProgressBarCacheSignal>().Invoke(NameOf(ProgressBarEventType::Duels));

    // Made before the transition is asked for, so that an end that comes at once is not missed.
    SignalAwaiter<ShowTransitionScreenEndedSignal> covered;
    SignalBus::Get<ShowTransitionScreenSignal>().Invoke(TransitionScreenType::StageCompleted);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("duel_stage_completed");
    co_await covered.AwaitSignalAsync();
    ShowCurrentStage();
}

} // namespace Duels
