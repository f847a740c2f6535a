#pragma once

#include "backend/Database.h"
#include "backend/Messages.h"
#include "backend/Settings.h"
#include "base/Json.h"

#include <optional>

namespace Backend {

struct ServerOptions;

// Thrown to end a request early: the client gets the response, and the database is left as it was.
struct Refusal {
    Response response;
};

// A well-formed request that the rules forbid. Its status is 200, because the game retries any other for ever.
Refusal Failure(std::string_view reason);

// A request that no client should have sent.
Refusal Malformed(std::string_view reason);

// Runs a function that reads the client's JSON. A JsonError from it means that `what` is malformed; from anywhere
// else it is a fault of the server's.
auto ReadInput(std::string_view what, auto read) -> decltype(read())
{
    try {
        return read();
    } catch (const Base::JsonError& error) {
        throw Malformed(std::string(what) + ": " + error.what());
    }
}

// One request on its way through a handler, with all that a handler may use.
class Call {
public:
    Call(const Request& request, const ServerOptions& options, Settings& settings, Database& database);

    const Request& request;
    Settings& settings;
    const std::int64_t now; // Unix milliseconds.
    Base::Json payload; // The "value" of a game request.

    // Members of the payload. One that is missing or of another type makes the request malformed.
    const std::string& Text(std::string_view name) const;
    int Integer(std::string_view name) const;
    bool Flag(std::string_view name) const;
    int World() const;

    // The first use begins the request's transaction and keeps every other request waiting, so do slow work before.
    Database& Db();
    void Commit();

    // From the server's own source. Begins the transaction, which is what keeps two threads from drawing at once.
    std::uint64_t Random();

    // The server's address, as this client can reach it.
    std::string PublicUrl() const;

    const ServerOptions& Options() const { return _options; }

private:
    const ServerOptions& _options;
    Database& _database;
    std::optional<Transaction> _transaction;
};

} // namespace Backend
