/*
 * Answers the clan requests of a world: founding, joining, applying, leaving, roles, settings,
 * stars, abilities and experience. AddClanRoutes ties request names to handlers. A handler that
 * changes something passes a lambda to Mutate, which loads the world's clan table, runs the lambda
 * on it, stores the table and answers with it; GetClans only loads and answers. The lambda first
 * finds the acting player, then his clan, and checks what he may do before it alters the table in
 * place. A refusal is thrown, so it skips the store. Loading also removes players whose accounts
 * are gone.
 */
#include "backend/Clans.h"

#include "backend/ClanTable.h"
#include "backend/Players.h"
#include "backend/Routes.h"
#include "backend/Text.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

// Compared with >= before a player enters: with 49 members one more gets in, with 50 he is
// refused.
constexpr int Capacity = 50;
constexpr int BadgeCount = 16;

// Builds the refusal but doesn't throw it: callers write `throw Refuse(...)`, and the throw is
// what keeps Mutate from storing the table.
Refusal Refuse(std::string_view reason)
{
    return {JsonResponse(JsonObject{{"status", "failed"}, {"reason", reason}}.ToString())};
}

// A player of the world, acting through his account's id.
struct Actor {
    std::string hashId;
    int level = 1;
};

// The player on the world of the account that the payload's member names: by its id, or the device it last used.
Actor FindActor(Call& call, Sql sql, std::string_view member, int world)
{
    // The statement must take the text as ?1 and the world as ?2, and give the hash id and the
    // level in that order. Only its first row is read.
    Rows rows = call.Db().Query(sql, {call.Text(member), world});
    if (!rows.Next())
        throw Refuse("Your player could not be found on this world.");
    return {rows.Text(0), int(rows.Integer(1))};
}

Actor ActorOf(Call& call, int world)
{
    // A summary without a level counts as level 1. The join with accounts means that a player
    // whose account is gone isn't found.
    return FindActor(call, R"(
        SELECT hash_id, coalesce(json_extract(summary, '$.level'), 1) FROM players
        JOIN accounts ON accounts.id = account WHERE account = ?1 AND world = ?2)",
        "UserId", world);
}

// For the one request that names no account: the account that last signed in on the device. The house's accounts
// have no device.
Actor ActorOnDevice(Call& call, int world)
{
    // The inner query settles on one account before the world is looked at. If that account has no
    // player on this world the request is refused; an older account of the same device isn't
    // tried.
    return FindActor(call, R"(
        SELECT hash_id, coalesce(json_extract(summary, '$.level'), 1) FROM players
        JOIN accounts ON accounts.id = account WHERE world = ?2 AND account = (
            SELECT id FROM accounts WHERE device = ?1 AND device <> '' ORDER BY signed_in DESC LIMIT 1))",
        "DeviceIdentifier", world);
}

// Checks the lower bound only. With a number above the existing worlds, a request that needs an
// actor fails in FindActor, as no player is there.
int ValidWorld(const Call& call)
{
    const int world = call.World();
    if (world < 1)
        throw Malformed("Server must be a world's number");
    return world;
}

// Declared ahead because LoadLiveTable makes deleted players leave through the same steps as
// LeaveClan.
void LeaveOwnClan(Call& call, int world, ClanTable& table, Clan& clan, const std::string& hashId);

