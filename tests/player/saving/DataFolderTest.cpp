/*
 * Plays two games in turn on one temporary data folder, damages a file in between, and checks that
 * the second game recovers the save and tells the player. PlayAndDieOffline gives both tests the
 * same start: 7 gems that the backend has not seen. The first game must be gone before a file is
 * touched, as it writes to the same folder.
 */
#include "platform/common/FileSystem.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "playtest/Script.h"
#include "support/GameTest.h"

#include <filesystem>

namespace {

// Games that come one after another on one data folder, as on the desktop, so that a test can damage the files in
// between.
class DataFolderTest : public testing::Test {
protected:
    // Preferences are persisted to the folder, so what the first game saved offline is on disk for
    // the second to find.
    Playtest::PlayOptions Options() const
    {
        Playtest::PlayOptions options;
        options.platform.dataFolder = folder.Path();
        options.platform.persistPreferences = true;
        return options;
    }

    void Play(Playtest::PlayedGame& game, std::string_view commands)
    {
        Playtest::Script(game).Run(commands, "test", Platform::DefaultAssetsFolder() + "/../play");
    }

    static std::int64_t Gems()
    {
        return ServiceLocator::Get<KGPlayerService>().Player->GetNamespace<CoreCurrencyNamespace>().Gems();
    }

    // A first game that plays, then earns 7 gems offline and is killed: only the device's copy holds them.
    void PlayAndDieOffline()
    {
        Playtest::PlayedGame game(Options());
        game.Start();
        Play(game, "include common/home.inc\nwait 1\noffline");
        ServiceLocator::Get<KGPlayerService>().Player->GetNamespace<CoreCurrencyNamespace>().SetGems(7);
        // SetGems alone changes the record in memory; this signal is what asks for a save.
        SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("test");
        game.Pass(1);
        game.Kill();
        EXPECT_THAT(game.TakeFailures(), testing::IsEmpty());
    }

    std::string Path(std::string_view name) const { return folder.Path() + "/" + std::string(name); }

    Platform::TemporaryFolder folder;
};

TEST_F(DataFolderTest, DamagedPreferencesGiveBackTheSaveTheyHeldAndThePlayerIsTold)
{
    PlayAndDieOffline();
    const std::string whole = *Platform::ReadFile(Path("preferences"));
    // The last 10 bytes go, as after a write that broke off: the start of the save is still there,
    // its end is not.
    Platform::ReplaceFile(Path("preferences"), whole.substr(0, whole.size() - 10));

    Playtest::PlayedGame game(Options());
    game.Start();
    Play(game,
        "until NoticePopUp 10\nexpect NoticePopUp/\"Settings set aside\"\n"
        "expect \"with your last save\"\ntap okButton\ngone NoticePopUp\ninclude common/home.inc\nwait 1");
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Platform::ReadFile(Path("preferences.damaged")), whole.substr(0, whole.size() - 10));
    game.Kill();
    EXPECT_THAT(game.TakeFailures(), testing::IsEmpty());
}

TEST_F(DataFolderTest, AnEmptyDatabaseIsToldOfAndTheSaveThatItRefusesIsKept)
{
    PlayAndDieOffline();
    // SQLite keeps recent commits in the -wal file beside the database, so emptying the database
    // alone could leave some of its data behind.
    for (const char* name : {"backend.sqlite-wal", "backend.sqlite-shm"})
        std::filesystem::remove(Path(name));
    Platform::ReplaceFile(Path("backend.sqlite"), "");

    Playtest::PlayedGame game(Options());
    game.Start();
    Play(game, R"(until NoticePopUp 10
        expect NoticePopUp/"Saves not found"
        expect "backend.sqlite"
        tap okButton
        until NoticePopUp/"Save kept" 20
        expect "there is no such account"
        tap okButton
        gone NoticePopUp
        include common/home.inc)");
    EXPECT_TRUE(Platform::FileExists(Path("backend.sqlite.empty")));
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("refused-save-"))
            kept.push_back(entry.path().string());
    // The new backend has no account to take the offline save, so the game must put it in a file
    // of its own, once, with the 7 gems inside.
    ASSERT_EQ(kept.size(), 1U);
    const Json record = Json::Parse(*Platform::ReadFile(kept.front()));
    EXPECT_EQ(record.At("CoreCurrencyNamespace").At("Gems").AsInt(), 7);
    game.Kill();
    EXPECT_THAT(game.TakeFailures(), testing::IsEmpty());
}

} // namespace
