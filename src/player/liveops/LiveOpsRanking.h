#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace KGInfrastructure {

struct WorldPlayersData;

// One domain's players in order, from rank 1. Look-ups throw std::out_of_range.
class DomainRanking {
public:
    using Scores = Base::OrderedMap<std::string, int>;

    // Equal scores keep their order. An own player without a score comes last, with 0.
    DomainRanking(Scores scores, const std::string& ownHashId);

    int Score(std::string_view hashId) const { return _hashIdToScoreMap.At(hashId); }
    int Rank(std::string_view hashId) const { return _hashIdToRankMap.At(hashId); }
    const std::string& HashId(int rank) const;
    int Count() const { return int(_rankToHashIdMap.size()); }
    int OwnRank() const { return _playerRank; }

private:
    Scores _hashIdToScoreMap;
    Base::OrderedMap<std::string, int> _hashIdToRankMap;
    std::vector<std::string> _rankToHashIdMap;
    int _playerRank = 0;
};

// The outcome of one fetch. It is built on a worker and never changes afterwards.
struct LiveOpsRanking {
    // An answer that cannot be read counts as empty. `knownPlayers` may be null.
    static LiveOpsRanking Build(std::string_view answer, const std::vector<std::string>& domainNames,
        const std::string& ownHashId, const WorldPlayersData* knownPlayers);

    Base::OrderedMap<std::string, DomainRanking> domains;
    bool lacksMetadata = false; // Someone with a score is not among the known players.
    std::string readError;
};

} // namespace KGInfrastructure
