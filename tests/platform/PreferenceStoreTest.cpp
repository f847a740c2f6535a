/*
 * Saves preferences and reopens them, then damages the file byte by byte and limits its size,
 * checking what a freshly opened store reads each time. The fixture ties every store to one
 * temporary folder and one recording console, so what one store writes another reads back, and
 * warnings pile up across all of them. Tests reach the file itself through `path` when they need
 * to break it.
 */
#include "platform/common/PreferenceStore.h"

#include "platform/headless/Recorders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

namespace Platform {
namespace {

using namespace std::string_literals;

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStore Open() { return {console, folder.Path()}; }

    void SaveName(std::string name)
    {
        PreferenceStore store = Open();
        store.SetString("name", std::move(name));
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(store.Save());
    }

    TemporaryFolder folder;
    RecordingConsole console;
    // Built from `folder`, so it must stay declared after it.
    std::string path = folder.Path() + "/preferences";
};

TEST_F(PreferenceStoreTest, WhatWasSavedComesBackAndNothingElse)
{
    std::string large;
    // Each block is 14 bytes, so 28,572 of them make 400,008. The `s` suffix keeps the zero byte,
    // at which a plain literal would end.
    while (large.size() < 400'000)
        large += "crc 0\ns 1:a \0\xFF"s;
    PreferenceStore store = Open();
    store.SetString("odd\n3: key", large);
    store.SetString("", "");
    store.SetInt("level", -7);
    store.SetFloat("volume", 0.1f);
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Save());
    // It is already on disk by now, so the second save has to take it out again.
    store.Delete("deleted");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);

    const PreferenceStore again = Open();
    EXPECT_TRUE(again.GetString("odd\n3: key") == large);
    EXPECT_EQ(again.GetString(""), "");
    EXPECT_EQ(again.GetInt("level"), -7);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetInt("volume"), std::nullopt);
    EXPECT_FALSE(again.Has("deleted"));
    EXPECT_FALSE(again.Has("unsaved"));
    EXPECT_TRUE(console.lines.empty());
}

// Cut short at every length, and with every byte changed: the file is kept whole aside, and every value whose own
// line is untouched comes back, above all the long copy of a save.
TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndWhatItStillHoldsIsRecovered)
{
    const std::string save = "eyJrZXkiOiAiU2F2ZVBsYXllckRhdGEifQ" + std::string(200, 'A');
    {
        PreferenceStore store = Open();
        store.SetString("Q44OQS0P95K", save);
        store.SetInt("level", 12);
        store.SetString("name", "Yolk");
        ASSERT_TRUE(store.Save());
    }
    const std::string whole = *ReadFile(path);
    struct Line {
        std::string key;
        std::size_t start, end;
    };
    std::vector<Line> lines;
    for (const std::string key : {"Q44OQS0P95K", "level", "name"}) {
        // For `level` this finds " 5:level "; the line starts one character before that space.
        // `end` is one past the newline.
        const std::size_t start = whole.find(" " + std::to_string(key.size()) + ":" + key + " ") - 1;
        lines.push_back({key, start, whole.find('\n', start) + 1});
    }
    // The damage is the half-open range from `from` to `to`. A byte changed at 40 gives 40 and 41,
    // so a line that starts at 41 still counts as untouched.
    const auto expectUntouchedBack = [&](std::size_t from, std::size_t to, const std::string& damaged) {
        const PreferenceStore store = Open();
        for (const Line& line : lines) {
            if (to <= line.start || from >= line.end) {
                EXPECT_TRUE(store.Has(line.key))
                    << line.key << " in " << damaged.size() << " bytes, damaged at " << from;
            }
        }
        if (store.Has("Q44OQS0P95K") && (to <= lines[0].start || from >= lines[0].end))
            EXPECT_EQ(store.GetString("Q44OQS0P95K"), save);
        EXPECT_TRUE(store.DamagedCopy().has_value());
        EXPECT_EQ(ReadFile(*store.DamagedCopy()), damaged);
    };

    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // a store opens the file.
        std::ofstream(path) << whole.substr(0, at);
        expectUntouchedBack(at, whole.size(), whole.substr(0, at));

        std::string changed = whole;
        // Flipping the lowest bit gives a different byte whatever was there.
        changed[at] ^= 1;
        std::ofstream(path) << changed;
        expectUntouchedBack(at, at + 1, changed);
    }
    // Each position opens two damaged files and each gives one warning, so a file of 300 bytes
    // gives 600.
    EXPECT_EQ(console.LinesAt(Console::Level::Warning).size(), 2 * whole.size());
    EXPECT_FALSE(Open().DamagedCopy()) << "what was recovered is written back whole";
    SaveName("Shell");
    EXPECT_EQ(Open().GetString("name"), "Shell");
}

TEST_F(PreferenceStoreTest, AFullDiskLeavesTheOldFileAndTheSaveCanBeRepeated)
{
    SaveName("Yolk");
    PreferenceStore store = Open();
    store.SetString("name", std::string(10'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    // Ignored, the signal lets the write over the limit fail with an error; by default it would
    // end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store.Save();
    // The limit holds for the whole process, so it is lifted before anything else is written. Only
    // the soft limit was lowered, which is why it can be raised again.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(console.Contains("could not be saved"));
    EXPECT_EQ(Open().GetString("name"), "Yolk");
    // The store still holds the long name after the failure, so nothing is set again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Open().GetString("name")->size(), 10'000u);
}

} // namespace
} // namespace Platform
