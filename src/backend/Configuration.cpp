#include "backend/Configuration.h"

#include "backend/Routes.h"
#include "backend/Text.h"
#include "backend/Tournaments.h"

#include <charconv>

namespace Backend {
namespace {

using Base::Json;

// What every client is told. The addresses are added later: they differ between clients and are no reason to refresh.
// A class that is overridden at all goes out whole, the shipped values under the overrides, since the client reports
// every number or switch that is missing from a class that the document mentions.
Json Content(Call& call)
{
    Json content = call.settings.Overrides();
    content.AsObject().Erase(Settings::RulesClass);
    RollTournaments(call.settings, call.now, content);
    RollWorldBoss(call.settings, call.now, content);
    // A class that is overridden at all goes out whole, with the shipped values under the overrides.
    for (auto& [className, members] : content.AsObject()) {
        Json shipped = call.settings.ShippedGame(className);
        for (auto& [key, value] : shipped.AsObject())
            if (!members.Contains(key))
                members[key] = std::move(value);
    }
    return content;
}

std::string FingerprintOf(const Json& content)
{
    return std::to_string(std::hash<std::string>()(content.ToString()));
}

std::int64_t VersionOf(Call& call, const std::string& fingerprint)
{
    call.Db().Run("UPDATE configuration SET version = version + 1, fingerprint = ?1 WHERE fingerprint <> ?1",
        {fingerprint});
    Rows rows = call.Db().Query("SELECT version FROM configuration");
    rows.Next();
    return rows.Integer(0);
}

Response GetGameConfiguration(Call& call)
{
    Json document = Content(call);
    document["Version"] = VersionOf(call, FingerprintOf(document));
    const auto offer = [&](std::string_view className, std::string_view key, const std::string& path) {
        if (Json& address = document[className][key]; address.IsNull())
            address = call.PublicUrl() + path;
    };
    offer("WorldTimeConfiguration", "WorldTimeApiURL", WorldTimePath);
    offer("CoralogixConfiguration", "CoralogixApiUrl", ErrorLogPath);
    offer("FirebaseConfiguration", "DatabaseUrl", RealtimePath);
    // The client reports an error for a switch that is missing from a class that the document mentions.
    document["CoralogixConfiguration"]["ServiceToggle"] = call.settings.Game("CoralogixConfiguration", "ServiceToggle");
    return JsonResponse(document.ToString());
}

// "v1.10.0" gives 1, 10: without its last zeros, so that "1.10" is the same version.
std::vector<int> VersionNumbers(std::string_view text)
{
    std::vector<int> numbers;
    for (const char* next = text.begin(); next != text.end();) {
        int number = 0;
        const auto [end, error] = std::from_chars(next, text.end(), number);
        if (error == std::errc())
            numbers.push_back(number);
        next = std::max(end, next + 1);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

Response VersionValidation(Call& call)
{
    const Json oldest = call.settings.Rule("OldestClientVersion");
    return TextResponse(VersionNumbers(call.Text("Version")) >= VersionNumbers(oldest.AsString()) ? "true" : "false");
}

Response GetServerStatus(Call& call)
{
    const Json statuses = call.settings.Rule("WorldStatus");
    const Json* status = statuses.Find(std::to_string(call.World()));
    return TextResponse(status ? LowerCase(status->AsString()) : "online");
}

} // namespace

std::string ConfigurationFingerprint(Call& call)
{
    return FingerprintOf(Content(call));
}

std::int64_t ConfigurationVersion(Call& call, const std::string& fingerprint)
{
    return VersionOf(call, fingerprint);
}

bool IsWorld(Call& call, int world)
{
    const Json amount = call.settings.Game("WorldsConfiguration", "AmountOfWorlds");
    return world >= 1 && (!amount.IsNumber() || world <= amount.AsInt64());
}

void AddConfigurationRoutes(Routes& routes)
{
    routes.requests["GetGameConfiguration"] = GetGameConfiguration;
    routes.requests["VersionValidation"] = VersionValidation;
    routes.requests["GetServerStatus"] = GetServerStatus;
}

} // namespace Backend
