/*
 * Offers the world boss through a badge and takes the player into its duel. Log-in registers the
 * badge, each tick refreshes its countdown until the event ends, and the badge opens the entrance
 * pop-up, whose confirm action starts EnterWorldBoss. That method weighs the world's summed scores
 * against the boss's health before it spends a ticket and starts the duel. AddScore reports damage
 * to the same live-ops domain from which the total is read.
 */
#include "social/worldboss/WorldBossService.h"

#include "duels/DuelsService.h"
#include "framework/logging/KGLogService.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/TimeFormatUtils.h"
#include "items/ItemState.h"
#include "player/liveops/LiveOpsService.h"
#include "player/worlds/WorldsSignals.h"
#include "social/worldboss/view/WorldBossEntrancePopUp.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"
#include "ui/popups/view/EndEventPopUp.h"

#include <algorithm>
#include <limits>

namespace WorldBoss {

void WorldBossService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&WorldBossService::OnPlayerLoggedIn);
    Subscribe<TickSignal>(&WorldBossService::Tick);
}

void WorldBossService::Tick()
{
    if (!Player() || !Configuration.IsActive)
        return;
    const std::int64_t left = _worldTimeService->GetLeftDurationInSeconds(Configuration.EndDate);
    const std::string_view id = Configuration.BadgeData.EventId;
    if (KGBadgeView* badge = _badgeService->GetBadge(id))
        KGBadgeViewExtensions::TryUpdateTimer(badge, TimeFormatUtils::GetBadgeTimerFormat(left));
    // Ticks go on after the event's end, so the check for a registered badge keeps the removal
    // from being repeated.
    if (left <= 0 && _badgeService->IsBadgeRegistered(id))
        _badgeService->UnRegisterBadge(id);
}

void WorldBossService::OnPlayerLoggedIn()
{
    if (!Configuration.IsActive)
        return;
    const KGBadgeData& badge = Configuration.BadgeData;
    _badgeService->RegisterBadge(
        _badge, badge, [this] { OpenEntrancePopUp(); }, [] { return false; }, Items::ItemType::WorldBossTicket);
    _featureUnlockService->Register({.Name = "World Boss",
        .Description = "Challenge the World Boss alongside other players and earn exclusive loot.",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void WorldBossService::OpenEntrancePopUp()
{
    // The ticket count is the one at opening time. The cost shown here has to match the -1 that
    // EnterWorldBoss puts into its ticket item.
    _popUpService->Open<WorldBossEntrancePopUp>(
        WorldBossEntrancePopUpArgs{.BadgeSprite = Configuration.BadgeData.IconId,
            .CurrentTickets = Data().WorldBossTickets,
            .Cost = 1,
            .ConfirmAction = [this] {
                // A confirmation while an earlier entry is still running is ignored, so the
                // running task is not replaced.
                if (_entering.IsDone())
                    _entering = EnterWorldBoss();
            }});
}

std::int64_t WorldBossService::TotalDamage(const OrderedMap<std::string, int>& scores)
{
    // Summed in 64 bits: two scores of 2,000,000,000 make 4,000,000,000, which an int can't hold.
    std::int64_t total = 0;
    for (const auto& [hashId, score] : scores)
        total += score;
    return total;
}

Task<> WorldBossService::EnterWorldBoss()
{
    if (!_isAvailable)
        co_return;
    if (Data().WorldBossTickets <= 0) {
        _notificationService->NotifyMessage({"Not enough world boss tickets", ToastColor::Failure});
        co_return;
    }
    // Taken only after the checks above, whose early returns happen before the guard that gives it
    // back exists.
    _isAvailable = false;
    // However the entry ends, the screen comes back and the next entry may start.
    struct Release {
        bool& isAvailable;
        ~Release() { isAvailable = true; }
    } release{_isAvailable};
    // Declared after the guard and so destroyed before it: the transition has gone by the time
    // another entry is allowed.
    ScreenTransition transition(TransitionScreenType::WorldBoss);
    const Task<> covered = transition.Covered();
    try {
        const std::int64_t total = TotalDamage(co_await _liveOpsService->GetLiveOpCurrencies(Domain));
        co_await covered;
        // Equality counts as beaten: health 1000 against a total of 1000 leaves nothing to fight.
        // This comes before the ticket is used, so finding the boss beaten costs none.
        if (Configuration.EnemyOwnerData.Health <= double(total)) {
            _popUpService->Open<EndEventPopUp>();
            transition.hide.Duration = 0;
            co_return;
        }
        const auto ticket = Items::ItemState::CreateItem(Items::ItemType::WorldBossTicket, -1);
        ticket.Use();
        SignalBus::Get<WorldBossEnteredSignal>().Invoke();
        ServiceLocator::Get<Duels::DuelsService>().EnterDuels(Duels::DuelMode::WorldBoss, Configuration.EnemyOwnerData,
            {Configuration.BossData}, double(total), {ticket});
    } catch (const OperationCanceled&) {
        // Cancellation is passed on to the caller and not logged as an error.
        throw;
    } catch (const std::exception& error) {
        // The transition goes when it goes out of scope; the player stays at home.
        if (auto* log = ServiceLocator::Find<KGLogService>())
            log->SendLog(KGLogType::Error, "WorldBoss", "EnterWorldBoss", error.what());
    }
}

void WorldBossService::AddScore(double damage)
{
    using Limits = std::numeric_limits<int>;
    // The limit is tested before the cast, since converting a double too large for an int is
    // undefined in C++. Damage of 3e9 gives 2147483647, 12.9 gives 12 and -5 gives 0.
    const int score = damage >= Limits::max() ? Limits::max() : std::max(0, int(damage));
    SignalBus::Get<WorldBossTotalDamageDealtSignal>().Invoke({score});
    _liveOpsService->AddScore(Domain, score);
}

} // namespace WorldBoss
