#include "social/tournaments/TournamentService.h"

#include "engine/widgets/Text.h"
#include "framework/random/KGRandomService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/liveops/LiveOpsService.h"
#include "player/worlds/WorldsSignals.h"
#include "social/leaderboard/RankedList.h"
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "social/leaderboard/view/LeaderboardView.h"

#include <algorithm>

namespace Tournaments {

TournamentService::TournamentService(Leaderboard::TournamentView& view) : _view(view) {}

void TournamentService::Initialize()
{
    Subscribe<GameConfigurationHasChangedSignal>(&TournamentService::RefreshEvents);
    Subscribe<PlayerLoggedInSignal>(&TournamentService::RefreshEvents);
    Subscribe<TickSignal>(&TournamentService::Tick);
}

bool TournamentService::IsActiveEvent(std::string_view eventId) const
{
    return std::ranges::count(Data().ActiveEvents, eventId) > 0;
}

void TournamentService::RefreshEvents()
{
    if (!Player())
        return;
    auto& domains = _liveOpsService->Configuration.Domains;
    for (const TournamentEventData& event : Configuration.EventsData)
        if (std::ranges::count(domains, event.EventId) == 0)
            domains.push_back(event.EventId);
    // An event without reward bands is ranked all the same; its rows show no rewards.

    std::erase_if(Data().ActiveEvents, [this](const std::string& id) { return !Configuration.Events.Contains(id); });
    for (const std::string& id : _badges.Keys())
        if (!Configuration.Events.Contains(id))
            RemoveBadge(id);
}

void TournamentService::RemoveBadge(const std::string& eventId)
{
    if (const EventBadge* badge = _badges.Find(eventId)) {
        _badgeService->UnRegisterBadge(badge->badgeId);
        _badges.Erase(eventId);
    }
}

void TournamentService::Tick()
{
    if (!Player())
        return;
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    std::vector<std::string> ended;
    for (const TournamentEventData& event : Configuration.EventsData) {
        const std::int64_t end = event.EndTimestamp();
        const std::int64_t left = _worldTimeService->GetLeftDurationInSeconds(end);
        const std::string timer = TimeFormatUtils::GetBadgeTimerFormat(left);
        if (event.EventId == openedEventId)
            _view->timeLeftText->SetText(timer);

        if (!IsActiveEvent(event.EventId)) {
            const bool isOpen = event.StartTimestamp() <= now && now <= end;
            if (isOpen && std::ranges::all_of(event.Conditions, &KGCondition::NotSafeIsMet))
                Data().ActiveEvents.push_back(event.EventId);
        } else if (left <= 0) {
            _badgeService->UnRegisterBadge(event.BadgeData.EventId);
            _badges.Erase(event.EventId);
            ended.push_back(event.EventId);
        } else {
            if (!_badgeService->IsBadgeRegistered(event.BadgeData.EventId)) {
                EventBadge& badge = _badges[event.EventId];
                badge = {event.BadgeData.EventId, {}};
                _badgeService->RegisterBadge(
                    badge.slot, event.BadgeData, [this, id = event.EventId] { OpenTournament(id); },
                    [] { return false; }, Items::ItemType::TournamentScore);
            }
            KGBadgeViewExtensions::TryUpdateTimer(_badges[event.EventId].slot.Value, timer);
        }
    }
    std::erase_if(Data().ActiveEvents, [&ended](const std::string& id) { return std::ranges::count(ended, id) > 0; });
}

std::vector<Items::ItemState> TournamentService::DoAction(TournamentActionType action)
{
    std::vector<Items::ItemState> earned;
    if (action == TournamentActionType::None)
        return earned;
    const std::vector<std::string> running = Data().ActiveEvents;
    for (const std::string& id : running) {
        const TournamentEventData* event = Configuration.Events.Find(id);
        if (!event || !IsActiveEvent(id))
            continue;
        const auto found = std::ranges::find(event->Actions, action, &TournamentActionData::Type);
        if (found == event->Actions.end())
            continue;
        if (_randomService->RandomRange(1, 100) > found->Probability)
            continue;
        const int score = _randomService->RandomRange(found->MinScore, std::max(found->MinScore, found->MaxScore));
        auto item = Items::ItemState::CreateItem(Items::ItemType::TournamentScore, score);
        item.SetSpriteId(event->ScoreSprite);
        item.AddMetadata({{"id", id}});
        item.Use();
        earned.push_back(std::move(item));
    }
    return earned;
}

void TournamentService::OpenTournament(std::string eventId)
{
    if (!_opening.IsDone())
        return;
    openedEventId = std::move(eventId);
    _opening = Leaderboard::OpenRankedScreen(TransitionScreenType::Tournament, ScreenID::TournamentScreen,
        [this, id = openedEventId] { Build(id); });
}

void TournamentService::Build(const std::string& eventId)
{
    const TournamentEventData& event = Configuration.Events.At(eventId);
    Leaderboard::TournamentView& view = *_view;
    view.titleText->SetText(event.EventTitle);
    Leaderboard::ShowRanking(*view.leaderboard, eventId, event.ScoreSprite, Leaderboard::LeaderboardPlayerTile::Height,
        1);
    Leaderboard::ShowOwnRow(*view.currentPlayerTile, *view.leaderboard, eventId, event.ScoreSprite);
}

void TournamentService::MoveToCurrentPlayer()
{
    if (_liveOpsService->IsRanked(openedEventId))
        Leaderboard::MoveToRank(*_view->leaderboard, _liveOpsService->GetMyRank(openedEventId));
}

} // namespace Tournaments