// The world's table without the players whose accounts are gone: each has left his clan as leaving does, and
// withdrawn his applications. The house's players are never players that were deleted.
ClanTable LoadLiveTable(Call& call, int world)
{
    ClanTable table = LoadTable(call, world);
    // Takes the names out of the JSON of each clan. A player counts as gone when no account has a
    // player with that hash id on this very world; one on another world doesn't save him. The
    // UNION gives a name once, even if it is both a member and an applicant.
    Rows rows = call.Db().Query(R"(
        SELECT DISTINCT name.value FROM clans, json_each(clans.teams) AS clan,
            json_each(clan.value, '$.Members') AS name
        WHERE clans.world = ?1 AND name.value NOT LIKE 'house-%' AND NOT EXISTS (
            SELECT 1 FROM accounts JOIN players ON players.account = accounts.id
            WHERE hash_id = name.value AND world = ?1)
        UNION SELECT DISTINCT name.value FROM clans, json_each(clans.teams) AS clan,
            json_each(clan.value, '$.Applications') AS name
        WHERE clans.world = ?1 AND NOT EXISTS (
            SELECT 1 FROM accounts JOIN players ON players.account = accounts.id
            WHERE hash_id = name.value AND world = ?1))",
        {world});
    bool changed = false;
    while (rows.Next()) {
        const std::string ghost = rows.Text(0);
        for (Clan& clan : table.clans)
            Remove(clan.applications, ghost);
        // Someone who had only applied is in no clan, so there is nothing to leave. Leaving may
        // dissolve the clan, so the pointer must not be used after this call.
        if (Clan* clan = table.ClanOf(ghost))
            LeaveOwnClan(call, world, table, *clan, ghost);
        changed = true;
    }
    // Stored once after the loop, and only when somebody was removed, so that a plain GetClans
    // normally writes nothing.
    if (changed)
        StoreTable(call, world, table);
    return table;
}

// Every change goes through here: it loads the table, lets `change` work on it, and stores and answers it. A change
// that finds its work already done changes nothing and succeeds all the same.
template <class Change>
Response Mutate(Call& call, std::string_view success, Change change)
{
    const int world = ValidWorld(call);
    ClanTable table = LoadLiveTable(call, world);
    // `change` works on a local copy of the table. When it throws, the store below is skipped and
    // a half-made change is lost with the copy; when it returns early, the table is still stored
    // and answered as a success.
    change(table, world);
    StoreTable(call, world, table);
    return JsonResponse(
        JsonObject{{"status", "success"}, {"reason", success}, {"data", table.Answer(call.now)}}.ToString());
}

// The clan that the request names, which must be the actor's own.
Clan& OwnClan(ClanTable& table, const Actor& actor, std::string_view name)
{
    Clan* clan = table.Find(name);
    // A clan that doesn't exist and one that the actor isn't in get the same refusal. The
    // reference returned points into `table`, so it must not outlive the table or the clan's
    // removal from it.
    if (!clan || !Has(clan->members, actor.hashId))
        throw Refuse("You are not a member of this clan.");
    return *clan;
}

std::optional<std::string> ProblemWithText(std::string_view text, int maxLength, std::string_view what)
{
    // The length and the limit may differ in signedness, which cmp_greater compares by value.
    if (std::cmp_greater(Base::Utf8::Length(text), maxLength))
        return fmt::format("The {} can have up to {} characters.", what, maxLength);
    // Bytes are taken as unsigned so that those of multi-byte UTF-8 characters, 0x80 and up, pass;
    // as signed chars they would be below the space. Line breaks and tabs are refused too.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        return fmt::format("The {} has a character that can't be shown.", what);
    return std::nullopt;
}

void CheckDescription(Call& call, std::string_view description)
{
    if (auto problem =
            ProblemWithText(description, call.settings.Rule("MaxClanDescriptionLength").AsInt(), "description"))
        throw Refuse(*problem);
}

bool IsBadge(std::string_view icon)
{
    // The whole text must match: "ClanBadge1" to "ClanBadge16" pass, "ClanBadge0" and
    // "ClanBadge01" don't.
    for (int number = 1; number <= BadgeCount; ++number)
        if (icon == fmt::format("ClanBadge{}", number))
            return true;
    return false;
}

int LevelRequirement(const Call& call)
{
    // There is no upper limit. At 0 the requirement turns away nobody whose level is 0 or more.
    const int level = call.Integer("LevelRequire");
    if (level < 0)
        throw Refuse("The level requirement can't be below 0.");
    return level;
}

// A text member that the game writes as null while it has never been set.
std::string OptionalText(const Call& call, std::string_view name)
{
    // A missing member and a null one both give an empty text; anything else goes through
    // call.Text.
    const Json* value = call.payload.Find(name);
    return value && !value->IsNull() ? call.Text(name) : std::string();
}

