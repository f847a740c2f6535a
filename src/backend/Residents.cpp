/*
 * Fills a world with made-up residents once, and pays out its rankings whenever one of their
 * periods has ended. A resident's strength follows from its place in the list built from the
 * settings, and team, stage and trophies all follow from that strength. Settling compares the
 * current period with the one noted in settled_rankings, mails rewards to the players who aren't
 * residents, and then clears the scores of those rankings that start afresh.
 */
#include "backend/Residents.h"

#include "backend/Accounts.h"
#include "backend/Call.h"
#include "backend/Clans.h"
#include "backend/Configuration.h"
#include "backend/Mail.h"
#include "backend/Server.h"
#include "backend/Tournaments.h"
#include "base/DateTime.h"
#include "base/Enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
// Serves as the domain in scores, the ranking's name in settled_rankings and the key of its reward
// bands, so a change here cuts off what is already stored.
constexpr std::string_view ArenaDomain = "Arena";
constexpr std::string_view WorldBossDomain = "WorldBoss";

struct Resident {
    std::string name;
    std::string hashId;
};

// The members of the house's clans first, under the ids that their clans know them by, then the other residents.
std::vector<Resident> Residents(Call& call, int world)
{
    std::vector<Resident> residents;
    const Json clans = call.settings.Rule("SeededClans");
    if (clans.IsArray()) {
        // Counts clans, so that one name may appear in two of them: member "Bo" of the first clan
        // on world 3 is "house-3-0-Bo", while a resident without a clan is "house-3-Bo".
        // Reordering the clans in the settings changes these ids.
        int index = 0;
        for (const Json& clan : clans.AsArray()) {
            for (const Json& member : clan.At("Members").AsArray())
                residents.push_back(
                    {member.AsString(), fmt::format("house-{}-{}-{}", world, index, member.AsString())});
            ++index;
        }
    }
    const Json names = call.settings.Rule("ResidentNames");
    if (names.IsArray())
        for (const Json& name : names.AsArray())
            residents.push_back({name.AsString(), fmt::format("house-{}-{}", world, name.AsString())});
    return residents;
}

// From 0, weaker than a new player, to 1, a player of many weeks. Spread so that the clans hold all kinds.
double Strength(std::size_t index, std::size_t count)
{
    // Steps of 7 scatter neighbours: of 10 residents, the first three get 0, 7/9 and 4/9. No value
    // repeats unless the count is a multiple of 7. Fewer than two would mean dividing by zero.
    return count < 2 ? 0.5 : double(index * 7 % count) / double(count - 1);
}

// The eggs' rarities in the catalogue: common, uncommon, rare, epic and legendary ids.
struct IdRange {
    int first = 0;
    int count = 0;
};
// Ordered from weak to strong, since ResidentTeam picks the tier by strength. The ranges follow on
// from each other, from 1 to 85.
constexpr IdRange EggTiers[] = {{1, 20}, {21, 20}, {41, 15}, {56, 15}, {71, 15}};

JsonArray ResidentTeam(double strength, std::size_t index)
{
    const int size = 1 + int(std::lround(strength * 4));
    // A strength of 1 gives 5, one past the last tier, hence the cap.
    const IdRange tier = EggTiers[std::min<std::size_t>(std::size(EggTiers) - 1, std::size_t(strength * 5))];
    JsonArray eggs;
    for (int slot = 0; slot < size; ++slot) {
        // Slots lie 3 apart, and five of them span 12, less than the smallest tier, so no egg
        // comes twice in a team. With index 2 in the second tier, the ids are 35, 38 and then,
        // wrapped around, 21.
        const int id = tier.first + int((index * 7 + std::size_t(slot) * 3) % std::size_t(tier.count));
        eggs.emplace_back(JsonObject{{"state",
            JsonObject{{"id", id}, {"isUnlocked", true}, {"shards", 0}, {"stars", std::lround(strength * 4)},
                {"level", 1 + std::lround(strength * 29)}, {"exp", 0}}}});
    }
    return eggs;
}

int Stage(double strength)
{
    // From 1 to 120. Squaring keeps the middle low: a strength of 0.5 gives stage 31, not 61.
    return 1 + int(std::lround(strength * strength * 119));
}

