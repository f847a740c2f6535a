/*
 * Turns the backend's score tables into rankings that can be looked up by rank or by hash id.
 * Build parses the answer and makes one DomainRanking for each configured domain, whose
 * constructor sorts the scores and fills the maps for both directions.
 */
#include "player/liveops/LiveOpsRanking.h"

#include "player/worlds/PlayerMetadata.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {

DomainRanking::DomainRanking(Scores scores, const std::string& ownHashId) : _hashIdToScoreMap(std::move(scores))
{
    std::vector<const Scores::value_type*> order;
    for (const auto& entry : _hashIdToScoreMap)
        order.push_back(&entry);
    // Scores a: 5, b: 9, c: 5 give the order b, a, c. The pointers lead into the map, so the ids
    // are copied out before TryAdd changes it.
    std::ranges::stable_sort(order, std::greater(), &Scores::value_type::second);

    for (const auto* entry : order)
        _rankToHashIdMap.push_back(entry->first);
    // Succeeds only when the own player has no score yet; after three scored players they become
    // rank 4.
    if (_hashIdToScoreMap.TryAdd(ownHashId, 0))
        _rankToHashIdMap.push_back(ownHashId);
    // Runs after the own player is appended, so that they get a rank too.
    for (int rank = 1; rank <= Count(); ++rank)
        _hashIdToRankMap.Set(HashId(rank), rank);
    _playerRank = Rank(ownHashId);
}

const std::string& DomainRanking::HashId(int rank) const
{
    if (rank < 1 || rank > Count())
        throw std::out_of_range(fmt::format("There is no rank {} among {} players", rank, Count()));
    return _rankToHashIdMap[std::size_t(rank - 1)];
}

LiveOpsRanking LiveOpsRanking::Build(std::string_view answer, const std::vector<std::string>& domainNames,
    const std::string& ownHashId, const WorldPlayersData* knownPlayers)
{
    LiveOpsRanking ranking;
    OrderedMap<std::string, DomainRanking::Scores> tables;
    try {
        tables = ReadJson<decltype(tables)>(answer);
    } catch (const JsonError& error) {
        ranking.readError = error.what();
    }

    for (const std::string& name : domainNames) {
        // A domain that the answer lacks gets an empty table here, and so a ranking of the own
        // player alone.
        DomainRanking::Scores& scores = tables[name];
        // Must come before the scores are moved away below. Without known players, a single score
        // is enough to set the flag.
        for (const auto& [hashId, score] : scores)
            ranking.lacksMetadata |= !knownPlayers || !knownPlayers->data->Contains(hashId);
        ranking.domains.TryAdd(name, DomainRanking(std::move(scores), ownHashId));
    }
    return ranking;
}

} // namespace KGInfrastructure
