/*
 * Answers GET requests on WorldTimePath with the time held in the call itself, as ISO text in UTC;
 * AddWorldTimeRoutes registers the handler.
 */
#include "backend/Routes.h"
#include "base/DateTime.h"

namespace Backend {
namespace {

Response GetWorldTime(Call& call)
{
    const Base::JsonObject time{{"currentTime", Base::DateTime::FromUnixMilliseconds(call.now).ToIso()},
        {"timeZone", "UTC"}};
    return JsonResponse(time.ToString());
}

} // namespace

void AddWorldTimeRoutes(Routes& routes)
{
    routes.endpoints["GET " + WorldTimePath] = GetWorldTime;
}

} // namespace Backend
