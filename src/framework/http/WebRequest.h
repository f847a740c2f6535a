#pragma once

#include "framework/Prelude.h"
#include "platform/Http.h"

namespace KGInfrastructure {

// One plain HTTP exchange, for the services that are not the backend's request endpoint. The connection is dropped
// when nobody holds the task any more. A game that is quitting waits a moment for a POST to be answered.
Task<Platform::HttpResponse> SendWebRequest(Platform::HttpRequest request);

// A POST of JSON text.
Platform::HttpRequest JsonPost(std::string url, std::string json);

} // namespace KGInfrastructure