Response GetClans(Call& call)
{
    const int world = ValidWorld(call);
    return JsonResponse(Json(LoadLiveTable(call, world).Answer(call.now)).ToString());
}

Response CreateClan(Call& call)
{
    return Mutate(call, "Your clan has been founded.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        if (call.Text("HashUserId") != actor.hashId)
            throw Malformed("HashUserId is not the account's");
        // Trimmed before anything is compared, so that a repeat with the same spaces around the
        // name still equals the stored name, and a name of spaces alone is refused as empty.
        const std::string name(Trim(call.Text("Name")));
        const std::string description = OptionalText(call, "Description");
        // Must come before the check for a taken name: when the request is repeated, the clan from
        // the first one already has that name. A clan of the same name led by this player counts
        // as that earlier success; any other clan of his is a refusal.
        if (const Clan* own = table.ClanOf(actor.hashId)) {
            if (own->name == name && own->leader == actor.hashId)
                return;
            throw Refuse("You are already in a clan.");
        }
        if (name.empty())
            throw Refuse("Please enter a name for your clan.");
        if (auto problem = ProblemWithText(name, call.settings.Rule("MaxClanNameLength").AsInt(), "name"))
            throw Refuse(*problem);
        CheckDescription(call, description);
        if (table.IsNameTaken(name))
            throw Refuse("That name is already taken.");
        if (!IsBadge(call.Text("Icon")))
            throw Refuse("Please choose one of the badges.");

        Clan clan;
        clan.name = name;
        clan.description = description;
        clan.icon = call.Text("Icon");
        clan.levelRequire = LevelRequirement(call);
        clan.isOpen = call.Flag("IsOpen");
        clan.leader = actor.hashId;
        // The founder is listed among the co-leaders as well as being the leader.
        // PromoteToClanLeader relies on this: it changes only `leader`, and the old one keeps his
        // place in the list.
        clan.coLeaders = {actor.hashId};
        clan.abilities = StartingAbilities();
        clan.Enter(actor.hashId);
        // A member has no open applications; otherwise an officer of another clan would still see
        // one that can't be accepted.
        for (Clan& other : table.clans)
            Remove(other.applications, actor.hashId);
        table.clans.push_back(std::move(clan));
    });
}

// Joining and applying share their checks. Gives the clan, or none when the player is in it already.
Clan* ClanToEnter(Call& call, ClanTable& table, const Actor& actor)
{
    Clan* clan = table.Find(call.Text("ClanName"));
    if (!clan)
        throw Refuse("That clan no longer exists.");
    // Tested before the check for any clan, since a repeated join would otherwise be refused as
    // already being in a clan. The null tells the caller that nothing is left to do.
    if (Has(clan->members, actor.hashId))
        return nullptr;
    if (table.ClanOf(actor.hashId))
        throw Refuse("You are already in a clan.");
    if (actor.level < clan->levelRequire)
        throw Refuse(fmt::format("You need level {} to join this clan.", clan->levelRequire));
    if (std::ssize(clan->members) >= Capacity)
        throw Refuse("This clan is full.");
    return clan;
}

void LeaveEveryApplication(ClanTable& table, const std::string& hashId)
{
    for (Clan& clan : table.clans)
        Remove(clan.applications, hashId);
}

Response JoinClan(Call& call)
{
    return Mutate(call, "Welcome to the clan!", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan* clan = ClanToEnter(call, table, actor);
        if (!clan)
            return;
        // Only joining needs an open clan; ApplyToClan has no such check, so an open clan takes
        // applications too.
        if (!clan->isOpen)
            throw Refuse("This clan takes applications only.");
        LeaveEveryApplication(table, actor.hashId);
        clan->Enter(actor.hashId);
    });
}

Response ApplyToClan(Call& call)
{
    return Mutate(call, "Your application has been sent.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan* clan = ClanToEnter(call, table, actor);
        // Keeps a repeated request from listing the player twice. Applications to other clans
        // stay, so a player can wait for several clans at once.
        if (clan && !Has(clan->applications, actor.hashId))
            clan->applications.push_back(actor.hashId);
    });
}

