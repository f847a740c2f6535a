#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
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
// Transactions that follow each other closely share one of SQLite's: while another thread waits for the turn, a
// transaction that is done passes the turn on still open, and the last of them commits for all. That commit hands the
// changes to the system and the turn passes on; then one flush of the log to the disk makes them durable together
// with those of every commit that came before it. So neither the commit nor the disk's slow flush is paid for each
// transaction, the flush never holds the turn, and still no transaction's Commit returns before its changes are on
// the disk.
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

    // The transactions that share one of SQLite's.
    struct Batch {
        std::uint64_t commit = 0; // Its number among the commits that wrote, once it ended.
        int members = 0;
        bool wrote = false;
        bool ended = false;
        std::string failure; // Why it was not committed.
    };

    // With the turn held: gives the open batch to a thread that waits for the turn, or else ends it.
    void PassTurn(std::unique_lock<std::mutex>& turn);
    // Returns once the batch has ended and is on the disk, and throws if it was not committed.
    void AwaitDurable(const Batch& batch);
    // Returns once the commit of that number, and every one before it, is on the disk.
    void Flush(std::uint64_t commit);

    // Called by SQLite after each commit, with the turn held.
    static int LogGrew(void* database, sqlite3* connection, const char* name, int pages);
    // Copies the log into the database on a connection of its own, while the turn goes on.
    void Checkpoint(const std::stop_token& stop);

    // Binds the parameters; texts that outlive the rows are not copied.
    Rows Bound(Sql sql, Parameters parameters, bool outlive);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    // Prepared statements that are not in use, by their text, which is a literal and so has one address.
    std::mutex _preparing;
    std::map<const char*, sqlite3_stmt*> _prepared;
    std::string _logPath; // The write-ahead log; empty for a database in memory.
    std::mutex _turn;
    std::atomic<int> _waiting = 0; // For the turn.
    std::shared_ptr<Batch> _open; // With its SQLite transaction begun; taken with the turn.
    std::mutex _ending;
    std::condition_variable _ended;
    std::atomic<std::uint64_t> _commits = 0; // Handed to the system.
    std::mutex _flushing;
    int _log = -1;
    std::uint64_t _flushed = 0; // On the disk.
    std::atomic<bool> _flushBusy = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _checkpointer;
    std::mutex _checkpointing;
    std::condition_variable_any _logLong;
    bool _checkpointDue = false; // The thread is asked to copy the log, or copies it.
    bool _logCopied = false; // By the thread, up to where the log was when it began.
    std::jthread _checkpoints; // Last, so that it stops before the rest goes.
};

// Has the database to itself while it lives, and undoes every change of its own unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    // Gives up the turn, and returns once the changes are on disk.
    void Commit();

private:
    Database& _database;
    std::unique_lock<std::mutex> _turn;
    std::shared_ptr<Database::Batch> _batch;
    std::int64_t _changesBefore = 0;
};

// The bytes that SQLite holds for every database of the process: a database without a file lives there whole.
std::int64_t SqliteMemoryInUse();

} // namespace Backend
