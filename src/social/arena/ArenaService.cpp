/*
 * Runs the weekly arena from its countdown to the start of a duel. Tick keeps the time left and
 * the cooldown flag that OpenArena checks; OpenArena starts the ranked screen, whose callback
 * Build fills the view and settles the price, and MatchBattle draws an opponent, takes that price
 * and enters the duel. _isAvailable ties these together: it is cleared when an opening starts, set
 * at the end of Build and cleared again just before a fight is paid for, so one Build allows one
 * fight.
 */
#include "social/arena/ArenaService.h"

#include "duels/DuelsService.h"
#include "events/promotions/PromotionsSignals.h"
#include "framework/random/KGRandomService.h"
#include "framework/time/WorldTimeService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/KGFormatUtils.h"
#include "framework/utils/TimeFormatUtils.h"
#include "items/eggs/CollectionService.h"
#include "player/accounts/UserService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/liveops/LiveOpsSignals.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/reminders/PushNotificationService.h"
#include "shell/tutorials/TutorialSignals.h"
#include "social/arena/view/ArenaView.h"
#include "social/leaderboard/RankedList.h"
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeService.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"
#include "ui/notifications/NotificationService.h"

#include <algorithm>

namespace Arena {
namespace {

constexpr int MinutesPerWeek = 7 * 24 * 60;

// The opening is taken by value, so the coroutine owns it while it waits. OpenArena stores this
// outer task, which is not done before the tutorial signal has been raised.
Task<> OpenThenTeach(Task<> opening)
{
    co_await opening;
    // Whether the arena opened or not, as the transition has gone either way.
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::Arena);
}

} // namespace

std::optional<int> DrawOpponentRank(int myRank, int players, int below, int above,
    const std::function<bool(int rank)>& canBeFought, const std::function<int(int min, int max)>& random)
{
    // The window is clamped to the ranks that exist: rank 3 of 10 with 5 below and 2 above gives 1
    // to 5, and without the player's own rank the candidates are at most 1, 2, 4 and 5.
    const int low = std::max(1, myRank - below);
    const int high = std::min(players, myRank + above);
    std::vector<int> ranks;
    for (int rank = low; rank <= high; ++rank)
        if (rank != myRank && canBeFought(rank))
            ranks.push_back(rank);
    if (ranks.empty())
        return std::nullopt;
    return ranks[std::size_t(random(0, int(ranks.size()) - 1))];
}

Items::ItemState BattlePrice(const ArenaNamespace& data, const std::vector<Items::ItemState>& outOfTicketsPrices)
{
    if (data.Tickets >= 1)
        return Items::ItemState::CreateItem(Items::ItemType::ArenaTicket, 1);
    if (outOfTicketsPrices.empty())
        throw std::out_of_range("The arena has no price for a fight without a ticket");
    // With three prices, the first bought fight of the day has index 0, and a count of 5 is cut to
    // 2, the last price. A negative count is raised to 0 before the cast, which would otherwise
    // make it huge and pick the last price.
    const std::size_t index = std::size_t(std::max(0, data.DailyOutOfTicketsCount));
    return outOfTicketsPrices[std::min(index, outOfTicketsPrices.size() - 1)];
}

ArenaService::ArenaService(ArenaView& view) : _view(view) {}

void ArenaService::Initialize()
{
    Subscribe<TickSignal>(&ArenaService::Tick);
    Subscribe<DayMoveOnSignal>(&ArenaService::OnDayMoveOn);
    Subscribe<PlayerLoggedInSignal>(&ArenaService::OnPlayerLoggedIn);
}

int ArenaService::MyRank() const
{
    return _liveOpsService->GetMyRank(Domain);
}

int ArenaService::Trophies() const
{
    return _liveOpsService->IsRanked(Domain) ? _liveOpsService->GetScore(Domain, _userService->User().hashUserId) : 0;
}

void ArenaService::AddTrophies(int trophies)
{
    _liveOpsService->AddScore(Domain, trophies);
}

std::int64_t ArenaService::ArenaSecondsLeft() const
{
    return _arenaTimeLeft.WholeSeconds();
}

void ArenaService::Tick()
{
    if (!Player())
        return;
    _arenaTimeLeft = _worldTimeService->GetTimeUntilNextSpecificDayUtc(Configuration.ArenaDay);
    // The cooldown is the first stretch of a new week, when nearly a full week is left: with a
    // cooldown of 60 minutes, the arena is closed while 10020 of the 10080 minutes or more remain.
    const bool isInCooldown = _arenaTimeLeft.TotalMinutes() >= MinutesPerWeek - Configuration.ArenaCooldownInMinutes;
    // Compares with the flag of the tick before, so the ranking is fetched once, on the tick that
    // leaves the cooldown. Storing the new flag first would lose that change.
    if (_isInCooldown && !isInCooldown)
        SignalBus::Get<FetchLiveOpsSignal>().Invoke();
    _isInCooldown = isInCooldown;

    ArenaView& view = *_view;
    view.resetTicketsTimerText->SetText("Reset in: " +
        TimeFormatUtils::GetFactoryTimerFormat(_worldTimeService->GetTimeUntilNextDayUtc().WholeSeconds()));
    view.timerText->SetText(TimeFormatUtils::GetFactoryTimerFormat(ArenaSecondsLeft()));
    if (_isInCooldown && view.currentPlayerTile->IsActiveInHierarchy())
        ServiceLocator::Get<HomeService>().EnterHome();
}

