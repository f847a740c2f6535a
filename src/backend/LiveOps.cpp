/*
 * Answers the game's requests to read and change scores, which are kept per player and per named
 * ranking, called a domain. Each handler reads its arguments from the Call and throws a Failure
 * when the ranking's name or the player is unusable. Adding and removing both go through
 * ChangeScore, which accepts only names from KnownDomains, while the single reads check just the
 * name's length. Whole rankings come from RankPlayers, which alone decides order and who is
 * listed.
 */
#include "backend/Players.h"
#include "backend/Residents.h"
#include "backend/Routes.h"
#include "backend/Tournaments.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonObject;

constexpr std::size_t MaxDomainSize = 64;

// In these a player is ranked before scoring. Otherwise nobody could find a first opponent.
constexpr std::string_view DomainsOfEveryone[] = {"Arena", "Leaderboard"};

// The rankings that the game keeps: the arena, the world's, the world boss's, those of the configuration, and each
// tournament's under the id of its running round and of the one before, which a client may not have left yet.
std::set<std::string, std::less<>> KnownDomains(Call& call)
{
    // A set, since the configuration may name one of these again. ChangeScore refuses a name that
    // is absent here.
    std::set<std::string, std::less<>> domains{"Arena", "Leaderboard", "WorldBoss"};
    if (const Json configured = call.settings.Game("LiveOpsConfiguration", "Domains"); configured.IsArray())
        for (const Json& domain : configured.AsArray())
            if (domain.IsString())
                domains.insert(domain.AsString());
    // With endedRounds at 3, the ids of rounds 3 and 2 are accepted; with 0 there is no earlier
    // round, so only that of round 0.
    const std::vector<TournamentEvent> rounds = TournamentEvents(call.settings, call.now);
    for (const TournamentEvent& event : rounds) {
        domains.insert(event.RoundId(event.endedRounds));
        if (event.endedRounds > 0)
            domains.insert(event.RoundId(event.endedRounds - 1));
    }
    // Only when there are no rounds at all do the configured event ids themselves count as
    // rankings.
    if (const Json events = call.settings.Game("TournamentConfiguration", "EventsData");
        rounds.empty() && events.IsArray())
        for (const Json& event : events.AsArray())
            if (const Json* id = event.Find("EventId"); id && id->IsString())
                domains.insert(id->AsString());
    return domains;
}

// Hash id to score, best first.
JsonObject Scores(Database& database, int world, std::string_view domain)
{
    std::vector<Base::JsonMember> scores;
    for (RankedPlayer& ranked : RankPlayers(database, world, domain))
        scores.push_back({std::move(ranked.hashId), ranked.score});
    return JsonObject::FromMembers(std::move(scores));
}

std::int64_t Score(Database& database, std::int64_t player, std::string_view domain)
{
    // A player without a row reads as 0, the same as one whose row holds 0.
    Rows rows = database.Query("SELECT score FROM scores WHERE player = ? AND domain = ?", {player, domain});
    return rows.Next() ? rows.Integer(0) : 0;
}

const std::string& Domain(const Call& call)
{
    // The length is counted in bytes: 1 to 64 pass. Whether the ranking exists is not checked
    // here.
    const std::string& domain = call.Text("EventName");
    if (domain.empty() || domain.size() > MaxDomainSize)
        throw Failure("there is no such ranking");
    return domain;
}

std::int64_t Player(Call& call)
{
    // The player is looked up within the call's world, so an id is not enough without the right
    // world.
    const std::optional<std::int64_t> player = FindPlayer(call.Db(), call.Text("UserId"), call.World());
    if (!player)
        throw Failure("there is no such player");
    return *player;
}

Response ScoreAnswer(std::string_view member, Json value)
{
    JsonObject answer;
    answer[member] = std::move(value);
    return JsonResponse(answer.ToString());
}

