#include "backend/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Backend {
namespace {

// Two copies of the game may share a data folder, and then wait for each other this long.
constexpr int BusyTimeoutMs = 10'000;

// Pages in the log that make a checkpoint due, as SQLite's own default. One that can't keep up is taken in the turn
// when the log has grown four times as long, so that the log stays bounded.
constexpr int CheckpointPages = 1000;
constexpr int MostLogPages = 4 * CheckpointPages;

void Check(sqlite3* connection, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(fmt::format("Database error: {}", sqlite3_errmsg(connection)));
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number, bool)
{
    return sqlite3_bind_int64(statement, index, number);
}

// A text that outlives the statement's run needs no copy.
int Bind(sqlite3_stmt* statement, int index, std::string_view text, bool outlives)
{
    // An empty view may have no address, which SQLite would store as NULL.
    const char* bytes = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, bytes, text.size(), outlives ? SQLITE_STATIC : SQLITE_TRANSIENT,
        SQLITE_UTF8);
}

} // namespace

Rows::Rows(Database& database, Sql sql) : _statement(nullptr, {&database, sql.text})
{
    {
        const std::lock_guard lock(database._preparing);
        if (const auto idle = database._prepared.find(sql.text); idle != database._prepared.end()) {
            _statement.reset(idle->second);
            database._prepared.erase(idle);
            return;
        }
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3* connection = database._connection.get();
    Check(connection, sqlite3_prepare_v3(connection, sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    _statement.reset(statement);
}

// A statement of the same text that is still in use, such as a query inside the loop over its own rows, is not kept.
void Rows::GiveBack::operator()(sqlite3_stmt* statement) const
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const std::lock_guard lock(database->_preparing);
    if (!database->_prepared.emplace(text, statement).second)
        sqlite3_finalize(statement);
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

Database::Database(const std::string& path)
    : _connection(nullptr, sqlite3_close_v2),
      _logPath(path.empty() ? std::string() : path + "-wal"),
      _checkpointer(nullptr, sqlite3_close_v2)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK)
        throw DatabaseError(fmt::format("Can't open {}: {}", path, sqlite3_errstr(result)));
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    RunScript("PRAGMA page_size = 16384"); // Records are large, and fewer pages mean fewer writes to a save.
    // SQLite writes each commit to the log, and Flush puts it on the disk before the commit returns. Where the log
    // can't be had, SQLite puts each commit on the disk itself.
    const bool hasLog = [&] {
        Rows mode = Query("PRAGMA journal_mode = WAL");
        return mode.Next() && mode.Text(0) == "wal" && !path.empty();
    }();
    if (hasLog) {
        RunScript("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        // Copying the log into the database takes milliseconds, and would hold the turn; a thread of its own does
        // it on a connection of its own while the next transactions go on. SQLite's copying ends with this hook.
        sqlite3* checkpointer = nullptr;
        const int opened = sqlite3_open(path.c_str(), &checkpointer);
        _checkpointer.reset(checkpointer);
        if (opened != SQLITE_OK)
            throw DatabaseError(fmt::format("Can't open {}: {}", path, sqlite3_errstr(opened)));
        sqlite3_busy_timeout(checkpointer, BusyTimeoutMs);
        Check(checkpointer, sqlite3_exec(checkpointer, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr));
        sqlite3_wal_hook(connection, LogGrew, this);
        _checkpoints = std::jthread([this](const std::stop_token& stop) { Checkpoint(stop); });
    } else {
        _logPath.clear();
        RunScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    }
    // Statements that sort or build an index would otherwise open a temporary file each time.
    RunScript("PRAGMA temp_store = MEMORY");
}

Database::~Database()
{
    if (_checkpoints.joinable()) {
        _checkpoints.request_stop();
        _checkpoints.join();
    }
    for (const auto& [text, statement] : _prepared)
        sqlite3_finalize(statement);
    if (_log >= 0)
        close(_log);
}

int Database::LogGrew(void* database, sqlite3* connection, const char*, int pages)
{
    auto& self = *static_cast<Database*>(database);
    if (pages < CheckpointPages)
        return SQLITE_OK;
    // What the thread did not copy, because it came while the thread copied, is little, and is copied here, so that
    // the log starts again from its beginning.
    bool copied = false;
    {
        const std::lock_guard lock(self._checkpointing);
        copied = std::exchange(self._logCopied, false);
        if (!copied && !self._checkpointDue) {
            self._checkpointDue = true;
            self._logLong.notify_one();
        }
    }
    if (copied || pages >= MostLogPages)
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

void Database::Checkpoint(const std::stop_token& stop)
{
    for (;;) {
        {
            std::unique_lock lock(_checkpointing);
            if (!_logLong.wait(lock, stop, [this] { return _checkpointDue; }))
                return;
        }
        // A checkpoint that meets a busy database leaves the rest to the next.
        sqlite3_wal_checkpoint_v2(_checkpointer.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        const std::lock_guard lock(_checkpointing);
        _checkpointDue = false;
        _logCopied = true;
    }
}

void Database::Flush(std::uint64_t commit)
{
    if (_logPath.empty())
        return;
    const std::lock_guard lock(_flushing);
    if (_flushed >= commit)
        return; // A flush that began after this commit took it along.
    const std::uint64_t covered = _commits;
    // The log is reused from its start after each checkpoint, and made anew only when every connection to the
    // database, also another program's, was closed.
    struct stat opened{};
    struct stat named{};
    if (_log >= 0 &&
        (fstat(_log, &opened) != 0 || stat(_logPath.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev)) {
        close(_log);
        _log = -1;
    }
    if (_log < 0)
        _log = open(_logPath.c_str(), O_RDONLY | O_CLOEXEC);
    _flushBusy = true;
    const bool flushed = _log >= 0 && fdatasync(_log) == 0;
    _flushBusy = false;
    if (!flushed)
        throw std::runtime_error(fmt::format("Can't write {}: {}", _logPath, std::strerror(errno)));
    _flushed = covered;
}

Rows Database::Query(Sql sql, Parameters parameters)
{
    return Bound(sql, parameters, false);
}

void Database::Run(Sql sql, Parameters parameters)
{
    Bound(sql, parameters, true).Next();
}

Rows Database::Bound(Sql sql, Parameters parameters, bool outlive)
{
    Rows rows(*this, sql);
    int index = 0;
    for (const auto& parameter : parameters) {
        const auto bind = [&](auto value) { return Bind(rows._statement.get(), ++index, value, outlive); };
        Check(_connection.get(), std::visit(bind, parameter));
    }
    return rows;
}

void Database::RunScript(Sql sql)
{
    Check(_connection.get(), sqlite3_exec(_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

void Database::PassTurn(std::unique_lock<std::mutex>& turn)
{
    // While the disk is busy with a flush, a commit would only wait for it: the thread that waits for the turn joins
    // the batch instead, and commits it unless another comes in time. A batch that failed or grew large enough ends,
    // so that no save waits long for those that follow it.
    constexpr int MostMembers = 32;
    sqlite3* connection = _connection.get();
    // An error such as a full disk may have rolled back SQLite's transaction, and with it the whole batch.
    if (_open->failure.empty() && sqlite3_get_autocommit(connection))
        _open->failure = "The transaction was rolled back";
    if (_open->failure.empty() && _open->members < MostMembers && _waiting > 0 && _flushBusy) {
        turn.unlock();
        return;
    }
    const std::shared_ptr<Batch> batch = std::move(_open);
    if (batch->failure.empty() && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        batch->failure = sqlite3_errmsg(connection);
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    batch->commit = batch->wrote && batch->failure.empty() ? ++_commits : _commits.load();
    turn.unlock();
    {
        const std::lock_guard lock(_ending);
        batch->ended = true;
    }
    _ended.notify_all();
}

void Database::AwaitDurable(const Batch& batch)
{
    {
        std::unique_lock lock(_ending);
        _ended.wait(lock, [&] { return batch.ended; });
    }
    if (!batch.failure.empty())
        throw DatabaseError(fmt::format("Database error: {}", batch.failure));
    Flush(batch.commit);
}

Transaction::Transaction(Database& database) : _database(database), _turn(database._turn, std::defer_lock)
{
    ++_database._waiting;
    _turn.lock();
    --_database._waiting;
    if (!_database._open) {
        _database.Run("BEGIN IMMEDIATE");
        _database._open = std::make_shared<Database::Batch>();
    }
    _batch = _database._open;
    ++_batch->members;
    try {
        _database.Run("SAVEPOINT member");
    } catch (const std::exception& error) {
        _batch->failure = error.what();
        _database.PassTurn(_turn);
        throw;
    }
    _changesBefore = sqlite3_total_changes64(_database._connection.get());
}

// Undoes this transaction's changes and leaves those of the others in its batch.
Transaction::~Transaction()
{
    if (!_turn.owns_lock())
        return;
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection) &&
        sqlite3_exec(connection, "ROLLBACK TO member; RELEASE member", nullptr, nullptr, nullptr) != SQLITE_OK)
        _batch->failure = sqlite3_errmsg(connection);
    _database.PassTurn(_turn);
}

void Transaction::Commit()
{
    // One that changed nothing may still have read what a commit not yet on disk wrote, and waits for it.
    if (sqlite3_total_changes64(_database._connection.get()) != _changesBefore)
        _batch->wrote = true;
    _database.Run("RELEASE member");
    _database.PassTurn(_turn);
    _database.AwaitDurable(*_batch);
}

std::int64_t SqliteMemoryInUse()
{
    return sqlite3_memory_used();
}

} // namespace Backend