void ArenaService::OnDayMoveOn()
{
    ArenaNamespace& data = Data();
    data.DailyOutOfTicketsCount = 0;
    // Tickets above the maximum are kept: with a maximum of 5, 2 become 5 and 7 stay 7.
    data.Tickets = std::max(data.Tickets, data.MaxTickets);
}

void ArenaService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.BadgeData;
    _badgeService->RegisterBadge(_badge, badge, [this] { OpenArena(); }, [] { return false; });
    _pushNotificationService->Register({"arena_finished", [this] { return int(ArenaSecondsLeft()); }});
    _featureUnlockService->Register({.Name = "Arena",
        .Description = "Challenge other players in the arena and prove your strength.",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void ArenaService::OpenArena()
{
    if (_isInCooldown) {
        _notificationService->NotifyMessage({"Arena is not available.", ToastColor::Failure});
        return;
    }
    if (!_opening.IsDone())
        return;
    // Until Build has settled a price for this opening, MatchBattle must do nothing.
    _isAvailable = false;
    _opening = OpenThenTeach(
        Leaderboard::OpenRankedScreen(TransitionScreenType::Arena, ScreenID::ArenaScreen, [this] { Build(); }));
}

void ArenaService::Build()
{
    ArenaView& view = *_view;
    const float rowHeight = Leaderboard::LeaderboardPlayerTile::Height + float(Configuration.arenaTilesSpacing);
    Leaderboard::ShowRanking(*view.arenaList, Domain, GameSprite::ArenaTrophy, rowHeight, 1);
    Leaderboard::ShowOwnRow(*view.currentPlayerTile, *view.arenaList, Domain, GameSprite::ArenaTrophy);
    view.battleButton->SetOnClick([this] { MatchBattle(); });

    const ArenaNamespace& data = Data();
    const Items::ItemState price = BattlePrice(data, Configuration.OutOfTicketsPrices);
    _currentBattlePrice = price.Clone();
    // Kept as a negative amount, so a price of 20 is stored as -20; MatchBattle checks, spends and
    // hands on this form.
    _currentBattlePrice.SetAmount(-price.Amount());
    view.battlePriceText->SetText(data.Tickets >= 1 ? fmt::format("{}/{}", data.Tickets, data.MaxTickets)
                                                    : KGFormatUtils::FormatCurrency(_currentBattlePrice.Amount()));
    view.battlePriceImage->SetSprite(price.ItemSprite());
    _isAvailable = true;
}

void ArenaService::MatchBattle()
{
    if (!_isAvailable)
        return;
    _analyticsService->Send(AnalyticEvent::ButtonClicked, {{"source", "arena_match_battle"}});

    // The opponent comes first, so that a fight that can't happen costs nothing.
    const auto summaryAt = [this](int rank) {
        const std::string hashId = _liveOpsService->GetHashId(Domain, rank);
        return _worldsService->GetPlayerMetadata(hashId);
    };
    // MyRank is asked for only when the player is ranked; an unranked player gets the same notice
    // as one with nobody in range.
    const bool isRanked = _liveOpsService->IsRanked(Domain);
    const std::optional<int> rank = !isRanked
        ? std::nullopt
        : DrawOpponentRank(
              MyRank(), _liveOpsService->GetAmountOfPlayers(Domain), Configuration.minimumBattleRankingRange,
              Configuration.maximumBattleRankingRange,
              [&summaryAt](int candidate) { return summaryAt(candidate) != nullptr; },
              [](int min, int max) { return ServiceLocator::Get<KGRandomService>().RandomRange(min, max); });
    if (!rank) {
        _notificationService->NotifyMessage({"No matching players found!", ToastColor::Failure});
        return;
    }
    if (!_currentBattlePrice.ItCanBeUse()) {
        SignalBus::Get<Promotions::TriggerPromotionWithRewardTypeSignal>().Invoke(
            {{Items::ItemType::ArenaTicket, Items::ItemType::Gems}, true});
        return;
    }

    // Cleared before the payment, so a second click can't pay again. The returns for no opponent
    // and for too little to pay with leave it set, so the player may try again on the same screen.
    _isAvailable = false;
    if (_currentBattlePrice.Type != Items::ItemType::ArenaTicket)
        ++Data().DailyOutOfTicketsCount;
    _currentBattlePrice.Use();

    // Needs no null check, as the draw took this rank only after the same lookup had found its
    // metadata.
    const std::shared_ptr<PlayerMetadata> opponent = summaryAt(*rank);
    // A copy, so that an egg added below does not enter the opponent's shared metadata. An
    // opponent without eggs fights with the first of the sorted list, or with id 1 when that list
    // is empty.
    std::vector<Eggs::EggInfo> eggs = opponent->eggs;
    if (eggs.empty()) {
        const auto& sorted = ServiceLocator::Get<Eggs::CollectionService>().Configuration.sortedEggsByRarity;
        eggs.emplace_back(sorted.empty() ? 1 : sorted.front().Id);
    }
    ServiceLocator::Get<Duels::DuelsService>().EnterDuels(Duels::DuelMode::PVP, opponent->ownerData, eggs, 0,
        {_currentBattlePrice.Clone()});
}

void ArenaService::MoveToCurrentPlayer()
{
    Leaderboard::MoveToRank(*_view->arenaList, MyRank());
}

} // namespace Arena