// Returns the new score.
std::int64_t ChangeScore(Call& call, std::int64_t amount)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const std::string& domain = Domain(call);
    if (!KnownDomains(call).contains(domain))
        throw Failure("there is no such ranking");
    const std::int64_t player = Player(call);
    const std::int64_t before = Score(call.Db(), player, domain);
    // The sum is made in 64 bits and then held to the 32-bit range: 2147483647 plus 10 stays
    // 2147483647. That counts as no change, so the row and its place among equals stay, and adding
    // 0 to a player without a row creates none.
    const std::int64_t after = std::clamp<std::int64_t>(before + amount, Limits::min(), Limits::max());
    // Replacing the row gives it the highest id, which is what orders equal scores.
    if (after != before)
        call.Db().Run("REPLACE INTO scores (player, domain, score) VALUES (?, ?, ?)", {player, domain, after});
    return after;
}

Response GetLiveOpsData(Call& call)
{
    const int world = call.World();
    // Both steps come before the first read, so that the answer shows what they leave in the
    // database.
    SeedWorld(call, world);
    SettleRankings(call, world);
    // Every known ranking that has a score on the world, each read once: the answer costs what it holds.
    std::vector<Base::JsonMember> answer;
    for (const std::string_view domain : DomainsOfEveryone)
        answer.push_back({std::string(domain), Scores(call.Db(), world, domain)});
    for (const std::string& domain : KnownDomains(call)) {
        // The rankings of everyone are in KnownDomains too and were added above; without the count
        // they would appear twice. For the others, one row is enough to know that the ranking
        // isn't empty.
        const bool scored = std::ranges::count(DomainsOfEveryone, domain) == 0 &&
            call.Db()
                .Query(
                    "SELECT 1 FROM scores JOIN players ON players.id = player WHERE domain = ? AND world = ? LIMIT 1",
                    {domain, world})
                .Next();
        if (scored)
            answer.push_back({domain, Scores(call.Db(), world, domain)});
    }
    return JsonResponse(Json(JsonObject::FromMembers(std::move(answer))).ToString());
}

Response GetLiveOpCurrency(Call& call)
{
    // An unknown name of valid length gives 0, not a failure.
    return ScoreAnswer("value", Score(call.Db(), Player(call), Domain(call)));
}

Response GetLiveOpGlobalCurrency(Call& call)
{
    return ScoreAnswer("Data", Scores(call.Db(), call.World(), Domain(call)));
}

Response AddLiveOpCurrency(Call& call)
{
    // The change comes first, so a full answer already ranks the player by the new score.
    const std::int64_t score = ChangeScore(call, call.Integer("Amount"));
    if (call.Flag("FullResponse"))
        return ScoreAnswer("data", Scores(call.Db(), call.World(), Domain(call)));
    return ScoreAnswer("value", score);
}

Response RemoveLiveOpCurrency(Call& call)
{
    // Widened before the sign is turned, because -2147483648 has no positive counterpart in 32
    // bits. A negative amount therefore adds.
    return ScoreAnswer("value", ChangeScore(call, -std::int64_t{call.Integer("Amount")}));
}

} // namespace

std::vector<RankedPlayer> RankPlayers(Database& database, int world, std::string_view domain)
{
    // Bound as 1, this lets players without a score through the WHERE, with 0 points. Equal points
    // go by the score row's id, so whoever reached them first leads, and players without a row
    // follow: a stored 0, then no row, then -5.
    const bool listsEveryone = std::ranges::count(DomainsOfEveryone, domain) > 0;
    Rows rows = database.Query(R"(
        SELECT players.id, hash_id, ifnull(score, 0) AS points FROM players
        JOIN accounts ON accounts.id = account
        LEFT JOIN scores ON player = players.id AND domain = ?
        WHERE world = ? AND (score IS NOT NULL OR ?)
        ORDER BY points DESC, scores.id NULLS LAST, players.id)",
        {domain, world, std::int64_t{listsEveryone}});
    std::vector<RankedPlayer> ranking;
    while (rows.Next())
        ranking.push_back({rows.Integer(0), rows.Text(1), rows.Integer(2)});
    return ranking;
}

void AddLiveOpsRoutes(Routes& routes)
{
    routes.requests["GetLiveOpsData"] = GetLiveOpsData;
    routes.requests["GetLiveOpCurrency"] = GetLiveOpCurrency;
    routes.requests["GetLiveOpGlobalCurrency"] = GetLiveOpGlobalCurrency;
    routes.requests["AddLiveOpCurrency"] = AddLiveOpCurrency;
    routes.requests["RemoveLiveOpCurrency"] = RemoveLiveOpCurrency;
}

} // namespace Backend
