/*
 * Takes in batches of analytics events and error lines and stores them as rows of the reports
 * table. Both handlers first read their whole input into a list and only then hand it to the
 * shared Keep, which writes the rows and trims the oldest of that kind. Each report keeps its
 * source JSON as text, next to the account and device picked out of it.
 */
#include "backend/Accounts.h"
#include "backend/Routes.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <utility>

// Analytics events and error lines. The newest are kept for the operator to read; the game never asks for them.
namespace Backend {
namespace {

using Base::Json;

struct Report {
    std::string account; // Empty before the log-in.
    std::string device;
    std::string entry;
};

// A missing member and one of another type both give an empty string, so a report without ids is
// still kept.
std::string TextOrEmpty(const Json& object, std::string_view key)
{
    const Json* member = object.Find(key);
    return member && member->IsString() ? member->AsString() : std::string();
}

void Keep(Call& call, std::string_view kind, const std::vector<Report>& reports)
{
    const int maxLength = call.settings.Rule("MaxReportLength").AsInt();
    const int maxCount = call.settings.Rule("ReportsKept").AsInt();
    Database& database = call.Db();
    for (const Report& report : reports) {
        // A report that was on its way while its account was deleted must not bring any of it back.
        if (!report.account.empty() && !AccountExists(database, report.account))
            continue;
        // An empty account is stored as NULL, which the reference to accounts permits; an empty
        // string would have to match an account. A long entry is cut, so stored text need not be
        // complete JSON.
        database.Run("INSERT INTO reports (kind, received, account, device, entry) VALUES (?, ?, nullif(?, ''), ?, ?)",
            {kind, call.now, report.account, Base::Utf8::Prefix(report.device, maxLength),
                Base::Utf8::Prefix(report.entry, maxLength)});
    }
    // With 3 to keep and ids 1 to 5 of this kind, the offset skips 5, 4 and 3 and finds 2, so 1
    // and 2 go. With 3 or fewer the subquery gives NULL and nothing is deleted. Other kinds are
    // not touched.
    database.Run(R"(
        DELETE FROM reports
        WHERE kind = ?1 AND id <= (SELECT id FROM reports WHERE kind = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
        {kind, maxCount});
}

Response SendAnalytics(Call& call)
{
    std::vector<Report> reports;
    const int most = call.settings.Rule("EventsPerBatch").AsInt();
    ReadInput("Raws", [&] {
        // Compares an unsigned size with a signed limit by value. A batch of exactly the limit is
        // accepted.
        if (std::cmp_greater(call.payload.At("Raws").AsArray().size(), most))
            throw Malformed(fmt::format("A batch has up to {} events", most));
        for (const Json& event : call.payload.At("Raws").AsArray())
            reports.push_back(
                {TextOrEmpty(event, "user_id"), TextOrEmpty(event, "device_id"), event.AsObject().ToString()});
    });
    Keep(call, "analytics", reports);
    return TextResponse("Success");
}

Response PostErrorLog(Call& call)
{
    const Json key = call.settings.Game("CoralogixConfiguration", "PrivateKey");
    // Checked before the body is parsed. Without a configured key, or with an empty one, no header
    // is asked for.
    if (!key.IsNull() && !key.AsString().empty() && call.request.Header("Authorization") != "Bearer " + key.AsString())
        return ErrorResponse(401, "The key is wrong");

    std::vector<Report> reports;
    ReadInput("The log", [&] {
        const Json lines = Json::Parse(call.request.body);
        for (const Json& line : lines.AsArray()) {
            // The text of a line is itself JSON and holds the user's id, while the device's id is
            // on the line around it.
            const Json message = Json::TryParse(line.At("text").AsString()).value_or(Json());
            reports.push_back({TextOrEmpty(message, "userID"), TextOrEmpty(line, "deviceID"), line.ToString()});
        }
    });
    Keep(call, "error", reports);
    return TextResponse("Success");
}

} // namespace

void AddSinkRoutes(Routes& routes)
{
    routes.requests["SendAnalytics"] = SendAnalytics;
    routes.endpoints["POST " + ErrorLogPath] = PostErrorLog;
}

} // namespace Backend
