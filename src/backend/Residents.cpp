#include "backend/Residents.h"

#include "backend/Call.h"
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
constexpr std::string_view ArenaDomain = "Arena";
constexpr std::string_view WorldBossDomain = "WorldBoss";

// The house's players are the only accounts that can't sign in.
constexpr std::string_view HouseAuthPrefix = "house:";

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
    return count < 2 ? 0.5 : double(index * 7 % count) / double(count - 1);
}

// The eggs' rarities in the catalogue: common, uncommon, rare, epic and legendary ids.
struct IdRange {
    int first = 0;
    int count = 0;
};
constexpr IdRange EggTiers[] = {{1, 20}, {21, 20}, {41, 15}, {56, 15}, {71, 15}};

JsonArray Team(double strength, std::size_t index)
{
    const int size = 1 + int(std::lround(strength * 4));
    const IdRange tier = EggTiers[std::min<std::size_t>(std::size(EggTiers) - 1, std::size_t(strength * 5))];
    JsonArray eggs;
    for (int slot = 0; slot < size; ++slot) {
        const int id = tier.first + int((index * 7 + std::size_t(slot) * 3) % std::size_t(tier.count));
        eggs.emplace_back(JsonObject{{"state",
            JsonObject{{"id", id}, {"isUnlocked", true}, {"shards", 0}, {"stars", std::lround(strength * 4)},
                {"level", 1 + std::lround(strength * 29)}, {"exp", 0}}}});
    }
    return eggs;
}

int Stage(double strength)
{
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
        {"eggs", Team(strength, index)},
        {"ownerData",
            JsonObject{{"Health", stats}, {"Damage", stats}, {"DoubleDamageChance", std::lround(strength * 15)},
                {"TripleDamageChance", std::lround(strength * 6)}, {"DodgeChance", std::lround(strength * 10)}}},
    };
}

void SetScore(Call& call, std::int64_t player, std::string_view domain, std::int64_t score)
{
    if (score != 0)
        call.Db().Run("REPLACE INTO scores (player, domain, score) VALUES (?, ?, ?)", {player, domain, score});
}

// Each resident's trophies at the start of every arena week.
void GiveResidentsTrophies(Call& call, int world)
{
    const std::vector<Resident> residents = Residents(call, world);
    for (std::size_t index = 0; index < residents.size(); ++index) {
        Rows rows = call.Db().Query("SELECT players.id FROM players JOIN accounts ON accounts.id = account "
                                    "WHERE hash_id = ? AND world = ?",
            {residents[index].hashId, world});
        if (rows.Next())
            SetScore(call, rows.Integer(0), ArenaDomain, ArenaTrophies(Strength(index, residents.size())));
    }
}

// The first moment of the last such weekday, in Unix days. 1 January 1970 was a Thursday.
std::int64_t LastWeekday(std::int64_t now, Base::DayOfWeek day)
{
    const std::int64_t today = now / MillisecondsPerDay;
    const std::int64_t weekday = (today + 4) % 7;
    return today - (weekday - std::int64_t(day) + 7) % 7;
}

std::optional<Base::DayOfWeek> ReadWeekday(const Json& value)
{
    if (value.IsNumber() && value.AsInt() >= 0 && value.AsInt() < 7)
        return Base::DayOfWeek(value.AsInt());
    return value.IsString() ? Base::ParseEnum<Base::DayOfWeek>(value.AsString()) : std::nullopt;
}

// A ranking whose rewards are paid at the end of every period.
struct Ranking {
    std::string_view domain; // Of the scores, and of the reward bands.
    std::string_view title;
    std::string_view place; // "the arena": where the player was ranked.
    std::optional<std::int64_t> period; // Grows when one ends. None when the settings give none.
};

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
    if (settled != period)
        call.Db().Run("REPLACE INTO settled_rankings (world, ranking, period) VALUES (?, ?, ?)",
            {world, ranking, period});
    return settled;
}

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

void PayRewards(Call& call, int world, const Ranking& ranking)
{
    const Json rewards = call.settings.Game("LiveOpsConfiguration", "Rewards");
    const Json bands = rewards.IsObject() && rewards.Find(ranking.domain) ? *rewards.Find(ranking.domain) : Json();
    const std::vector<RankedPlayer> ranked = RankPlayers(call.Db(), world, ranking.domain);
    for (std::size_t index = 0; index < ranked.size(); ++index) {
        const Json* reward = Band(bands, index + 1);
        if (!reward || ranked[index].hashId.starts_with("house-"))
            continue;
        const JsonObject mail{{"mailIcon", 0}, {"title", ranking.title},
            {"description", fmt::format("You finished #{} in {}. Well played!", index + 1, ranking.place)},
            {"videoGift", false}, {"rewards", JsonArray{*reward}}};
        call.Db().Run("INSERT INTO mails (player, body) VALUES (?, ?)", {ranked[index].player, mail.ToString()});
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
    if (!call.Options().seedsWorlds)
        return;
    Database& database = call.Db();
    if (database.Query("SELECT 1 FROM seeded_worlds WHERE world = ?", {world}).Next())
        return;
    database.Run("INSERT INTO seeded_worlds (world) VALUES (?)", {world});
    const std::vector<Resident> residents = Residents(call, world);
    for (std::size_t index = 0; index < residents.size(); ++index) {
        const Resident& resident = residents[index];
        const double strength = Strength(index, residents.size());
        const std::string account = fmt::format("{}{}", HouseAuthPrefix, resident.hashId);
        database.Run("INSERT OR IGNORE INTO accounts (id, hash_id, auth_id, device, user_data) "
                     "VALUES (?1, ?2, ?1, '', '{}')",
            {account, resident.hashId});
        database.Run("INSERT OR IGNORE INTO players (account, world, name, summary, record) VALUES (?, ?, ?, ?, '{}')",
            {account, world, resident.name, Summary(resident, strength, index).ToString()});
        Rows rows = database.Query("SELECT id FROM players WHERE account = ? AND world = ?", {account, world});
        if (!rows.Next())
            continue;
        SetScore(call, rows.Integer(0), "Leaderboard", Stage(strength) - 1);
    }
    GiveResidentsTrophies(call, world);
}

void SettleRankings(Call& call, int world)
{
    const std::optional<WorldBossRound> boss = CurrentWorldBossRound(call.settings, call.now);
    const Ranking rankings[] = {
        {ArenaDomain, "Arena rewards", "the arena", Weekly(call, "ArenaConfiguration", "ArenaDay")},
        {"Leaderboard", "Ranking rewards", "the world ranking", Weekly(call, "LeaderboardConfiguration", "RewardsDay")},
        {WorldBossDomain, "World boss rewards", "the fight against the world boss",
            boss ? std::optional(boss->number) : std::nullopt},
    };
    for (const Ranking& ranking : rankings) {
        if (!ranking.period)
            continue;
        const std::optional<std::int64_t> settled = Settle(call, world, ranking.domain, *ranking.period);
        if (!settled || *settled >= *ranking.period)
            continue;
        PayRewards(call, world, ranking);
        if (ranking.domain == ArenaDomain) {
            Restart(call, world, ArenaDomain);
            GiveResidentsTrophies(call, world);
        } else if (ranking.domain == WorldBossDomain) {
            Restart(call, world, WorldBossDomain);
        }
    }
}

} // namespace Backend