std::int64_t ArenaTrophies(double strength)
{
    return std::lround(strength * strength * 400);
}

JsonObject Summary(const Resident& resident, double strength, std::size_t index)
{
    const double stats = 0.5 + strength * strength * 30;
    return {
        {"name", resident.name},
        {"hashUserId", resident.hashId},
        {"level", 1 + std::lround(strength * strength * 49)},
        {"progress", Stage(strength)},
        {"avatarID", fmt::format("Avatar{}", 1 + index % 28)},
        {"frameID", "#3AA5FF"},
        {"frameType", "Basic"},
        {"eggs", ResidentTeam(strength, index)},
        {"ownerData",
            JsonObject{{"Health", stats}, {"Damage", stats}, {"DoubleDamageChance", std::lround(strength * 15)},
                {"TripleDamageChance", std::lround(strength * 6)}, {"DodgeChance", std::lround(strength * 10)}}},
    };
}

// A score of 0 writes no row and leaves an older one standing, so a domain must be cleared before
// new scores are handed out.
void SetScore(Call& call, std::int64_t player, std::string_view domain, std::int64_t score)
{
    if (score != 0)
        call.Db().Run("REPLACE INTO scores (player, domain, score) VALUES (?, ?, ?)", {player, domain, score});
}

// Each resident's trophies at the start of every arena week.
void GiveResidentsTrophies(Call& call, int world)
{
    // Must be the same list in the same order as when the world was seeded, or residents get
    // trophies that don't fit the strength in their stored summary.
    const std::vector<Resident> residents = Residents(call, world);
    for (std::size_t index = 0; index < residents.size(); ++index) {
        Rows rows = call.Db().Query("SELECT players.id FROM players JOIN accounts ON accounts.id = account "
                                    "WHERE hash_id = ? AND world = ?",
            {residents[index].hashId, world});
        // A world that was never seeded has no such players, and nothing is written.
        if (rows.Next())
            SetScore(call, rows.Integer(0), ArenaDomain, ArenaTrophies(Strength(index, residents.size())));
    }
}

// The first moment of the last such weekday, in Unix days. 1 January 1970 was a Thursday.
std::int64_t LastWeekday(std::int64_t now, Base::DayOfWeek day)
{
    const std::int64_t today = now / MillisecondsPerDay;
    // Counts from Sunday as 0, which makes day 0, a Thursday, 4. The enum's values must count the
    // same way.
    const std::int64_t weekday = (today + 4) % 7;
    // Gives today if the weekday is the one asked for. On day 10, a Sunday, the last Monday is 10
    // - (0 - 1 + 7) % 7 = 4. The added 7 keeps the remainder from going negative.
    return today - (weekday - std::int64_t(day) + 7) % 7;
}

// Takes a number from 0 to 6 or a day's name. Anything else gives none, and the ranking that
// depends on it is then not settled.
std::optional<Base::DayOfWeek> ReadWeekday(const Json& value)
{
    if (value.IsNumber() && value.AsInt() >= 0 && value.AsInt() < 7)
        return Base::DayOfWeek(value.AsInt());
    return value.IsString() ? Base::ParseEnum<Base::DayOfWeek>(value.AsString()) : std::nullopt;
}

std::optional<std::int64_t> Weekly(Call& call, std::string_view className, std::string_view key)
{
    const std::optional<Base::DayOfWeek> day = ReadWeekday(call.settings.Game(className, key));
    return day ? std::optional(LastWeekday(call.now, *day)) : std::nullopt;
}

// The period last settled, noting the current one. None on a world's first look.
std::optional<std::int64_t> Settle(Call& call, int world, std::string_view ranking, std::int64_t period)
{
    Rows rows =
        call.Db().Query("SELECT period FROM settled_rankings WHERE world = ? AND ranking = ?", {world, ranking});
    const std::optional<std::int64_t> settled = rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    // Also true when nothing was noted yet, and when the period moved back because the settings
    // name another day; the row then follows without a payout.
    if (settled != period)
        call.Db().Run("REPLACE INTO settled_rankings (world, ranking, period) VALUES (?, ?, ?)",
            {world, ranking, period});
    return settled;
}

