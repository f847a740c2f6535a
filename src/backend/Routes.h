#pragma once

#include "backend/Call.h"

#include <map>
#include <vector>

namespace Backend {

using Handler = Response (*)(Call&);

// Which handler answers what. Each topic fills in its own rows.
struct Routes {
    std::map<std::string, Handler> endpoints; // By method and path: "GET /time".
    std::map<std::string, Handler> requests; // By the "key" of a post to /app/request.
};

// The paths that the configuration hands to clients.
inline const std::string WorldTimePath = "/time";
inline const std::string ErrorLogPath = "/logs";
inline const std::string RealtimePath = "/realtime"; // Its endpoints answer every path below it.

void AddAccountRoutes(Routes& routes);
void AddClanRoutes(Routes& routes);
void AddConfigurationRoutes(Routes& routes);
void AddLiveOpsRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddPlayerRoutes(Routes& routes);
void AddProfanityRoutes(Routes& routes);
void AddRealtimeRoutes(Routes& routes);

// Deletes a node of the realtime database and all below it, for the backend's own rules. Invalid keys delete nothing.
void RemoveRealtimeNode(Database& database, const std::vector<std::string>& keys);
void AddSinkRoutes(Routes& routes);
void AddWorldTimeRoutes(Routes& routes);

} // namespace Backend
