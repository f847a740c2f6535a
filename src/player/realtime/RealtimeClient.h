#pragma once

#include "player/realtime/RealtimeDatabase.h"

namespace KGInfrastructure {

// What every reference of one database shares: where it answers.
class RealtimeClient {
public:
    // Such as "http://127.0.0.1:8642/realtime". Empty until the configuration has come, and every request fails.
    std::string baseUrl;

    static DatabaseReference Reference(std::shared_ptr<RealtimeClient> client, std::vector<std::string> path)
    {
        return {std::move(client), std::move(path)};
    }

    // The node's address: each key percent-encoded, then ".json".
    std::string Url(const std::vector<std::string>& path) const;
};

// One server-sent event.
struct ServerEvent {
    std::string name = "message";
    std::string data;
};

// Reads a whole event stream. `lastId` and `retryMilliseconds` take what the stream says of them.
std::vector<ServerEvent> ParseEventStream(std::string_view stream, std::string& lastId, int& retryMilliseconds);

} // namespace KGInfrastructure
