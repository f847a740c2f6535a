/*
 * Runs the season pass: it keeps the season's clock, turns tickets into levels, hands out tier
 * rewards and fills the screen. Progress lives in the player's SeasonPassNamespace, and the end of
 * each season in LiveOpsNamespace under a key made from its number. Tick starts that clock and
 * rolls the season over when it runs out. Ticket and level signals lead to Fetch, which refreshes
 * the tiles, the status and the claim-all button.
 */
#include "events/seasonpass/SeasonPassService.h"

#include "events/promotions/PromotionsNamespace.h"
#include "events/seasonpass/SeasonPassSignals.h"
#include "events/seasonpass/view/SeasonPassTile.h"
#include "events/seasonpass/view/SeasonPassView.h"
#include "framework/logging/KGLogService.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"
#include "items/ItemsSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/liveops/LiveOpsNamespace.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/tutorials/TutorialSignals.h"
#include "ui/badges/view/KGBadgeView.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/home/HomeService.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>

namespace SeasonPass {
namespace {

// Needs 64 bits for the product in Tick: 28 days are 2,419,200,000 milliseconds, more than a
// 32-bit int holds.
constexpr std::int64_t DayMilliseconds = 86'400'000;

// The bought-product record of the gold pass, which a new season clears.
constexpr std::string_view GoldPassProductId = "season_pass_premium";

bool Holds(const std::vector<int>& levels, int level)
{
    return std::ranges::find(levels, level) != levels.end();
}

} // namespace

// Season 3 gives "season_pass_3". With a key for each season, a new one finds no end time and so
// starts its own clock.
std::string SeasonPassService::SeasonKey(int season)
{
    return fmt::format("season_pass_{}", season);
}

SeasonPassService::SeasonPassService(SeasonPassView& view) : _view(view) {}

void SeasonPassService::Initialize()
{
    Subscribe<TickSignal>(&SeasonPassService::Tick);
    Subscribe<SeasonPassClaimedSignal>(&SeasonPassService::OnClaimed);
    Subscribe<PlayerLoggedInSignal>(&SeasonPassService::OnPlayerLoggedIn);
    Subscribe<SeasonPassTicketsBroadcastSignal>(&SeasonPassService::Fetch);
    Subscribe<SeasonPassLevelBroadcastSignal>(&SeasonPassService::Fetch);
    Subscribe<Items::ItemUsedSignal>(&SeasonPassService::OnItemUsed);
}

// The gold pass has no signal of its own: an open screen learns of it here.
void SeasonPassService::OnItemUsed(const Items::ItemState& item)
{
    // A closed screen needs nothing, since opening it reads the state afresh.
    if (item.Type == Items::ItemType::SeasonPassPremium && _view->IsOpen())
        OpenSeasonPass();
}

void SeasonPassService::OnPlayerLoggedIn()
{
    _badgeService->RegisterBadge(
        _badge, Configuration.badgeData, [this] { OpenSeasonPass(); }, [this] { return IsAnyAvailableToCollect(); });
    _featureUnlockService->Register({.Name = "Season Pass",
        .Description = "Unlock exclusive rewards and bonuses with the Season Pass.",
        .State = KGGameState::Lobby,
        .Sprite = GameSprite::SeasonPassTicket,
        .Condition = Configuration.badgeData.Condition});
}

// Spends tickets on as many tiers as they cover and keeps the rest. At level 1 with 25 tickets,
// and the tiers at index 1 and 2 costing 10 and 12, it leaves 15 and then 3 tickets and ends at
// level 3 if the next tier costs more than 3. Past the last tier, tickets are no longer spent.
void SeasonPassService::RefreshState()
{
    while (Data().Level() < std::ssize(Configuration.seasonPassProgressInfo)) {
        const int price = Configuration.seasonPassProgressInfo.at(Data().Level()).ticketsRequired;
        if (Data().Tickets() < price)
            return;
        Data().SetTickets(Data().Tickets() - price);
        Data().SetLevel(Data().Level() + 1);
    }
}

void SeasonPassService::Tick(std::int64_t timestamp)
{
    if (!Player())
        return;
    auto& clocks = Player()->GetNamespace<LiveOpsNamespace>().ActivatedLocalEventsTimestamp;
    const std::string key = SeasonKey(Data().Season());
    const std::int64_t* end = clocks.Find(key);
    // No end is stored yet, so this tick only starts the clock, and the time left shows from the
    // next one. With durations of 30 and 28 days, season 2 gets 28; season 3, or a season below 1,
    // gets the fallback.
    if (!end) {
        const int season = Data().Season();
        const auto& durations = Configuration.seasonsDuration;
        const int days = season >= 1 && season <= std::ssize(durations) ? durations[season - 1]
                                                                        : Configuration.fallbackSeasonDuration;
        clocks.Set(key, timestamp + days * DayMilliseconds);
        return;
    }
    // The end itself still belongs to the season. The division drops part seconds, so 1,999
    // milliseconds left show as 1 second.
    if (*end >= timestamp) {
        const std::int64_t seconds = (*end - timestamp) / 1000;
        _view->ShowTimeLeft(TimeFormatUtils::GetFactoryTimerFormat(seconds));
        if (KGBadgeView* badge = _badgeService->GetBadge(Configuration.badgeData.EventId))
            badge->UpdateTimer(TimeFormatUtils::GetBadgeTimerFormat(seconds));
        return;
    }
    RollOver();
}

// Rewards that were not claimed are gone; the first tier of the new season counts as reached at once.
void SeasonPassService::RollOver()
{
    const int season = Data().Season();
    Data().FreeRewardsClaimed.clear();
    Data().GoldRewardsClaimed.clear();
    Data().SetTickets(0);
    Data().SetLevel(1);
    Data().GoldPassEnable = false;
    // The new season has its own clock key, so the next tick starts its clock from that moment.
    // However long the player was away, the season moves on by one and then runs its full length.
    Data().SetSeason(season + 1);
    Player()->GetNamespace<Promotions::PromotionsNamespace>().RemoveProduct(std::string(GoldPassProductId));
    if (_view->IsOpen())
        OpenSeasonPass();
}

bool SeasonPassService::IsCollected(const SeasonPassTileInfo& tier, bool gold) const
{
    return Holds(gold ? Data().GoldRewardsClaimed : Data().FreeRewardsClaimed, tier.level);
}

// Level counts completed tiers and tiers are numbered from 1, so level 3 opens tiers 1 to 3 but
// not 4. The gold reward of a tier also needs the gold pass, while the free one does not depend on
// it.
bool SeasonPassService::IsAvailableToCollect(const SeasonPassTileInfo& tier, bool gold) const
{
    return !IsCollected(tier, gold) && Data().Level() >= tier.level && (!gold || Data().GoldPassEnable);
}

bool SeasonPassService::IsAnyAvailableToCollect() const
{
    // Data belongs to a player, so without one there is nothing to collect.
    if (!Player())
        return false;
    return std::ranges::any_of(Configuration.seasonPassProgressInfo, [this](const SeasonPassTileInfo& tier) {
        return IsAvailableToCollect(tier, false) || IsAvailableToCollect(tier, true);
    });
}

// The claim stands even when the owner of the item refuses it, so that a tier is never claimed twice.
bool SeasonPassService::Claim(const SeasonPassTileInfo& tier, bool gold)
{
    if (!IsAvailableToCollect(tier, gold))
        return false;
    (gold ? tier.goldPassReward : tier.freePassReward).Use();
    (gold ? Data().GoldRewardsClaimed : Data().FreeRewardsClaimed).push_back(tier.level);
    _analyticsService->Send(AnalyticEvent::SeasonPassClaimed,
        {{"season_pass_tile_free", !gold}, {"season_pass_tile_level", tier.level}});
    return true;
}

void SeasonPassService::OpenSeasonPass()
{
    OpenSeasonPassAsync().Forget();
}

Task<> SeasonPassService::OpenSeasonPassAsync()
{
    // An open screen is opened again after a rollover or a gold pass, so the old tiles go first,
    // or the list would be added twice.
    _view->ResetTiles();
    _screenService->OpenScreen(ScreenID::SeasonPassScreen);
    _view->ShowGoldPassUnlock(!Data().GoldPassEnable);
    _view->OnClaimAll([this] { ClaimAllRewards(); });
    _view->OnQuit([this] { _homeService->EnterHome(); });

    const auto& tiers = Configuration.seasonPassProgressInfo;
    const int level = Data().Level();
    if (level >= std::ssize(tiers))
        _logService->SendLog(KGLogType::Warning, "SeasonPassService", "OpenSeasonPass",
            "Player Reach The End Of Season Pass! There is no tier after the last.");
    ShowStatus();

    for (const SeasonPassTileInfo& tier : tiers)
        _view->AddTile().Initialize(tier);
    // The argument is ignored; it is there because the ticket and level signals carry an int.
    Fetch(0);

    co_await NextFrame();
    // Level 3 of 10 tiers scrolls to 0.2, using the level read before the wait. The check keeps an
    // empty list from dividing by zero.
    if (!tiers.empty())
        _view->ScrollTo(float(level - 1) / float(tiers.size()));
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::SeasonPass);
}

