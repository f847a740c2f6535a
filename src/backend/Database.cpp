#include "backend/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Backend {
namespace {

// Two copies of the game may share a data folder, and then wait for each other this long.
constexpr int BusyTimeoutMs = 10'000;

void Check(sqlite3* connection, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(fmt::format("Database error: {}", sqlite3_errmsg(connection)));
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // An empty view may have no address, which SQLite would store as NULL.
    const char* bytes = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

Rows::Rows(sqlite3* connection, Sql sql) : _statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql.text, -1, &statement, nullptr));
    _statement.reset(statement);
}

bool Rows::Next()
{
    const int result = sqlite3_step(_statement.get());
    Check(sqlite3_db_handle(_statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const
{
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close_v2)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK)
        throw DatabaseError(fmt::format("Can't open {}: {}", path, sqlite3_errstr(result)));
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    RunScript("PRAGMA page_size = 16384"); // Records are large, and fewer pages mean fewer writes to a save.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Rows Database::Query(Sql sql, Parameters parameters)
{
    Rows rows(_connection.get(), sql);
    int index = 0;
    for (const auto& parameter : parameters) {
        const auto bind = [&](auto value) { return Bind(rows._statement.get(), ++index, value); };
        Check(_connection.get(), std::visit(bind, parameter));
    }
    return rows;
}

void Database::Run(Sql sql, Parameters parameters)
{
    Query(sql, parameters).Next();
}

void Database::RunScript(Sql sql)
{
    Check(_connection.get(), sqlite3_exec(_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : _database(database), _turn(database._turn)
{
    _database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    _database.Run("COMMIT");
}

std::int64_t SqliteMemoryInUse()
{
    return sqlite3_memory_used();
}

} // namespace Backend
