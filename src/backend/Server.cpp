/*
 * Turns one request into one response: it finds the handler by method and path, runs it on a Call,
 * and commits what the handler did only if it returns. Posts to /app/request take a second lookup,
 * by the key inside their body. The route table is built once and then only read, while options,
 * settings and database live in the server's state for as long as it does.
 */
#include "backend/Server.h"

#include "backend/Accounts.h"
#include "backend/Routes.h"
#include "backend/Schema.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace Backend {
namespace {

// Declared ahead because the table names this handler and the handler looks itself up in the same
// table.
Response HandleGameRequest(Call& call);

const Routes& AllRoutes()
{
    // The language runs this initialiser once even if several threads arrive together; after that
    // the table is const and needs no lock.
    static const Routes all = [] {
        Routes routes;
        routes.endpoints["POST /app/request"] = HandleGameRequest;
        AddAccountRoutes(routes);
        AddClanRoutes(routes);
        AddConfigurationRoutes(routes);
        AddLiveOpsRoutes(routes);
        AddMailRoutes(routes);
        AddPlayerRoutes(routes);
        AddProfanityRoutes(routes);
        AddRealtimeRoutes(routes);
        AddSinkRoutes(routes);
        AddWorldTimeRoutes(routes);
        return routes;
    }();
    return all;
}

Response HandleGameRequest(Call& call)
{
    const std::string key = ReadInput("The request", [&] {
        Base::Json envelope = Base::Json::ParseWithLongStrings(call.request.body);
        // The handlers find their input in call.payload, so this must come before the route is
        // run.
        call.payload = std::move(envelope.At("value").AsObject());
        return envelope.At("key").AsString();
    });
    const auto route = AllRoutes().requests.find(key);
    if (route == AllRoutes().requests.end())
        throw Malformed(fmt::format("There is no request {:.64}", key));
    // The house's ids follow from their public hash ids, so whoever names one is not its owner.
    for (const std::string_view member : {"UserId", "UserID", "AuthId"}) {
        // A member that is missing or not a string passes here and is left to the handler.
        const Base::Json* account = call.payload.Find(member);
        if (account && account->IsString() && IsHouseAccount(account->AsString()))
            throw Failure("the house's players play for nobody");
    }
    return route->second(call);
}

std::int64_t SystemClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint64_t SystemRandom()
{
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

ServerOptions WithDefaults(ServerOptions options)
{
    if (!options.clock)
        options.clock = SystemClock;
    if (!options.random)
        options.random = SystemRandom;
    // One slash at most is removed.
    if (options.publicUrl.ends_with('/'))
        options.publicUrl.pop_back();
    return options;
}

std::string PrepareDatabasePath(const std::string& dataFolder)
{
    if (dataFolder.empty())
        return {};
    std::filesystem::create_directories(dataFolder);
    return dataFolder + "/backend.sqlite";
}

} // namespace

// The order of the members matters: settings and database are built from options. Unreadable
// settings also throw before the data folder is created.
struct Server::State {
    ServerOptions options;
    Settings settings{options.assetsFolder, options.configFile};
    Database database{PrepareDatabasePath(options.dataFolder)};
};

Server::Server(ServerOptions options) : _state(new State{WithDefaults(std::move(options))})
{
    UpgradeSchema(_state->database);
}

// Defined here because the unique_ptr needs the complete State to delete it.
Server::~Server() = default;

Response Server::Handle(const Request& request)
{
    if (request.body.size() > MaxBodySize)
        return ErrorResponse(413, "The body is too large");
    const std::string_view path = request.Path();
    // Everything below the realtime path shares one row per method: a GET of /realtime/a/b is
    // looked up as "GET /realtime/".
    const bool inRealtime = path.starts_with(RealtimePath + "/");
    const auto route = AllRoutes().endpoints.find(
        fmt::format("{} {}", request.method, inRealtime ? RealtimePath + "/" : std::string(path)));
    if (route == AllRoutes().endpoints.end())
        return ErrorResponse(404, "There is no such endpoint");

    try {
        Call call(request, _state->options, _state->settings, _state->database);
        Response response = route->second(call);
        // Reached by any handler that returns, even with an error response, so a handler that
        // wants its changes dropped has to throw.
        call.Commit();
        return response;
    } catch (const Refusal& refusal) {
        return refusal.response;
    } catch (const std::exception& error) {
        // Names the row of the table, so a failed game request shows as "POST /app/request"
        // without its key.
        fmt::print(stderr, "The backend failed at {}: {}\n", route->first, error.what());
        return ErrorResponse(500, "The backend failed; its console says why");
    }
}

} // namespace Backend