// The clan's name is one key of the chat's path, with what a key can't hold written as %XX, as the game writes it.
std::string ChatKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        // Where char is signed, bytes of UTF-8 characters would be negative and fail the test
        // against 0x20. As unsigned they pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // The percent sign is escaped as well, which keeps different names apart: "a.b" becomes
        // "a%2Eb", while a clan really named "a%2Eb" becomes "a%252Eb".
        const bool plain =
            byte >= 0x20 && byte != 0x7f && std::string_view("%/.#$[]").find(c) == std::string_view::npos;
        key += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return key;
}

// A closed clan's chat goes with it.
void RemoveChat(Call& call, int world, std::string_view name)
{
    const Json format = call.settings.Game("ChatConfiguration", "ClansChatRef");
    // Without a configured path there is no telling where the chat is, so nothing is removed.
    if (!format.IsString())
        return;
    std::vector<std::string> keys;
    // Splits the path at its slashes and fills in the placeholders: "chat/{0}/{1}" for world 3 and
    // the clan "A.B" gives "chat", "3", "A%2EB". A placeholder counts only as a whole segment;
    // "clan{1}" stays as it is. `rest` looks into `format`, which must live through the loop.
    for (std::string_view rest = format.AsString(); !rest.empty();) {
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        const std::string_view segment = rest.substr(0, slash);
        keys.push_back(segment == "{0}" ? std::to_string(world)
                : segment == "{1}"      ? ChatKey(name)
                                        : std::string(segment));
        // The last segment has no slash after it, so slash + 1 would pass the end; the smaller
        // value empties `rest` and ends the loop.
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    RemoveRealtimeNode(call.Db(), keys);
}

void LeaveOwnClan(Call& call, int world, ClanTable& table, Clan& clan, const std::string& hashId)
{
    // The player leaves first, as only then does the member list show whether anybody remains.
    // While somebody does, the clan and its chat are kept.
    clan.Leave(hashId);
    if (!clan.members.empty())
        return;
    RemoveChat(call, world, clan.name);
    // The chat is removed before this, while the clan's name can still be read. Dissolve gets a
    // copy of the name, which stays valid whatever happens to the clan that holds the original.
    table.Dissolve(std::string(clan.name));
}

Response LeaveClan(Call& call)
{
    return Mutate(call, "You have left the clan.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        // Goes by the player's own clan, not by a name in the request. A player in no clan has
        // left already, which is a success.
        if (Clan* clan = table.ClanOf(actor.hashId))
            LeaveOwnClan(call, world, table, *clan, actor.hashId);
    });
}

// With other members still in it, this is a leave: they keep their clan.
Response DeleteClan(Call& call)
{
    return Mutate(call, "You have left the clan.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan* clan = table.Find(call.Text("ClanName"));
        // Taken as done already only if the clan is gone and the player is in none. If it is gone
        // but he is in another clan, OwnClan refuses, so the other clan isn't left by mistake.
        if (!clan && !table.ClanOf(actor.hashId))
            return;
        LeaveOwnClan(call, world, table, OwnClan(table, actor, call.Text("ClanName")), actor.hashId);
    });
}

// The member whom an officer acts on.
struct Targeted {
    // A reference into the table, so changes through it are the ones that Mutate stores. Don't add
    // or dissolve clans while it is in use.
    Clan& clan;
    Actor actor;
    std::string target;
};

Targeted Target(Call& call, ClanTable& table, int world)
{
    const Actor actor = ActorOf(call, world);
    Clan& clan = OwnClan(table, actor, call.Text("ClanName"));
    // Checks the actor but not whether the target is a member: an applicant isn't one yet, so each
    // caller tests the target as its change needs.
    if (!clan.IsOfficer(actor.hashId))
        throw Refuse("Only the leader and the co-leaders can do that.");
    std::string target = call.Text("TargetUserId");
    if (target == actor.hashId)
        throw Refuse("You can't do that to yourself.");
    return {clan, actor, std::move(target)};
}

void RequireLeader(const Targeted& targeted)
{
    if (targeted.clan.leader != targeted.actor.hashId)
        throw Refuse("Only the leader can do that.");
}

