/*
 * Creates, saves, loads, renames and lists players, one for each account and world. A record is
 * stored whole, to be handed back on loading, and beside it a short summary for the list of a
 * world's players. A client's save is only skimmed and its text kept as it came, while a new or
 * renamed player goes through StoreUnderProfile, which edits the parsed record and writes it out
 * again. Both ways end in StoreRecord, so that name, summary and record change in one statement.
 */
#include "backend/Players.h"

#include "backend/Accounts.h"
#include "backend/Configuration.h"
#include "backend/PlayerRecord.h"
#include "backend/Residents.h"
#include "backend/Routes.h"
#include "backend/Text.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonObject;

std::optional<std::string> LoadRecord(Database& database, std::string_view account, int world)
{
    // At most one row fits, since the upsert in StoreRecord needs account and world to be unique
    // together.
    Rows rows = database.Query("SELECT record FROM players WHERE account = ? AND world = ?", {account, world});
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// `text` is the record as it will be handed back, byte for byte. The account must exist.
void StoreRecord(Database& database, const Profile& profile, const JsonObject& summary, std::string_view text)
{
    // Selecting from accounts supplies the hash that Summarise leaves out, but an unknown account
    // then inserts nothing and raises no error. A conflict updates the row in place, so the
    // player's id stays and his mails still find him.
    database.Run(R"(
        INSERT INTO players (account, world, name, summary, record)
        SELECT id, ?2, ?3, json_set(?4, '$.hashUserId', hash_id), ?5 FROM accounts WHERE id = ?1
        ON CONFLICT (account, world)
        DO UPDATE SET name = excluded.name, summary = excluded.summary, record = excluded.record)",
        {profile.account, profile.world, profile.name, summary.ToString(), text});
}

// A record stored before summaries were checked may not fit; it stays as it is until the player saves a better one.
void StoreUnderProfile(Call& call, const Profile& profile, Json record)
{
    // Comes before the summary is made, so that the record, its summary and the name column all
    // carry the same name.
    WriteProfile(record, profile);
    try {
        StoreRecord(call.Db(), profile, Summarise(record, SummaryRulesOf(call.settings)), record.ToString());
    } catch (const Base::JsonError& error) {
        throw Failure(error.what());
    }
}

bool IsNameTaken(Database& database, const Profile& profile)
{
    // Names clash within one world only, whatever their case or outer spaces: " Bob " takes "bob".
    // Leaving out the player's own account lets him keep his name or change its case.
    return database
        .Query("SELECT 1 FROM players WHERE world = ? AND lower(trim(name)) = lower(trim(?)) AND account <> ?",
            {profile.world, profile.name, profile.account})
        .Next();
}

// Such as "BraveYolk42".
Profile NewProfile(Call& call, const std::string& account, int world)
{
    const auto pick = [&](std::string_view rule) {
        const Json words = call.settings.Rule(rule);
        // The floor of 1 keeps an empty list from causing a division by zero; the index is then 0
        // and At has to deal with it.
        return words.At(call.Random() % std::max<std::size_t>(words.AsArray().size(), 1)).AsString();
    };
    std::string stem = pick("NameAdjectives");
    stem += pick("NameNouns");
    // Starts between 10 and 99 and counts up past names already taken, so after 99 comes 100.
    for (std::uint64_t number = 10 + call.Random() % 90;; ++number) {
        Profile profile{account, world, stem + std::to_string(number)};
        if (!IsNameTaken(call.Db(), profile))
            return profile;
    }
}

// Asked again, it answers with the player that is there.
Response CreatePlayer(Call& call)
{
    const std::string& account = call.Text("UserId");
    const int world = call.World();
    Database& database = call.Db();
    if (!IsWorld(call, world) || !AccountExists(database, account))
        return JsonResponse(R"({"Status":"Failed","Data":null})");
    SeedWorld(call, world);
    if (!FindPlayer(database, account, world))
        StoreUnderProfile(call, NewProfile(call, account, world), NewPlayerRecord(call.settings, call.now));
    // The stored text is already JSON and is spliced in unparsed. The row must exist by now: it
    // was either found or just stored for an account known to exist.
    return JsonResponse(fmt::format(R"({{"Status":"Succeed","Data":{}}})", *LoadRecord(database, account, world)));
}

std::pair<Profile, JsonObject> Inspect(std::string_view text, const SummaryRules& rules)
{
    // The skimmed tree holds just what the profile and summary need. It must not be stored in
    // place of the text, or the rest of the record would be lost.
    const std::optional<Json> record = SkimRecord(text);
    const std::optional<Profile> profile = record ? ReadProfile(*record) : std::nullopt;
    if (!profile)
        throw Failure("that is not a player record");
    try {
        return {*profile, Summarise(*record, rules)};
    } catch (const Base::JsonError& error) {
        throw Failure(error.what());
    }
}

