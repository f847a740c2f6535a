/*
 * Keeps the clans of a world as one JSON value that is read, changed in memory and written back
 * whole. A handler calls LoadTable, works on the Clan objects through ClanTable, and then calls
 * StoreTable; without that last step its changes are lost. Clan::Read and Clan::Write must agree
 * on the keys, and Write also shapes what the game receives through Answer.
 */
#include "backend/ClanTable.h"

#include "backend/Call.h"
#include "backend/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Backend {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

bool Has(const Names& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

void Remove(Names& names, std::string_view name)
{
    std::erase(names, std::string(name));
}

// The key is the type with "Level" after it, so "PVPDamage" is looked up as "PVPDamageLevel". An
// ability that isn't there counts as level 0.
int Clan::Level(const std::string& abilityType) const
{
    const Json* level = abilities.Find(abilityType + "Level");
    return level ? level->AsInt() : 0;
}

// Can be repeated without harm: a member isn't listed twice, and an experience share that is
// already there stays as it is.
void Clan::Enter(const std::string& hashId)
{
    Remove(applications, hashId);
    if (!Has(members, hashId))
        members.push_back(hashId);
    xpDistribution.TryAdd(hashId, 0);
}

// Erases the player's share of experience too, so one who comes back starts from 0. If the leader
// goes, a successor is chosen from those who remain; if nobody remains, `leader` keeps the old id.
void Clan::Leave(std::string_view hashId)
{
    Remove(members, hashId);
    Remove(coLeaders, hashId);
    xpDistribution.Erase(hashId);
    if (leader != hashId || members.empty())
        return;
    // Searches the members and not the officers, so the officer who comes first in the member list
    // wins.
    auto heir = std::ranges::find_if(members, [&](const std::string& member) { return IsOfficer(member); });
    if (heir == members.end())
        heir = std::ranges::max_element(members, {}, [&](const std::string& member) {
            // A member without an entry counts as 0. On a tie the first is taken: with shares of
            // 10, 50 and 50, the second member leads.
            const Json* given = xpDistribution.Find(member);
            return given ? given->AsInt64() : 0;
        });
    leader = *heir;
    // Keeps the rule that the leader is among the officers, for an heir who was an ordinary
    // member.
    if (!IsOfficer(leader))
        coLeaders.insert(coLeaders.begin(), leader);
}

// Every key is required and a missing one throws, so a field added here must also be in the tables
// already stored.
Clan Clan::Read(const Json& json)
{
    Clan clan;
    clan.name = json.At("Name").AsString();
    clan.description = json.At("Description").AsString();
    for (const Json& end : json.At("RanksTimestamp").AsArray())
        clan.stars.push_back(end.AsInt64());
    clan.xp = json.At("XP").AsInt64();
    const auto names = [&](std::string_view key) {
        Names list;
        for (const Json& name : json.At(key).AsArray())
            list.push_back(name.AsString());
        return list;
    };
    clan.coLeaders = names("CoLeaders");
    clan.icon = json.At("Icon").AsString();
    clan.levelRequire = json.At("LevelRequire").AsInt();
    clan.leader = json.At("Leader").AsString();
    clan.isOpen = json.At("IsOpen").AsBool();
    clan.members = names("Members");
    clan.applications = names("Applications");
    clan.abilities = json.At("Abilities").AsObject();
    clan.xpDistribution = json.At("XPDistribution").AsObject();
    return clan;
}

Json Clan::Write() const
{
    const auto names = [](const Names& list) { return JsonArray(list.begin(), list.end()); };
    // Experience is held in 64 bits but written within the range of an int: 3000000000 becomes
    // 2147483647, and a negative value becomes 0. The stored table goes through here too, so the
    // excess is gone at the next load.
    return JsonObject{{"Name", name}, {"Description", description},
        {"RanksTimestamp", JsonArray(stars.begin(), stars.end())},
        {"XP", std::clamp<std::int64_t>(xp, 0, std::numeric_limits<int>::max())}, {"CoLeaders", names(coLeaders)},
        {"Icon", icon}, {"LevelRequire", levelRequire}, {"Leader", leader}, {"IsOpen", isOpen},
        {"Members", names(members)}, {"Applications", names(applications)}, {"Abilities", abilities},
        {"XPDistribution", xpDistribution}};
}

// The pointer leads into the vector, so founding or dissolving a clan can invalidate it. The same
// goes for ClanOf.
Clan* ClanTable::Find(std::string_view name)
{
    auto found = std::ranges::find(clans, name, &Clan::name);
    return found == clans.end() ? nullptr : &*found;
}

Clan* ClanTable::ClanOf(std::string_view hashId)
{
    auto found = std::ranges::find_if(clans, [&](const Clan& clan) { return Has(clan.members, hashId); });
    return found == clans.end() ? nullptr : &*found;
}

bool ClanTable::IsNameTaken(std::string_view name) const
{
    // Looser than Find, which compares exactly: with a clan "Wolves", the name " wolves " is taken
    // as well.
    const std::string wanted = LowerCase(Trim(name));
    return std::ranges::any_of(clans, [&](const Clan& clan) { return LowerCase(Trim(clan.name)) == wanted; });
}

void ClanTable::Dissolve(std::string_view name)
{
    std::erase_if(clans, [&](const Clan& clan) { return clan.name == name; });
}

JsonObject ClanTable::Answer(std::int64_t now) const
{
    JsonObject players;
    JsonObject teams;
    // Works on a copy, so that expired stars are missing from the answer but stay in the table. A
    // star that ends exactly at `now` has expired.
    for (Clan clan : clans) {
        std::erase_if(clan.stars, [now](std::int64_t end) { return end <= now; });
        for (const std::string& member : clan.members)
            players[member] = clan.name;
        teams[clan.name] = clan.Write();
    }
    return {{"Players", std::move(players)}, {"Teams", std::move(teams)}};
}

namespace {

// A few open clans run by the house, so that the first player of a world has one to join.
ClanTable SeededTable(Call& call, int world)
{
    ClanTable table;
    const Json seeds = call.settings.Rule("SeededClans");
    if (!seeds.IsArray())
        return table;
    int index = 0;
    for (const Json& seed : seeds.AsArray()) {
        Clan clan;
        clan.name = seed.At("Name").AsString();
        clan.description = seed.At("Description").AsString();
        clan.icon = seed.At("Icon").AsString();
        clan.xp = seed.At("XP").AsInt64();
        clan.levelRequire = 1;
        clan.abilities = StartingAbilities();
        for (const Json& member : seed.At("Members").AsArray()) {
            // World and clan index make the id unique across clans: member "A" of the first clan
            // in world 3 is "house-3-0-A".
            const std::string hashId = fmt::format("house-{}-{}-{}", world, index, member.AsString());
            // The first member listed becomes the leader, and enters the officers as well.
            if (clan.leader.empty()) {
                clan.leader = hashId;
                clan.coLeaders.push_back(hashId);
            }
            clan.Enter(hashId);
        }
        // The leader is credited with all of the clan's experience; the others stay at the 0 that
        // Enter gave them.
        clan.xpDistribution[clan.leader] = clan.xp;
        table.clans.push_back(std::move(clan));
        ++index;
    }
    return table;
}

} // namespace

JsonObject StartingAbilities()
{
    JsonObject abilities;
    for (const std::string& type : AbilityTypes)
        abilities[type + "Level"] = 1;
    return abilities;
}

ClanTable LoadTable(Call& call, int world)
{
    Rows rows = call.Db().Query("SELECT teams FROM clans WHERE world = ?", {world});
    // The seeded clans aren't stored here, so they are built anew at each load until StoreTable
    // writes a row. From then on the row counts, even if its list is empty.
    if (!rows.Next())
        return SeededTable(call, world);
    ClanTable table;
    const Json stored = Json::Parse(rows.Text(0));
    for (const Json& clan : stored.AsArray())
        table.clans.push_back(Clan::Read(clan));
    return table;
}

// Replaces the whole row, so the table must come from a LoadTable in the same transaction; a
// commit in between would let another request's changes be overwritten.
void StoreTable(Call& call, int world, const ClanTable& table)
{
    JsonArray clans;
    for (const Clan& clan : table.clans)
        clans.emplace_back(clan.Write());
    call.Db().Run("INSERT INTO clans (world, teams) VALUES (?1, ?2) ON CONFLICT (world) DO UPDATE SET teams = ?2",
        {world, Json(std::move(clans)).ToString()});
}

} // namespace Backend