// Whether a period has ended since the last look.
bool HasEnded(Call& call, int world, std::string_view ranking, std::optional<std::int64_t> period)
{
    // Without a current period the noted one stays, so its end is still seen when a later period
    // comes.
    if (!period)
        return false;
    const std::optional<std::int64_t> settled = Settle(call, world, ranking, *period);
    // Asking also notes the new period, so a second call for the same ranking says no: ask once
    // and act on the answer. Several periods missed in between count as one end.
    return settled && *settled < *period;
}

// Ranks count from 1 and both ends of a band belong to it. The first band that fits and has a
// reward wins. The result points into the bands, which must outlive it.
const Json* Band(const Json& bands, std::size_t rank)
{
    if (!bands.IsArray())
        return nullptr;
    for (const Json& band : bands.AsArray()) {
        const Json* from = band.Find("From");
        const Json* to = band.Find("To");
        if (from && to && from->IsNumber() && to->IsNumber() && std::int64_t(rank) >= from->AsInt64() &&
            std::int64_t(rank) <= to->AsInt64() && band.Find("Reward"))
            return band.Find("Reward");
    }
    return nullptr;
}

// What the screens promise to the ranks of one ranking, and how its mails speak of it.
struct Payout {
    // Null if the settings promise nothing for this ranking; Band then finds no reward and nobody
    // gets a mail.
    Json bands;
    std::string title;
    std::string place; // Where the player was ranked: "the arena".
};

Payout PayoutOf(Call& call, std::string_view bandsKey, std::string title, std::string place)
{
    const Json rewards = call.settings.Game("LiveOpsConfiguration", "Rewards");
    const Json* bands = rewards.IsObject() ? rewards.Find(bandsKey) : nullptr;
    // The bands are copied, since the pointer leads into a local value that ends with this
    // function.
    return {bands ? *bands : Json(), std::move(title), std::move(place)};
}

void Pay(Call& call, const Payout& payout, std::int64_t player, std::size_t rank)
{
    const Json* reward = Band(payout.bands, rank);
    if (!reward)
        return;
    Welcome(call, player);
    const JsonObject mail{{"mailIcon", 0}, {"title", payout.title},
        {"description", fmt::format("You finished #{} in {}. Well played!", rank, payout.place)}, {"videoGift", false},
        {"rewards", JsonArray{*reward}}};
    call.Db().Run("INSERT INTO mails (player, body) VALUES (?, ?)", {player, mail.ToString()});
}

void PayRanking(Call& call, int world, std::string_view domain, const Payout& payout)
{
    const std::vector<RankedPlayer> ranked = RankPlayers(call.Db(), world, domain);
    // Residents get no mail but still take up ranks: a player right behind two of them at the top
    // is paid as third.
    for (std::size_t index = 0; index < ranked.size(); ++index)
        if (!ranked[index].hashId.starts_with("house-"))
            Pay(call, payout, ranked[index].player, index + 1);
}

// Every member of a clan earns its rank's reward.
void PayClans(Call& call, int world)
{
    const Payout payout = PayoutOf(call, "Clans", "Clan rewards", "the ranking of clans");
    const std::vector<std::vector<std::string>> clans = ClanMembersByRank(call, world);
    for (std::size_t index = 0; index < clans.size(); ++index) {
        for (const std::string& hashId : clans[index]) {
            // Clans know their members by hash id, while mails belong to a player's row.
            // Residents, and members without a player on this world, find no row here.
            Rows rows = call.Db().Query("SELECT players.id FROM players JOIN accounts ON accounts.id = account "
                                        "WHERE hash_id = ? AND world = ? AND auth_id NOT LIKE 'house:%'",
                {hashId, world});
            if (rows.Next())
                Pay(call, payout, rows.Integer(0), index + 1);
        }
    }
}

void Restart(Call& call, int world, std::string_view domain)
{
    call.Db().Run("DELETE FROM scores WHERE domain = ? AND player IN (SELECT id FROM players WHERE world = ?)",
        {domain, world});
}

} // namespace

