#include "backend/Mail.h"
#include "backend/Players.h"
#include "backend/Residents.h"
#include "backend/Routes.h"

namespace Backend {
namespace {

using Base::Json;
using Base::JsonObject;

std::optional<std::int64_t> Recipient(Call& call)
{
    const int world = call.World();
    return world < 1 ? std::nullopt : FindPlayer(call.Db(), call.Text("UserID"), world);
}

Response GetMailBox(Call& call)
{
    const std::optional<std::int64_t> player = Recipient(call);
    if (!player)
        throw Failure("there is no such player");
    Welcome(call, *player);
    SettleRankings(call, call.World());
    JsonObject inbox;
    Rows rows =
        call.Db().Query("SELECT id, body, claimed FROM mails WHERE player = ? AND NOT deleted ORDER BY id", {*player});
    while (rows.Next()) {
        Json mail = Json::Parse(rows.Text(1));
        const std::string id = std::to_string(rows.Integer(0));
        mail["id"] = id;
        mail["isClaimed"] = rows.Integer(2) != 0;
        inbox[id] = std::move(mail);
    }
    return JsonResponse(Json(std::move(inbox)).ToString());
}

// Marks one of the player's mails; a repeat finds it marked and succeeds.
Response Mark(Call& call, Sql sql)
{
    const std::optional<std::int64_t> player = Recipient(call);
    if (!player)
        throw Failure("there is no such player");
    const std::string& id = call.Text("MailID");
    if (!call.Db().Query("SELECT 1 FROM mails WHERE player = ? AND id = ?", {*player, id}).Next())
        throw Failure("there is no such mail");
    call.Db().Run(sql, {*player, id});
    return TextResponse("Success");
}

// Only marks: the game grants the rewards itself.
Response ClaimedMail(Call& call)
{
    return Mark(call, "UPDATE mails SET claimed = 1 WHERE player = ? AND id = ?");
}

Response DeleteMail(Call& call)
{
    return Mark(call, "UPDATE mails SET deleted = 1 WHERE player = ? AND id = ? AND claimed");
}

// A client could otherwise send anybody anything. Mail comes from the backend alone.
Response InsertNewMail(Call&)
{
    throw Failure("mail can't be sent from the game");
}

} // namespace

// Every player finds the welcome gift in his first inbox. Ids come from the table's own sequence, so a deleted
// mail's id is never given to another.
void Welcome(Call& call, std::int64_t player)
{
    if (call.Db().Query("SELECT 1 FROM mails WHERE player = ?", {player}).Next())
        return;
    const Json gift = call.settings.Rule("WelcomeMail");
    if (gift.IsObject())
        call.Db().Run("INSERT INTO mails (player, body) VALUES (?, ?)", {player, gift.ToString()});
}

void AddMailRoutes(Routes& routes)
{
    routes.requests["GetMailBox"] = GetMailBox;
    routes.requests["ClaimedMail"] = ClaimedMail;
    routes.requests["DeleteMail"] = DeleteMail;
    routes.requests["InsertNewMail"] = InsertNewMail;
}

} // namespace Backend
