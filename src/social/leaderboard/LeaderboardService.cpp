/*
 * Runs the rankings screen, from the badge that opens it to the switch between players and clans.
 * A tap on the badge goes through the shared opening of ranked screens, which calls back into
 * Build once the ranking is available. Both tabs share one scroll list, so each switch empties it
 * and sets it up anew, and one flag remembers which tab it holds. The weekly countdown runs apart
 * from this, on a tick signal.
 */
#include "social/leaderboard/LeaderboardService.h"

#include "framework/time/WorldTimeService.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/liveops/LiveOpsService.h"
#include "player/worlds/WorldsSignals.h"
#include "social/leaderboard/RankedList.h"
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "social/leaderboard/view/LeaderboardView.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ReelScrollView.h"

namespace Leaderboard {
namespace {

// Rows of a ranked list are as tall as the pinned row and a gap.
constexpr float RowGap = 20;

} // namespace

LeaderboardService::LeaderboardService(LeaderboardView& view) : _view(view) {}

void LeaderboardService::Initialize()
{
    Subscribe<TickSignal>(&LeaderboardService::Tick);
    Subscribe<PlayerLoggedInSignal>(&LeaderboardService::OnPlayerLoggedIn);
}

int LeaderboardService::MyRank() const
{
    return _liveOpsService->GetMyRank(LiveOpsDomain::Leaderboard);
}

int LeaderboardService::GetRank(std::string_view hashUserId) const
{
    return _liveOpsService->GetRank(LiveOpsDomain::Leaderboard, hashUserId);
}

void LeaderboardService::Tick()
{
    if (!Player())
        return;
    // The text is made once per tick and given to both the badge and the screen, so the two
    // countdowns agree.
    const auto left = _worldTimeService->GetTimeUntilNextSpecificDayUtc(Configuration.RewardsDay).WholeSeconds();
    const std::string timer = TimeFormatUtils::GetBadgeTimerFormat(left);
    KGBadgeViewExtensions::TryUpdateTimer(_badge.Value, timer);
    _view->timeLeftText->SetText(timer);
}

void LeaderboardService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.BadgeData;
    _badgeService->RegisterBadge(_badge, badge, [this] { OpenWorldLeaderboard(); }, [] { return false; });
    // Picture and condition come from the badge's data, so a change there alters the unlock entry
    // too.
    _featureUnlockService->Register({.Name = "Rankings",
        .Description = "Climb the leaderboard by progressing through the game and earn exclusive rewards.",
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void LeaderboardService::OpenWorldLeaderboard()
{
    // A tap while an earlier opening still runs is dropped, so two openings never overlap.
    if (_opening.IsDone())
        _opening =
            OpenRankedScreen(TransitionScreenType::Leaderboard, ScreenID::LeaderboardScreen, [this] { Build(); });
}

void LeaderboardService::Build()
{
    // The chosen tab stays bright, so a tap on it is let go by hand.
    _view->worldButton->SetOnClick([this] {
        // Without this check a tap on the open tab would set the list up again and lose the scroll
        // position.
        if (_isClanCategory)
            OpenLeaderboard(false);
    });
    _view->clansButton->SetOnClick([this] {
        if (!_isClanCategory)
            OpenLeaderboard(true);
    });
    // Each opening starts on the players' tab, whichever was left open before. The own row is
    // filled once here; switching tabs only hides or shows it.
    OpenLeaderboard(false);
    ShowOwnRow(*_view->currentPlayerTile, *_view->leaderboard, LiveOpsDomain::Leaderboard, Configuration.ScoreSprite);
}

void LeaderboardService::OpenLeaderboard(bool isClanCategory)
{
    LeaderboardView& view = *_view;
    _isClanCategory = isClanCategory;
    view.worldButton->SetSelected(!isClanCategory);
    view.clansButton->SetSelected(isClanCategory);
    view.descriptionText->SetText(
        isClanCategory ? Configuration.ClansLeaderboardDescription : Configuration.WorldLeaderboardDescription);
    view.currentPlayerTile->SetActive(!isClanCategory);

    kit::ReelScrollView& list = *view.leaderboard;
    // 176 for the tile and 20 for the gap make 196 per row.
    const float rowHeight = LeaderboardPlayerTile::Height + RowGap;
    if (isClanCategory) {
        list.Reset();
        list.itemSize = rowHeight;
        // Calling an empty std::function throws, so a missing count is taken as 0 clans.
        list.totalNumberItem = _clanRanking.count ? _clanRanking.count() : 0;
        list.rowTemplate = _clanRanking.rowTemplate;
        // No domain, look-ups or own rank are passed, as these serve player rows.
        list.Setup(0, {}, nullptr, nullptr, nullptr, 0, GameSprite::None);
    } else {
        ShowRanking(list, LiveOpsDomain::Leaderboard, Configuration.ScoreSprite, rowHeight, 0);
    }
    view.emptyText->SetActive(list.totalNumberItem <= 0);
}

void LeaderboardService::MoveToCurrentPlayer()
{
    // Asks for the rank afresh, while a tap on the pinned row uses the rank it was filled with.
    MoveToRank(*_view->leaderboard, MyRank());
}

} // namespace Leaderboard