void SeedWorld(Call& call, int world)
{
    if (!IsWorld(call, world))
        throw Failure("there is no such world");
    // Leaves before the world is noted as seeded, so it can still be filled if the option is
    // turned on later.
    if (!call.Options().seedsWorlds)
        return;
    Database& database = call.Db();
    if (database.Query("SELECT 1 FROM seeded_worlds WHERE world = ?", {world}).Next())
        return;
    // Noted once for good: residents added to the settings afterwards don't join this world.
    database.Run("INSERT INTO seeded_worlds (world) VALUES (?)", {world});
    const std::vector<Resident> residents = Residents(call, world);
    for (std::size_t index = 0; index < residents.size(); ++index) {
        const Resident& resident = residents[index];
        const double strength = Strength(index, residents.size());
        const std::string account = fmt::format("{}{}", HouseAccountPrefix, resident.hashId);
        database.Run("INSERT OR IGNORE INTO accounts (id, hash_id, auth_id, device, user_data) "
                     "VALUES (?1, ?2, ?1, '', '{}')",
            {account, resident.hashId});
        database.Run("INSERT OR IGNORE INTO players (account, world, name, summary, record) VALUES (?, ?, ?, ?, '{}')",
            {account, world, resident.name, Summary(resident, strength, index).ToString()});
        // Read back by account and world, because an ignored insert adds no row whose id could be
        // used.
        Rows rows = database.Query("SELECT id FROM players WHERE account = ? AND world = ?", {account, world});
        if (!rows.Next())
            continue;
        // One less than the stage in the summary, so from 0 to 119; a resident on the first stage
        // gets no score.
        SetScore(call, rows.Integer(0), "Leaderboard", Stage(strength) - 1);
    }
    GiveResidentsTrophies(call, world);
}

void SettleRankings(Call& call, int world)
{
    if (HasEnded(call, world, ArenaDomain, Weekly(call, "ArenaConfiguration", "ArenaDay"))) {
        // The order matters: pay while the old scores stand, then clear them, then hand out the
        // residents' new trophies, which clearing would otherwise take away.
        PayRanking(call, world, ArenaDomain, PayoutOf(call, ArenaDomain, "Arena rewards", "the arena"));
        Restart(call, world, ArenaDomain);
        GiveResidentsTrophies(call, world);
    }

    // One day serves both rankings below, but each is noted under its own name; with a shared one,
    // the first check would use up the second's.
    const std::optional<std::int64_t> rewardsWeek = Weekly(call, "LeaderboardConfiguration", "RewardsDay");
    if (HasEnded(call, world, "Leaderboard", rewardsWeek))
        PayRanking(call, world, "Leaderboard", PayoutOf(call, "Leaderboard", "Ranking rewards", "the world ranking"));
    if (HasEnded(call, world, "Clans", rewardsWeek))
        PayClans(call, world);

    // Here the period is the number of a round, not a day.
    const std::optional<WorldBossRound> boss = CurrentWorldBossRound(call.settings, call.now);
    if (HasEnded(call, world, WorldBossDomain, boss ? std::optional(boss->number) : std::nullopt)) {
        PayRanking(call, world, WorldBossDomain,
            PayoutOf(call, WorldBossDomain, "World boss rewards", "the fight against the world boss"));
        Restart(call, world, WorldBossDomain);
    }

    // Each round of a tournament ranks under its own id, so nothing restarts.
    for (const TournamentEvent& event : TournamentEvents(call.settings, call.now)) {
        const std::string key = "Tournament:" + event.firstId;
        Rows rows =
            call.Db().Query("SELECT period FROM settled_rankings WHERE world = ? AND ranking = ?", {world, key});
        // Has to be read before HasEnded overwrites it. With 3 noted and 5 rounds ended, rounds 3
        // and 4 are paid; on a first look nothing is.
        const std::int64_t from = rows.Next() ? rows.Integer(0) : event.endedRounds;
        if (!HasEnded(call, world, key, event.endedRounds))
            continue;
        const Payout payout =
            PayoutOf(call, event.firstId, (event.title.empty() ? event.firstId : event.title) + " rewards",
                "the " + (event.title.empty() ? event.firstId : event.title));
        // A round long past has scores only if somebody played it, so a few suffice.
        for (std::int64_t round = std::max(from, event.endedRounds - 4); round < event.endedRounds; ++round)
            PayRanking(call, world, event.RoundId(round), payout);
    }
}

} // namespace Backend