Response AcceptClanApplication(Call& call)
{
    return Mutate(call, "The player has joined your clan.", [&](ClanTable& table, int world) {
        auto [clan, actor, target] = Target(call, table, world);
        // Comes before the check of the application, which the first acceptance removed: a repeat
        // would otherwise be told that it was withdrawn.
        if (Has(clan.members, target))
            return;
        if (!Has(clan.applications, target))
            throw Refuse("That application has been withdrawn.");
        // The applicant may have got into another clan since he applied. His level isn't compared
        // again; that happened when he applied.
        if (table.ClanOf(target))
            throw Refuse("That player has joined another clan.");
        if (std::ssize(clan.members) >= Capacity)
            throw Refuse("Your clan is full.");
        LeaveEveryApplication(table, target);
        clan.Enter(target);
    });
}

Response DeclineClanApplication(Call& call)
{
    return Mutate(call, "The application has been declined.", [&](ClanTable& table, int world) {
        auto [clan, actor, target] = Target(call, table, world);
        // Whether the application was still there isn't asked, so declining twice succeeds twice.
        Remove(clan.applications, target);
    });
}

Response KickPlayerFromClan(Call& call)
{
    return Mutate(call, "The player has been removed from the clan.", [&](ClanTable& table, int world) {
        Targeted targeted = Target(call, table, world);
        Clan& clan = targeted.clan;
        if (!Has(clan.members, targeted.target))
            return;
        // A co-leader may remove plain members, only the leader may remove a co-leader, and the
        // leader can't be removed at all.
        if (clan.leader == targeted.target)
            throw Refuse("Nobody can remove the leader.");
        if (clan.IsOfficer(targeted.target))
            RequireLeader(targeted);
        // Leave is enough here, without LeaveOwnClan: the actor is a member and can't be his own
        // target, so the clan never ends up empty.
        clan.Leave(targeted.target);
    });
}

// The target of a change of role, who must be a member.
Targeted RoleChange(Call& call, ClanTable& table, int world)
{
    Targeted targeted = Target(call, table, world);
    RequireLeader(targeted);
    if (!Has(targeted.clan.members, targeted.target))
        throw Refuse("That player is not in your clan.");
    return targeted;
}

Response PromoteToClanCoLeader(Call& call)
{
    return Mutate(call, "The player is now a co-leader.", [&](ClanTable& table, int world) {
        Targeted targeted = RoleChange(call, table, world);
        // A repeat finds the player an officer already; without the test he would be in the list
        // twice.
        if (!targeted.clan.IsOfficer(targeted.target))
            targeted.clan.coLeaders.push_back(targeted.target);
    });
}

// The old leader stays a co-leader.
Response PromoteToClanLeader(Call& call)
{
    return Mutate(call, "The clan has a new leader.", [&](ClanTable& table, int world) {
        Clan& clan = OwnClan(table, ActorOf(call, world), call.Text("ClanName"));
        // Must come before RoleChange. After a successful handover the sender no longer leads the
        // clan, and RequireLeader would refuse his repeated request.
        if (clan.leader == call.Text("TargetUserId"))
            return;
        Targeted targeted = RoleChange(call, table, world);
        if (!clan.IsOfficer(targeted.target))
            throw Refuse("Only a co-leader can become the leader.");
        clan.leader = targeted.target;
    });
}

Response DemoteClanCoLeader(Call& call)
{
    return Mutate(call, "The co-leader is a member again.", [&](ClanTable& table, int world) {
        Targeted targeted = RoleChange(call, table, world);
        if (targeted.clan.leader == targeted.target)
            throw Refuse("Nobody can demote the leader.");
        Remove(targeted.clan.coLeaders, targeted.target);
    });
}

Response SetClanRequirements(Call& call)
{
    return Mutate(call, "The clan's settings are saved.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan& clan = OwnClan(table, actor, call.Text("ClanName"));
        if (clan.leader != actor.hashId)
            throw Refuse("Only the leader can do that.");
        const std::string description = OptionalText(call, "Description");
        CheckDescription(call, description);
        // LevelRequirement below may still refuse after the description is set. That does no harm,
        // since the refusal keeps the whole table from being stored.
        clan.description = description;
        clan.levelRequire = LevelRequirement(call);
        clan.isOpen = call.Flag("IsOpen");
    });
}

