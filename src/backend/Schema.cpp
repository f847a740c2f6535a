/*
 * Brings a database to the current layout by running the SQL steps it has not had yet. SQLite's
 * user_version holds the number of steps taken, so it doubles as the index of the next one in the
 * array. The upgrade reads that number, runs the remaining steps in order and commits them
 * together. Later steps build on earlier ones, as the last does when it adds a column to accounts,
 * so their order is fixed.
 */
#include "backend/Schema.h"

#include "backend/Database.h"

#include <stdexcept>

namespace Backend {
namespace {

// Step n ends by setting user_version to n. Add a step for every change; never edit one that has been released.
// Whatever belongs to an account refers to it with ON DELETE CASCADE, which is all that deleting it relies on.
constexpr Sql Steps[] = {
    R"(
    CREATE TABLE configuration (version INTEGER NOT NULL, fingerprint TEXT NOT NULL);
    INSERT INTO configuration VALUES (0, '');

    CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        hash_id TEXT NOT NULL UNIQUE,
        auth_id TEXT NOT NULL UNIQUE,
        device TEXT NOT NULL,
        user_data TEXT NOT NULL);

    CREATE TABLE players (
        id INTEGER PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        world INTEGER NOT NULL,
        name TEXT NOT NULL,
        summary TEXT NOT NULL,
        record TEXT NOT NULL,
        UNIQUE (account, world));
    CREATE INDEX players_by_name ON players (world, lower(trim(name)));

    CREATE TABLE scores (
        id INTEGER PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        domain TEXT NOT NULL,
        score INTEGER NOT NULL,
        UNIQUE (player, domain));

    CREATE TABLE reports (
        id INTEGER PRIMARY KEY,
        kind TEXT NOT NULL,
        received INTEGER NOT NULL,
        account TEXT REFERENCES accounts ON DELETE CASCADE,
        device TEXT NOT NULL,
        entry TEXT NOT NULL);
    CREATE INDEX reports_by_kind ON reports (kind);

    PRAGMA user_version = 1;
    )",
    R"(
    CREATE TABLE realtime_nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL, created INTEGER NOT NULL);
    CREATE TABLE realtime_changes (revision INTEGER PRIMARY KEY, path TEXT NOT NULL);

    PRAGMA user_version = 2;
    )",
    R"(
    CREATE TABLE clans (world INTEGER PRIMARY KEY, teams TEXT NOT NULL);

    CREATE TABLE mails (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        body TEXT NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0,
        deleted INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX mails_by_player ON mails (player);

    PRAGMA user_version = 3;
    )",
    R"(
    CREATE TABLE seeded_worlds (world INTEGER PRIMARY KEY);
    CREATE TABLE settled_rankings (
        world INTEGER NOT NULL,
        ranking TEXT NOT NULL,
        period INTEGER NOT NULL,
        PRIMARY KEY (world, ranking));

    PRAGMA user_version = 4;
    )",
    R"(
    CREATE INDEX scores_by_domain ON scores (domain);

    ALTER TABLE accounts ADD COLUMN signed_in INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX accounts_by_device ON accounts (device, signed_in);
    CREATE TABLE rank_ups (
        world INTEGER NOT NULL,
        clan TEXT NOT NULL,
        player TEXT NOT NULL,
        time INTEGER NOT NULL,
        PRIMARY KEY (world, clan, player));

    PRAGMA user_version = 5;
    )",
};

// SQLite reports 0 for a database whose user_version was never set, so a new one gets every step.
std::size_t StepsTaken(Database& database)
{
    Rows rows = database.Query("PRAGMA user_version");
    rows.Next();
    return std::size_t(rows.Integer(0));
}

} // namespace

void UpgradeSchema(Database& database)
{
    // Opened before the version is read, so that the number and the steps chosen by it belong to
    // one transaction.
    Transaction transaction(database);
    const std::size_t taken = StepsTaken(database);
    if (taken > std::size(Steps))
        throw std::runtime_error("The database was written by a later version of the game.");
    // A database at version 3 runs Steps[3], which sets 4, and Steps[4], which sets 5. At version
    // 5 the loop has nothing to do.
    for (std::size_t step = taken; step < std::size(Steps); ++step)
        database.RunScript(Steps[step]);
    // SQLite keeps user_version under the transaction like any table, so the number and the layout
    // it describes are committed together.
    transaction.Commit();
}

} // namespace Backend
