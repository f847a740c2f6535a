/*
 * Keeps the current world's ranking and answers look-ups from it. Signals and finished score posts
 * lead to Fetch, which starts FetchAll: it gets the tables, ranks them on a worker, swaps the
 * result into _ranking and, if players are unknown, waits a while for their metadata. The token
 * from _fetching ties these steps to the latest fetch, so a newer one or leaving the world ends
 * them. _isAvailable turns true only at the end of a fetch and while no score is still being
 * posted.
 */
#include "player/liveops/LiveOpsService.h"

#include "engine/tasks/Take.h"
#include "engine/tasks/Worker.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "player/accounts/UserService.h"
#include "player/liveops/LiveOpsRanking.h"
#include "player/liveops/LiveOpsRequests.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/WorldsService.h"

#include <stdexcept>

namespace KGInfrastructure {
namespace {

// After this the ranks are shown even though some of their players cannot be named.
constexpr double MetadataPatienceSeconds = 10;

} // namespace

void LiveOpsService::Initialize()
{
    Subscribe<MidSessionUpdateSignal>(&LiveOpsService::DisableEvents);
    Subscribe<GameConfigurationHasChangedSignal>(&LiveOpsService::Fetch);
    Subscribe<FetchLiveOpsSignal>(&LiveOpsService::Fetch);
    Subscribe<PlayerLoggedInSignal>(&LiveOpsService::Fetch);
    Subscribe<WorldsScreenOpenedSignal>(&LiveOpsService::OnWorldLeft);
}

// Drops the ranking at once, so that IsRanked is false and no look-up answers with the old world's
// players. Renewing the source keeps a fetch under way from storing its result later.
void LiveOpsService::OnWorldLeft()
{
    _isAvailable = false;
    _fetching.Renew();
    FreeOnWorker(std::move(_ranking));
}

// Between worlds there is nothing to rank, and the next entry fetches anyway.
void LiveOpsService::Fetch()
{
    if (Player())
        FetchAll().Forget();
}

Task<> LiveOpsService::FetchAll()
{
    _isAvailable = false;
    _fetching.Renew();
    // Kept as a local copy, because a later fetch renews _fetching and this run must go on
    // following its own token.
    const CancellationToken token = _fetching.Token();
    std::string answer =
        co_await Take(_httpService->PostUntilSuccess(GetLiveOpsData({.Server = _worldsService->Server}), token));

    // Everything is captured by value, so the worker does not touch the service. Holding the known
    // players keeps them alive until the ranking is built.
    auto build = [answer = std::move(answer), domains = Configuration.Domains, own = _userService->User().hashUserId,
                     known = _worldsService->KnownPlayers()] {
        return std::make_shared<const LiveOpsRanking>(LiveOpsRanking::Build(answer, domains, own, known.get()));
    };
    auto ranking = co_await RunOnWorker(std::move(build)).WithCancellation(token);
    // Look-ups use the old ranking up to this line. Its maps may be large, so they are freed on a
    // worker.
    FreeOnWorker(std::exchange(_ranking, std::move(ranking)));

    // An unreadable answer is reported, yet its ranking stays in use, with the own player alone in
    // each domain.
    if (!_ranking->readError.empty())
        SignalBus::Get<ErrorSignal>().Invoke({"LiveOpsService", "FetchAll", _ranking->readError});
    if (_ranking->lacksMetadata)
        co_await FetchMissingMetadata(token);
    // With two scores on their way, a fetch after the first still finds a count of 1 and leaves
    // this false. The fetch after the second finds 0.
    _isAvailable = _scoresOnTheirWay == 0;
}

// Ends when the known players are there or after ten seconds, so missing metadata cannot hold back
// the ranks for good.
Task<> LiveOpsService::FetchMissingMetadata(CancellationToken token)
{
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    co_await WhenAny(WaitUntil([this] { return _worldsService->KnownPlayers() != nullptr; }, token),
        Delay(MetadataPatienceSeconds, token));
}

void LiveOpsService::AddScore(const std::string& domain, int score)
{
    const auto& profile = Data();
    const AddLiveOpCurrency request(
        {.Server = profile.Server(), .UserId = profile.UserId(), .EventName = domain, .Amount = score});
    // The post is not given the fetch token, so leaving the world does not cancel the addition
    // through it.
    FetchAfterScore(_httpService->PostUntilSuccess(request)).Forget();
}

Task<> LiveOpsService::FetchAfterScore(Task<std::string> posting)
{
    // Cleared before the wait, so that a screen does not take the ranks without this score for
    // current ones.
    _isAvailable = false;
    ++_scoresOnTheirWay;
    co_await posting;
    --_scoresOnTheirWay;
    Fetch();
}

Task<OrderedMap<std::string, int>> LiveOpsService::GetLiveOpCurrencies(std::string domain)
{
    const std::string answer = co_await _httpService->PostUntilSuccess(
        GetLiveOpGlobalCurrency({.Server = _worldsService->Server, .EventName = domain}));
    co_return KGJsonConvert::DeserializeObject<LiveOpsGlobalCurrencyData>(answer).Data;
}

bool LiveOpsService::IsRanked(std::string_view domain) const
{
    return _ranking && _ranking->domains.Contains(domain);
}

// The reference points into _ranking and may dangle once a fetch replaces it, so do not keep it
// across a co_await.
const DomainRanking& LiveOpsService::Domain(std::string_view domain) const
{
    if (!IsRanked(domain))
        throw std::out_of_range(fmt::format("The domain {} has not been ranked", domain));
    return _ranking->domains.At(domain);
}

int LiveOpsService::GetScore(std::string_view domain, std::string_view hashId) const
{
    return Domain(domain).Score(hashId);
}

int LiveOpsService::GetScore(std::string_view domain, int rank) const
{
    return GetScore(domain, GetHashId(domain, rank));
}

std::string LiveOpsService::GetHashId(std::string_view domain, int rank) const
{
    return Domain(domain).HashId(rank);
}

int LiveOpsService::GetRank(std::string_view domain, std::string_view hashId) const
{
    return Domain(domain).Rank(hashId);
}

int LiveOpsService::GetAmountOfPlayers(std::string_view domain) const
{
    return Domain(domain).Count();
}

int LiveOpsService::GetMyRank(std::string_view domain) const
{
    return Domain(domain).OwnRank();
}

std::optional<Items::ItemState> LiveOpsService::GetRewardByRank(std::string_view domain, int rank) const
{
    // The first band that fits wins. With bands 1 to 1 and 2 to 10, rank 5 gets the second reward
    // and rank 11 gets none.
    for (const LeaderboardReward& band : Configuration.Rewards.At(domain))
        if (band.From <= rank && rank <= band.To)
            return band.Reward;
    return std::nullopt;
}

} // namespace KGInfrastructure