// Paid for on the device, which names no account: the device's account must be a member. Nothing tells a repeat
// from a second purchase, but the game shows a loader until the first is answered, and a lost answer comes again
// within a timeout and a pause: so the player's rank-up of the same clan within `RankUpRepeatSeconds` of his last
// one is taken for that one again.
Response RankUpClan(Call& call)
{
    return Mutate(call, "Your clan has a new star.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOnDevice(call, world);
        Clan& clan = OwnClan(table, actor, call.Text("ClanName"));
        // Stars hold the time in milliseconds at which they end; one that ends exactly now is
        // already over.
        std::erase_if(clan.stars, [&](std::int64_t end) { return end <= call.now; });
        // Seconds become milliseconds to match call.now: 60 gives 60,000.
        const std::int64_t repeats = std::int64_t(call.settings.Rule("RankUpRepeatSeconds").AsInt()) * 1000;
        Rows last = call.Db().Query("SELECT time FROM rank_ups WHERE world = ? AND clan = ? AND player = ?",
            {world, clan.name, actor.hashId});
        // Returns before a star is added and before the time is written, so repeats don't stretch
        // the window: it counts from the rank-up that was granted.
        if (last.Next() && call.now - last.Integer(0) < repeats)
            return;
        // Widened before multiplying, because from 597 hours on the milliseconds, 2,149,200,000,
        // no longer fit in 32 bits.
        clan.stars.push_back(call.now + std::int64_t(call.settings.Rule("ClanStarHours").AsInt()) * 3'600'000);
        call.Db().Run("REPLACE INTO rank_ups (world, clan, player, time) VALUES (?, ?, ?, ?)",
            {world, clan.name, actor.hashId, call.now});
    });
}

// The configured price of an ability, in points.
int AbilityPrice(Call& call, const std::string& type)
{
    const Json abilities = call.settings.Game("ClanConfiguration", "ClanAbilitiesConfigData");
    if (const Json* data = abilities.Find("Data"))
        for (const Json& ability : data->AsArray())
            if (ability.At("Type").AsString() == type)
                return ability.At("Price").AsInt();
    // UpgradeClanAbility prices every type in AbilityTypes, so a single one missing from the
    // configuration stops the upgrades of all of them.
    throw std::runtime_error("The clan abilities are not configured");
}

Response UpgradeClanAbility(Call& call)
{
    return Mutate(call, "The ability has been upgraded.", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan& clan = OwnClan(table, actor, call.Text("ClanName"));
        if (clan.leader != actor.hashId)
            throw Refuse("Only the leader can do that.");
        const std::string& type = call.Text("AbilityType");
        if (std::ranges::find(AbilityTypes, type) == std::end(AbilityTypes))
            throw Malformed("AbilityType is not an ability");
        const int current = call.Integer("CurrentLevel");
        const int level = clan.Level(type);
        // The client sends the level it saw. One more than that means this upgrade was already
        // made, so a repeat doesn't pay twice; any other difference means that the client's view
        // is outdated.
        if (level == current + 1)
            return;
        if (level != current)
            throw Refuse("The ability has changed meanwhile; please try again.");
        // Points aren't stored but worked out anew: 5 for each clan level, less the price of each
        // level above 1 of each ability. At clan level 3 that is 15; with one ability of price 5
        // at level 2 and the others at level 1, 10 are left. A change of prices therefore also
        // reprices upgrades made earlier.
        int points = 5 * ClanLevel(call.settings, clan.xp);
        for (const std::string& other : AbilityTypes)
            points += AbilityPrice(call, other) * (1 - clan.Level(other));
        if (points < AbilityPrice(call, type))
            throw Refuse("Your clan doesn't have enough ability points.");
        clan.abilities[type + "Level"] = level + 1;
    });
}

