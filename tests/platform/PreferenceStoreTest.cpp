#include "platform/common/PreferenceStore.h"

#include "platform/headless/Recorders.h"

#include <gtest/gtest.h>

#include <csignal>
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
        ASSERT_TRUE(store.Save());
    }

    TemporaryFolder folder;
    RecordingConsole console;
    std::string path = folder.Path() + "/preferences";
};

TEST_F(PreferenceStoreTest, WhatWasSavedComesBackAndNothingElse)
{
    std::string large;
    while (large.size() < 400'000)
        large += "crc 0\ns 1:a \0\xFF"s;
    PreferenceStore store = Open();
    store.SetString("odd\n3: key", large);
    store.SetString("", "");
    store.SetInt("level", -7);
    store.SetFloat("volume", 0.1f);
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Save());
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

TEST_F(PreferenceStoreTest, AFileCutOrChangedAnywhereIsSetAside)
{
    SaveName("Yolk");
    const std::string whole = *ReadFile(path);
    std::vector<std::string> damaged;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        damaged.push_back(whole.substr(0, at));
        damaged.emplace_back(whole)[at] ^= 1;
    }

    for (const std::string& content : damaged) {
        std::ofstream(path) << content;
        EXPECT_FALSE(Open().Has("name")) << content;
    }

    EXPECT_EQ(console.LinesAt(Console::Level::Warning).size(), damaged.size());
    EXPECT_EQ(ReadFile(path + ".damaged-2"), damaged[1]);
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
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = store.Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(console.Contains("could not be saved"));
    EXPECT_EQ(Open().GetString("name"), "Yolk");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Open().GetString("name")->size(), 10'000u);
}

} // namespace
} // namespace Platform
