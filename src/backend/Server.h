#pragma once

#include "backend/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Backend {

struct ServerOptions {
    std::string dataFolder; // Holds the database, and is created if need be. Empty keeps everything in memory.
    std::string assetsFolder; // Holds backend/ and settings/.
    std::string configFile; // Optional overrides of the settings. It may be edited while the server runs.
    std::string publicUrl; // Where clients reach a server behind a proxy. Empty trusts the address each one used.
    std::function<std::int64_t()> clock; // Unix milliseconds. Empty reads the system's clock.
    std::function<std::uint64_t()> random; // The source of account ids. Empty makes them unguessable.
    // The tutorials that a new account counts as shown already. Scripts that are about later play skip them so.
    std::vector<std::string> shownTutorialsOfNewAccounts;
    // Each world gets the house's players when it is first asked for. Tests of an empty world go without.
    bool seedsWorlds = true;
};

// Everything the game needs from outside: configuration, time, accounts, saves, rankings, logs and the word filter.
// It knows no transport. HttpHost puts it on a socket; tests call it directly. See docs/backend.md.
class Server {
public:
    // Throws when the database can't be opened or a data file is unreadable.
    explicit Server(ServerOptions options);
    ~Server();

    // Safe on any thread, and never throws. What a request changes is on disk before this returns; a request that
    // is refused or fails changes nothing.
    Response Handle(const Request& request);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Backend