void SeasonPassService::ShowStatus()
{
    const auto& tiers = Configuration.seasonPassProgressInfo;
    const int level = Data().Level();
    // Level doubles as the index of the tier in progress: at level 2 the price is that of the
    // third tier. After the last tier there is no price to show.
    _view->ShowTickets(Data().Tickets(),
        level < std::ssize(tiers) ? std::optional(tiers[level].ticketsRequired) : std::nullopt);
    _view->ShowSeason(Data().Season(), level + 1);
}

// The status above the list follows the tickets too, so that a grant shows at once.
void SeasonPassService::Fetch(int)
{
    const auto* tiles = _view->Tiles();
    if (!tiles) {
        _view->SetClaimAllInteractable(false);
        return;
    }
    const auto& tiers = Configuration.seasonPassProgressInfo;
    // Tile i shows tier i, as they were added in that order. Both sizes bound the loop, and empty
    // entries are skipped.
    for (std::size_t i = 0; i < tiles->size() && i < tiers.size(); ++i)
        if ((*tiles)[i])
            (*tiles)[i]->Initialize(tiers[i]);
    ShowStatus();
    OnClaimed();
}

void SeasonPassService::ClaimAllRewards()
{
    _analyticsService->Send(AnalyticEvent::ButtonClicked, {{"source", "season_pass_claim_all"}});
    // The loop walks a copy of the list, so it stays valid if a claim leads to the view's tiles
    // being reset, as OpenSeasonPassAsync does.
    if (const auto* tiles = _view->Tiles())
        for (const Ref<SeasonPassTile>& tile : std::vector(*tiles))
            if (tile)
                tile->ClaimTile();
}

void SeasonPassService::OnClaimed()
{
    // Asks about all tiers again, so the button goes off once the last open reward is claimed.
    _view->SetClaimAllInteractable(IsAnyAvailableToCollect());
}

} // namespace SeasonPass
