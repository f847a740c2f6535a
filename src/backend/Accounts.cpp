#include "backend/Accounts.h"

#include "backend/Clans.h"
#include "backend/Routes.h"
#include "backend/Server.h"

#include <fmt/core.h>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonObject;

constexpr std::size_t MaxIdentifierSize = 256;

const std::string& Identifier(const Call& call, std::string_view name)
{
    const std::string& identifier = call.Text(name);
    if (identifier.empty() || identifier.size() > MaxIdentifierSize)
        throw Malformed(fmt::format("{} must have 1 to {} bytes", name, MaxIdentifierSize));
    return identifier;
}

// The members of the account record that the game may write, as a new account has them.
JsonObject NewUserData()
{
    return {{"alreadyShowedTutorialIds", Base::JsonArray()}, {"lastPlayedWorldNumber", -1}, {"totalSessions", 0},
        {"alreadyRated", false}};
}

// A value of the wrong type is turned away here, since the game could never log in with it again.
JsonObject WritableUserData(const Json& record)
{
    JsonObject data = NewUserData();
    for (auto& [key, value] : data) {
        if (const Json* sent = record.Find(key); sent && !sent->IsNull())
            value = *sent;
    }
    for (const Json& tutorial : data.At("alreadyShowedTutorialIds").AsArray())
        tutorial.AsString();
    data.At("lastPlayedWorldNumber").AsInt();
    data.At("totalSessions").AsInt();
    data.At("alreadyRated").AsBool();
    return data;
}

// Taken from the players themselves, so that a lost SaveUserData can't hide one.
JsonObject PlayerNames(Database& database, std::string_view account)
{
    JsonObject names;
    Rows rows = database.Query("SELECT world, name FROM players WHERE account = ? ORDER BY world", {account});
    while (rows.Next())
        names[rows.Text(0)] = rows.Text(1);
    return names;
}

// The id is the account's secret and the hash id its public name, so the one says nothing about the other.
void CreateAccount(Call& call, std::string_view authId)
{
    const auto draw = [&] { return fmt::format("{:016x}", call.Random()); };
    JsonObject userData = NewUserData();
    for (const std::string& tutorial : call.Options().shownTutorialsOfNewAccounts)
        userData.At("alreadyShowedTutorialIds").AsArray().push_back(tutorial);
    call.Db().Run("INSERT INTO accounts (id, hash_id, auth_id, device, user_data) VALUES (?, ?, ?, '', ?)",
        {draw(), draw(), authId, userData.ToString()});
}

// "Metadata" holds the credentials of a sign-in and is never kept.
Response Authenticate(Call& call)
{
    const std::string& authId = Identifier(call, "AuthId");
    const std::string& device = Identifier(call, "DeviceIdentifier");
    Database& database = call.Db();
    const bool isNew = !database.Query("SELECT 1 FROM accounts WHERE auth_id = ?", {authId}).Next();
    if (isNew)
        CreateAccount(call, authId);
    // The order of sign-ins tells which account a device was last used for.
    database.Run("UPDATE accounts SET device = ?1, signed_in = (SELECT max(signed_in) + 1 FROM accounts) "
                 "WHERE auth_id = ?2",
        {device, authId});

    Rows account = database.Query("SELECT id, hash_id, user_data FROM accounts WHERE auth_id = ?", {authId});
    account.Next();
    JsonObject answer{{"id", account.Text(0)}, {"hashUserId", account.Text(1)},
        {"playerNameByWorldNumberMap", PlayerNames(database, account.Text(0))}};
    const Json userData = Json::Parse(account.Text(2));
    for (const auto& [key, value] : userData.AsObject())
        answer[key] = value;
    answer["newUser"] = isNew;
    return JsonResponse(answer.ToString());
}

Response SaveUserData(Call& call)
{
    const auto [id, userData] = ReadInput("UserData", [&] {
        const Json record = Json::Parse(call.Text("UserData"));
        return std::pair(record.At("id").AsString(), WritableUserData(record));
    });
    if (!AccountExists(call.Db(), id))
        throw Failure("there is no such account");
    call.Db().Run("UPDATE accounts SET user_data = ? WHERE id = ?", {userData.ToString(), id});
    return TextResponse("Success");
}

Response DeleteAccount(Call& call)
{
    const std::string& authId = Identifier(call, "AuthId");
    // Reports sent before the log-in name only the device.
    call.Db().Run(
        "DELETE FROM reports WHERE account IS NULL AND device IN (SELECT device FROM accounts WHERE auth_id = ?)",
        {authId});
    std::vector<int> worlds;
    for (Rows rows = call.Db().Query(
             "SELECT world FROM players JOIN accounts ON accounts.id = account WHERE auth_id = ?", {authId});
        rows.Next();)
        worlds.push_back(int(rows.Integer(0)));
    call.Db().Run("DELETE FROM accounts WHERE auth_id = ?", {authId});
    for (const int world : worlds)
        ForgetDeletedMembers(call, world);
    return TextResponse("Success");
}

} // namespace

bool AccountExists(Database& database, std::string_view id)
{
    return !IsHouseAccount(id) && database.Query("SELECT 1 FROM accounts WHERE id = ?", {id}).Next();
}

void AddAccountRoutes(Routes& routes)
{
    routes.requests["Authenticate"] = Authenticate;
    routes.requests["SaveUserData"] = SaveUserData;
    routes.requests["DeleteAccount"] = DeleteAccount;
}

} // namespace Backend
