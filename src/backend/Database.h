#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <map>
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

class Database;

// The rows of a query, one at a time: `for (Rows rows = db.Query(...); rows.Next();)`. Columns count from 0.
class Rows {
public:
    bool Next();

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    Rows(Database& database, Sql sql);

    // Gives the statement back to the database for the next query of the same text.
    struct GiveBack {
        Database* database;
        const char* text;
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, GiveBack> _statement;
};

// One SQLite connection. Every failure throws. Threads take turns by holding a Transaction.
//
// A commit hands its changes to the system, and the turn passes on; then one flush of the log to the disk makes them
// durable together with those of every commit that came before it. So the disk's slow flush neither holds the turn
// nor is paid for each commit, and still no commit returns before its changes are on the disk.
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

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

private:
    friend class Rows;
    friend class Transaction;

    // Returns once the commit of that number, and every one before it, is on the disk.
    void Flush(std::uint64_t commit);

    // Binds the parameters; texts that outlive the rows are not copied.
    Rows Bound(Sql sql, Parameters parameters, bool outlive);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    // Prepared statements that are not in use, by their text, which is a literal and so has one address.
    std::mutex _preparing;
    std::map<const char*, sqlite3_stmt*> _prepared;
    std::string _logPath; // The write-ahead log; empty for a database in memory.
    std::mutex _turn;
    std::atomic<std::uint64_t> _commits = 0; // Handed to the system.
    std::mutex _flushing;
    int _log = -1;
    std::uint64_t _flushed = 0; // On the disk.
};

// Has the database to itself while it lives, and undoes every change unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    // Gives up the turn, and returns once the changes are on disk.
    void Commit();

private:
    Database& _database;
    std::unique_lock<std::mutex> _turn;
    std::int64_t _changesBefore = 0;
};

// The bytes that SQLite holds for every database of the process: a database without a file lives there whole.
std::int64_t SqliteMemoryInUse();

} // namespace Backend
