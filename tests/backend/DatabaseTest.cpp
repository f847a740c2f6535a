#include "backend/BackendTest.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace Backend {
namespace {

using DatabaseTest = BackendTest;

// Transactions that follow each other closely share a commit: one that is given up takes back its own changes and
// none of the others', and each that committed is there when the file is opened again. The log is copied into the
// database as it goes, and stays short of what was written, 90 MB.
TEST_F(DatabaseTest, AGivenUpTransactionTakesBackOnlyItsOwnChanges)
{
    const std::string path = folder / "turns.sqlite";
    std::set<std::int64_t> committed;
    {
        Database database(path);
        database.RunScript("CREATE TABLE entries (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
        std::mutex counting;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread)
            threads.emplace_back([&, thread] {
                const std::string text(100'000, char('a' + thread));
                for (int turn = 0; turn < 150; ++turn) {
                    const std::int64_t id = thread * 1000 + turn;
                    Transaction transaction(database);
                    database.Run("INSERT INTO entries (id, text) VALUES (?, ?)", {id, text});
                    if (turn % 3 == 0)
                        continue;
                    transaction.Commit();
                    const std::lock_guard lock(counting);
                    committed.insert(id);
                }
            });
        threads.clear();
        EXPECT_LT(std::filesystem::file_size(path + "-wal"), 70'000'000u);
    }
    Database reopened(path);
    std::set<std::int64_t> found;
    for (Rows rows = reopened.Query("SELECT id FROM entries"); rows.Next();)
        found.insert(rows.Integer(0));
    EXPECT_EQ(found, committed);
    EXPECT_EQ(committed.size(), 8u * 100);
}

} // namespace
} // namespace Backend
