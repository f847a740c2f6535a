#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

// The database file can't be opened, or what it holds can't be read.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A statement written in the source. Only a literal converts to it, so outside input can reach the database as a
// parameter and in no other way.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// The rows of a query, one at a time: `for (Rows rows = db.Query(...); rows.Next();)`. Columns count from 0.
class Rows {
public:
    bool Next();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    Rows(sqlite3* connection, Sql sql);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

// One SQLite connection. Every failure throws. Threads take turns by holding a Transaction.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    // Opens or creates the file; an empty path gives a database in memory.
    explicit Database(const std::string& path);

    Rows Query(Sql sql, Parameters parameters = {});

    // Runs a statement that has no rows to give.
    void Run(Sql sql, Parameters parameters = {});

    // Runs several statements, such as a schema.
    void RunScript(Sql sql);

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _turn;
};

// Has the database to itself while it lives, and undoes every change unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    // Returns once the changes are on disk.
    void Commit();

private:
    Database& _database;
    std::lock_guard<std::mutex> _turn;
};

// The bytes that SQLite holds for every database of the process: a database without a file lives there whole.
std::int64_t SqliteMemoryInUse();

} // namespace Backend
