#pragma once

#include "framework/services/KGService.h"
#include "player/liveops/LiveOpsConfiguration.h"
#include "player/liveops/LiveOpsSignals.h"

namespace KGInfrastructure {

class DomainRanking;
class ProfileNamespace;
class UserService;
class WorldsService;
struct LiveOpsRanking;

// The score tables, or domains, of the current world. It fetches them all at every entry and after every score that
// is added, and ranks them on a worker. Players go by their hash ids, ranks start at 1, and the own player is always
// ranked: last and with 0 if need be.
class LiveOpsService : public KGService<LiveOpsConfiguration, ProfileNamespace> {
public:
    void Initialize() override;

    // The ranking is up to date, and the world's summaries have been fetched for it. A screen that lists ranks waits
    // for this.
    bool IsAvailable() const { return _isAvailable; }

    void Fetch();

    // Posts the addition until it gets through, then fetches. Throws while no player is loaded.
    void AddScore(const std::string& domain, int score);

    // Every player's amount in a domain, straight from the backend.
    Task<OrderedMap<std::string, int>> GetLiveOpCurrencies(std::string domain);

    // These answer from the last ranking, also while the next is on its way; there is none between entering a world
    // and its first fetch. All but IsRanked throw std::out_of_range for a domain, rank or player that it lacks.
    bool IsRanked(std::string_view domain) const;
    int GetScore(std::string_view domain, std::string_view hashId) const;
    int GetScore(std::string_view domain, int rank) const;
    std::string GetHashId(std::string_view domain, int rank) const;
    int GetRank(std::string_view domain, std::string_view hashId) const;
    int GetAmountOfPlayers(std::string_view domain) const;
    int GetMyRank(std::string_view domain) const;

    // From the settings. None for a rank that no band holds; throws for a domain without a list of rewards.
    std::optional<Items::ItemState> GetRewardByRank(std::string_view domain, int rank) const;

private:
    void DisableEvents() { _isAvailable = false; }
    void OnWorldLeft();

    Task<> FetchAll();
    Task<> FetchMissingMetadata(CancellationToken token);
    Task<> FetchAfterScore(Task<std::string> posting);
    const DomainRanking& Domain(std::string_view domain) const;

    Injected<WorldsService> _worldsService{this};
    Injected<UserService> _userService{this};
    std::shared_ptr<const LiveOpsRanking> _ranking;
    CancellationSource _fetching;
    int _scoresOnTheirWay = 0;
    bool _isAvailable = false;
};

} // namespace KGInfrastructure