std::optional<std::string> StoredName(Database& database, const Profile& profile)
{
    Rows rows =
        database.Query("SELECT name FROM players WHERE account = ? AND world = ?", {profile.account, profile.world});
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// Whether the name may be the player's. Gives the reason for the player when not.
std::optional<std::string> ProblemWithName(Call& call, const Profile& named)
{
    const int maxLength = call.settings.Rule("MaxNameLength").AsInt();
    if (Trim(named.name).empty())
        return "Please enter a name.";
    // Compares by value even if one side is signed and the other is not.
    if (std::cmp_greater(Base::Utf8::Length(named.name), maxLength))
        return fmt::format("A name can have up to {} characters.", maxLength);
    // As signed chars, the bytes of non-ASCII letters would be negative and count as control
    // characters.
    if (std::ranges::any_of(named.name, [](unsigned char c) { return c < ' '; }))
        return "That name has a character that can't be shown.";
    // Left until last, so that the database is asked only about a name that passes the other
    // checks.
    if (IsNameTaken(call.Db(), named))
        return "That name is already taken.";
    return std::nullopt;
}

Response SavePlayerData(Call& call)
{
    const std::string& text = call.Text("PlayerData");
    // The account and world come from the record itself, not from separate fields of the call, so
    // they are known only after this.
    const auto [profile, summary] = Inspect(text, SummaryRulesOf(call.settings));
    const bool isWorld = IsWorld(call, profile.world);
    const std::string configuration = ConfigurationFingerprint(call);
    if (!AccountExists(call.Db(), profile.account))
        throw Failure("there is no such account");
    if (!isWorld)
        throw Failure("there is no such world");
    // A save may carry a new name, which has to pass as a renaming would.
    if (StoredName(call.Db(), profile) != profile.name)
        if (const std::optional<std::string> problem = ProblemWithName(call, profile))
            throw Failure(*problem);
    // Stores the client's own text rather than a tree written out again, which keeps it the same
    // byte for byte.
    StoreRecord(call.Db(), profile, summary, text);
    return TextResponse(std::to_string(ConfigurationVersion(call, configuration)));
}

Response LoadPlayerData(Call& call)
{
    std::optional<std::string> record = LoadRecord(call.Db(), call.Text("UserID"), call.World());
    if (!record)
        throw Failure("there is no such player");
    return JsonResponse(*std::move(record));
}

// Gives the reason for the player when the name can't be had.
std::optional<std::string> TryRename(Call& call, const Profile& renamed)
{
    if (std::optional<std::string> problem = ProblemWithName(call, renamed))
        return problem;
    const std::optional<std::string> record = LoadRecord(call.Db(), renamed.account, renamed.world);
    if (!record)
        return "Your player could not be found.";
    try {
        // Parsed in full, unlike a save, because the whole record is written back with the new
        // name.
        StoreUnderProfile(call, renamed, Json::Parse(*record));
    } catch (const Refusal&) {
        return "Please play on a little first: your player has to be saved again.";
    }
    return std::nullopt;
}

Response SavePlayerName(Call& call)
{
    // The first-name pop-up sends no current name and expects a word; the profile sends one and expects JSON.
    const bool answerInAWord = call.Text("CurrentName").empty();
    // CurrentName decides only the form of the answer; it is not compared with the stored name.
    const std::optional<std::string> problem =
        TryRename(call, {.account = call.Text("UserID"), .world = call.World(), .name = call.Text("NewName")});
    if (answerInAWord)
        return TextResponse(problem ? "Failed" : "Success");
    const JsonObject answer{{"status", problem ? "Failed" : "Succeed"}, {"reason", problem.value_or("")}};
    return JsonResponse(answer.ToString());
}

// The summaries are stored as finished text, so even a crowded world is answered without parsing anything.
Response GetPlayersMetadata(Call& call)
{
    SeedWorld(call, call.World());
    // json_quote turns each hash into a finished member name, quotes included, so the loop below
    // only has to join the pieces with colons and commas. An empty world gives {"data":{}}.
    Rows rows = call.Db().Query(R"(
        SELECT json_quote(hash_id), summary FROM players JOIN accounts ON accounts.id = account
        WHERE world = ? ORDER BY players.id)",
        {call.World()});
    std::string members;
    while (rows.Next())
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", rows.Text(0), rows.Text(1));
    return JsonResponse(R"({"data":{)" + members + "}}");
}

} // namespace

// Gives the row's own id, which mails refer to, rather than the account's; none when the account
// has no player on that world.
std::optional<std::int64_t> FindPlayer(Database& database, std::string_view account, int world)
{
    Rows rows = database.Query("SELECT id FROM players WHERE account = ? AND world = ?", {account, world});
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

void AddPlayerRoutes(Routes& routes)
{
    routes.requests["CreatePlayer"] = CreatePlayer;
    routes.requests["SavePlayerData"] = SavePlayerData;
    routes.requests["LoadPlayerData"] = LoadPlayerData;
    routes.requests["SavePlayerName"] = SavePlayerName;
    routes.requests["GetPlayersMetadata"] = GetPlayersMetadata;
}

} // namespace Backend