// Its answer is not read. Counted twice when repeated, like a score: nothing tells a repeat.
Response AddClanXP(Call& call)
{
    return Mutate(call, "", [&](ClanTable& table, int world) {
        const Actor actor = ActorOf(call, world);
        Clan& clan = OwnClan(table, actor, call.Text("ClanName"));
        const int xp = call.Integer("XP");
        if (xp <= 0)
            throw Refuse("There is no experience to add.");
        const Json* given = clan.xpDistribution.Find(actor.hashId);
        const std::int64_t most = std::numeric_limits<int>::max();
        // The sum is made in 64 bits and then held at the largest int, 2,147,483,647, so it can't
        // wrap. The player's own share below is capped in the same way.
        clan.xp = std::min(clan.xp + xp, most);
        clan.xpDistribution[actor.hashId] = std::min((given ? given->AsInt64() : 0) + xp, most);
    });
}

} // namespace

void ForgetDeletedMembers(Call& call, int world)
{
    // Only the side effect is wanted: loading stores the table if it removed anybody. The returned
    // table is dropped.
    LoadLiveTable(call, world);
}

std::vector<std::vector<std::string>> ClanMembersByRank(Call& call, int world)
{
    ClanTable table = LoadTable(call, world);
    // The sort is stable, so clans of equal experience keep their order in the table. LoadTable
    // leaves deleted players in; ForgetDeletedMembers has to run first if they shouldn't appear.
    std::ranges::stable_sort(table.clans, std::greater{}, &Clan::xp);
    std::vector<std::vector<std::string>> members;
    for (Clan& clan : table.clans)
        members.push_back(std::move(clan.members));
    return members;
}

int ClanLevel(Settings& settings, std::int64_t xp)
{
    const Json base = settings.Game("ClanConfiguration", "ExpBase");
    const Json factor = settings.Game("ClanConfiguration", "ExpFactor");
    // A missing base counts as 1, and a smaller one is raised to 1, so the first step always costs
    // something.
    const float expBase = std::max(base.IsNumber() ? base.AsFloat() : 1.0f, 1.0f);
    const float expFactor = factor.IsNumber() ? factor.AsFloat() : 1.0f;
    int level = 1;
    // Each level costs level^factor * base, and what it cost is taken off before the next. With
    // base 100, factor 1 and 350 xp: 100 leads to level 2 with 250 left, 200 to level 3 with 50
    // left, and 300 isn't reached. The comparison is strict: exactly 100 xp is still level 1.
    for (auto need = std::int64_t(expBase); need < xp;) {
        ++level;
        xp -= need;
        // At least 1, since a negative factor can bring the cost down to 0; xp would then stop
        // shrinking and the loop would never end.
        need = std::max<std::int64_t>(std::int64_t(std::pow(float(level), expFactor) * expBase), 1);
    }
    return level;
}

void AddClanRoutes(Routes& routes)
{
    // The handlers are local to this file, so a new one can be reached only once it is entered
    // here.
    routes.requests["GetClans"] = GetClans;
    routes.requests["CreateClan"] = CreateClan;
    routes.requests["JoinClan"] = JoinClan;
    routes.requests["ApplyToClan"] = ApplyToClan;
    routes.requests["LeaveClan"] = LeaveClan;
    routes.requests["DeleteClan"] = DeleteClan;
    routes.requests["AcceptClanApplication"] = AcceptClanApplication;
    routes.requests["DeclineClanApplication"] = DeclineClanApplication;
    routes.requests["KickPlayerFromClan"] = KickPlayerFromClan;
    routes.requests["PromoteToClanCoLeader"] = PromoteToClanCoLeader;
    routes.requests["PromoteToClanLeader"] = PromoteToClanLeader;
    routes.requests["DemoteClanCoLeader"] = DemoteClanCoLeader;
    routes.requests["SetClanRequirements"] = SetClanRequirements;
    routes.requests["RankUpClan"] = RankUpClan;
    routes.requests["UpgradeClanAbility"] = UpgradeClanAbility;
    routes.requests["AddClanXP"] = AddClanXP;
}

} // namespace Backend
