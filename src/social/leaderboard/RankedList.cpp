/*
 * Holds the steps that ranked screens share: opening under a cover, filling the list, filling the
 * own row and gliding to a rank. The functions keep no state of their own. ShowRanking hands the
 * list look-ups that its rows call later, each time one is filled, so every look-up checks again
 * whether the domain is ranked.
 */
#include "social/leaderboard/RankedList.h"

#include "framework/logging/KGLogService.h"
#include "player/accounts/UserService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/worlds/WorldsService.h"
#include "social/leaderboard/view/LeaderboardPlayerTile.h"
#include "ui/home/HomeService.h"
#include "ui/loader/ScreenCover.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>

namespace Leaderboard {
namespace {

LiveOpsService& LiveOps()
{
    return ServiceLocator::Get<LiveOpsService>();
}

} // namespace

Task<> OpenRankedScreen(TransitionScreenType transition, ScreenID screen, std::function<void()> build)
{
    // A local of the coroutine, so the cover lasts through both waits and goes when the coroutine
    // ends, by success or by the catch below.
    const ScreenTransition cover(transition);
    const Task<> available = ToTask(WaitUntil([] { return LiveOps().IsAvailable(); }));
    co_await cover.Covered();
    co_await available;
    try {
        build();
        ServiceLocator::Get<ScreenService>().OpenScreen(screen);
    } catch (const std::exception& error) {
        // The log is optional: without one the player is still taken home.
        if (auto* log = ServiceLocator::Find<KGLogService>())
            log->SendLog(KGLogType::Error, "RankedList", NameOf(screen), error.what());
        ServiceLocator::Get<HomeService>().EnterHome();
    }
}

std::optional<Items::ItemState> RewardOfRank(const std::string& domain, int rank)
{
    if (!LiveOps().Configuration.Rewards.Contains(domain))
        return std::nullopt;
    return LiveOps().GetRewardByRank(domain, rank);
}

void ShowRanking(kit::ReelScrollView& list, const std::string& domain, GameSprite scoreSprite, float rowHeight,
    int minimumRows)
{
    LiveOpsService& liveOps = LiveOps();
    list.Reset();
    list.itemSize = rowHeight;
    // An unranked domain counts as 0 players. With minimumRows 10, 4 players give 10 rows and 30
    // players give 30.
    list.totalNumberItem = std::max(liveOps.IsRanked(domain) ? liveOps.GetAmountOfPlayers(domain) : 0, minimumRows);
    list.rowTemplate = []() -> Element<kit::ReelBaseItem> { return Make<LeaderboardPlayerTile>(); };
    // Rows count ranks from 1, so 0 marks none of them as the player's own.
    const int myRank = liveOps.IsRanked(domain) ? liveOps.GetMyRank(domain) : 0;
    list.Setup(
        0, domain,
        [](const std::string& event, const std::string& hashId) {
            return LiveOps().IsRanked(event) ? LiveOps().GetScore(event, hashId) : 0;
        },
        [](const std::string& event, int rank) {
            // Rows added to reach the minimum have no player: with 4 players, ranks 5 and up get
            // an empty id.
            const auto& ops = LiveOps();
            return ops.IsRanked(event) && rank <= ops.GetAmountOfPlayers(event) ? ops.GetHashId(event, rank)
                                                                                : std::string();
        },
        RewardOfRank, myRank, scoreSprite);
}

void ShowOwnRow(LeaderboardPlayerTile& tile, kit::ReelScrollView& list, const std::string& domain,
    GameSprite scoreSprite)
{
    LiveOpsService& liveOps = LiveOps();
    const bool isRanked = liveOps.IsRanked(domain);
    // Without a ranking the row shows rank 1, score 0 and whatever rank 1 earns.
    const int rank = isRanked ? liveOps.GetMyRank(domain) : 1;
    const int score = isRanked ? liveOps.GetScore(domain, rank) : 0;
    const auto self =
        ServiceLocator::Get<WorldsService>().GetPlayerMetadata(ServiceLocator::Get<UserService>().User().hashUserId);
    tile.SetActive(true);
    tile.Initialize(self.get(), rank, scoreSprite, score, RewardOfRank(domain, rank), LeaderboardPlayerType::Current);
    // The tap may come after the list is gone, so the action holds a Ref and tests it. The rank is
    // the one from this filling.
    tile.AttachAction([list = Ref<kit::ReelScrollView>(list), rank] {
        if (list)
            MoveToRank(*list, rank);
    });
}

void MoveToRank(kit::ReelScrollView& list, int rank)
{
    // Farther ranks take longer: rank 49 gives 50 / 50 * 0.3 + 0.5 = 0.8, rank 99 gives 1.1. The
    // cast comes first, as integer division would drop the fraction.
    const float duration = float(rank + 1) / 50 * 0.3f + 0.5f;
    list.MoveToIndex(rank + 1, duration);
}

} // namespace Leaderboard
