/*
 * Gives a handler typed access to its request and to the database. The transaction begins with the
 * first Db or Random and lasts until Commit, so a request that needs neither never opens one.
 */
#include "backend/Call.h"

#include "backend/Server.h"

namespace Backend {

Refusal Failure(std::string_view reason)
{
    return {TextResponse("Failed: " + std::string(reason))};
}

Refusal Malformed(std::string_view reason)
{
    return {ErrorResponse(400, std::string(reason))};
}

Call::Call(const Request& request, const ServerOptions& options, Settings& settings, Database& database)
    : request(request), settings(settings), now(options.clock()), _options(options), _database(database)
{
}

const std::string& Call::Text(std::string_view name) const
{
    // ReadInput returns by value, so the lambda passes a pointer and no string is copied. The
    // result refers into the payload and is valid only while that is unchanged.
    return *ReadInput(name, [&] { return &payload.At(name).AsString(); });
}

int Call::Integer(std::string_view name) const
{
    return ReadInput(name, [&] { return payload.At(name).AsInt(); });
}

bool Call::Flag(std::string_view name) const
{
    return ReadInput(name, [&] { return payload.At(name).AsBool(); });
}

int Call::World() const
{
    return Integer("Server");
}

Database& Call::Db()
{
    if (!_transaction)
        _transaction.emplace(_database);
    return _database;
}

void Call::Commit()
{
    if (_transaction)
        _transaction->Commit();
    // Without a transaction, the next Db begins a new one.
    _transaction.reset();
}

std::uint64_t Call::Random()
{
    Db();
    return _options.random();
}

std::string Call::PublicUrl() const
{
    return _options.publicUrl.empty() ? request.Origin() : _options.publicUrl;
}

} // namespace Backend
