/*
 * Plays whole trips between four worlds against the test's backend: entering, leaving, restarting
 * and coming back, with slow, failing or unreadable answers on the way. LeaveWorld and EnterWorld
 * drive the game's own screens, and the BackendLine shows the requests sent and replaces chosen
 * answers until Restore. Between worlds the player service holds no player, and much of what is
 * checked here is that nothing late, such as a load, a reward or a summary, lands in that gap or
 * in the wrong world.
 */
#include "player/worlds/WorldsService.h"

#include "duels/DuelsService.h"
#include "items/ItemState.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "player/accounts/UserService.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/worlds/PlayerMetadata.h"
#include "progression/levels/LevelNamespace.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"
#include "ui/buttons/ButtonsService.h"
#include "ui/popups/PopUpService.h"
#include "ui/screens/ScreenService.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// The backend's overrides, which it sends to the game too.
Playtest::PlayOptions FourWorlds()
{
    // Written once per process, at the first call. The process id in the name keeps test processes
    // that run side by side from sharing a file, and the temporary stream is closed before the
    // path is returned.
    static const std::string file = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("egg-four-worlds-{}.json", getpid());
        std::ofstream(path) << R"({"WorldsConfiguration": {"AmountOfWorlds": 4}})";
        return path.string();
    }();
    return {.configFile = file};
}

class WorldsServiceTest : public GameTest {
protected:
    WorldsServiceTest() : GameTest(FourWorlds())
    {
        // The game's own settings file has to agree with the backend on four worlds; the tests
        // count on 4 being the newest, where a new player starts.
        game.platform.files.Override("settings/WorldsConfiguration.json", R"({"AmountOfWorlds": 4})");
    }

    // Runs the button's action directly rather than tapping it, so it can also be used while
    // another screen is coming in. It returns once the worlds screen is up.
    void LeaveWorld()
    {
        Get<ButtonsService>().GetButtonAction(ButtonID::OpenServersSelection)();
        Play("include common/worlds.inc\n wait 0.5");
    }

    // Has to start on the worlds screen, as LeaveWorld leaves it. The number picks the tile.
    void EnterWorld(int number)
    {
        Play(fmt::format("tap openWorldSelection\n tap WorldTile#{}\n tap confirmSelectionButton", number));
        Play("include common/enter.inc");
    }

    // Looked up at each call, because changing worlds changes the current player: a reference kept
    // from before would not be the new world's record.
    static CoreCurrencyNamespace& Currency() { return CurrentPartition<CoreCurrencyNamespace>(); }
    static ProfileNamespace& Profile() { return CurrentPartition<ProfileNamespace>(); }

    BackendLine line{game};
};

TEST_F(WorldsServiceTest, ANewPlayerReachesHomeRestartsAndFindsTheSameRecord)
{
    EnterHome();
    EXPECT_EQ(Profile().Server(), 4);
    Currency().SetGems(4321);
    game.Quit();
    const Json saved = line.Sent("SavePlayerData").back().At("PlayerData");

    std::string found;
    Owner listener;
    game.Start();
    // Takes the record as it is at login, before play at home can change it.
    SignalBus::Get<PlayerLoggedInSignal>().Subscribe(&listener, [&found] { found = CurrentPlayer().ToString(); });
    Play("include common/home.inc");

    // PlayerData is a string that holds JSON, so it is parsed a second time after the request
    // itself.
    EXPECT_EQ(Json::Parse(found).At("ProfileNamespace"), Json::Parse(saved.AsString()).At("ProfileNamespace"));
    EXPECT_EQ(Json::Parse(found).At("CollectionNamespace"), Json::Parse(saved.AsString()).At("CollectionNamespace"));
    EXPECT_EQ(Currency().Gems(), 4321);
    // One creation over both sessions shows that the restart loaded the player instead of making
    // another.
    EXPECT_EQ(line.Sent("CreatePlayer").size(), 1u);
    EXPECT_EQ(Get<UserService>().User().totalSessions, 2);
}

TEST_F(WorldsServiceTest, TwoWorldsStayApart)
{
    EnterHome();
    const std::int64_t startingGems = Currency().Gems();
    Currency().SetGems(4000);
    LeaveWorld();
    EnterWorld(2);
    // World 2 begins with a new player's gems, not with the 4000 that were set in world 4.
    EXPECT_EQ(Currency().Gems(), startingGems);
    Currency().SetGems(2000);
    game.Quit();

    EnterHome();
    // A restart goes to the world played last, here 2, although the player began in 4.
    EXPECT_EQ(Get<WorldsService>().Server, 2);
    EXPECT_EQ(Currency().Gems(), 2000);
    LeaveWorld();
    EnterWorld(4);
    EXPECT_EQ(Currency().Gems(), 4000);
}

TEST_F(WorldsServiceTest, OnlyTheLoadOfTheLastSelectionIsPlayed)
{
    EnterHome();
    LeaveWorld();
    // World 1 is visited first so that it has a record to load when its tile is tapped later.
    EnterWorld(1);
    LeaveWorld();

    // World 1's answers are slow, and arrive after those of the world that is chosen later.
    line.On("LoadPlayerData", [this](const Platform::HttpRequest& request) {
        return game.Serve(request).After(line.Sent("LoadPlayerData").back().At("Server") == Json(1) ? 1.5 : 0);
    });
    // The wait of 2 outlasts the 1.5 seconds of world 1's answer, so the late record has arrived
    // before the game goes on and could have replaced that of world 4.
    Play("tap openWorldSelection\n tap WorldTile#1\n tap WorldTile#4\n tap confirmSelectionButton\n wait 2");
    Play("include common/enter.inc");
    EXPECT_EQ(Profile().Server(), 4);
}

TEST_F(WorldsServiceTest, ComingBackWaitsForAFreshAndReadableRecord)
{
    EnterHome();
    Currency().SetGems(777);
    // This answer is no record at all, and the game goes on asking behind the fade, with no player
    // in place.
    line.Answer("LoadPlayerData", "Failed: try later");
    LeaveWorld();
    Play("tap enterWorldButton\n wait 7");
    EXPECT_FALSE(Get<KGPlayerService>().Player);

    line.Restore("LoadPlayerData");
    // No second tap is needed: the first one is still waiting and gets through as soon as a real
    // record comes.
    Play("gone fadeBackground");
    EXPECT_EQ(Currency().Gems(), 777);
}

TEST_F(WorldsServiceTest, AStoredRecordThatCannotBeReadIsToldOfAndTheScreenComesBack)
{
    EnterHome();
    // Unlike a failure text, this is valid JSON with a wrong type in it, a word where Server needs
    // a number. Asking again would not help, so the player gets a pop-up and the screen back.
    line.Answer("LoadPlayerData", R"({"ProfileNamespace": {"Server": "three"}})");
    LeaveWorld();
    Play(R"(tap enterWorldButton
        until NoticePopUp/"Player can't be read" 30
        gone fadeBackground
        tap okButton
        gone NoticePopUp
        expect enterWorldButton)");
    EXPECT_FALSE(Get<KGPlayerService>().Player);

    // Once it can be read again, the next try gets in.
    line.Restore("LoadPlayerData");
    Play("include common/enter.inc");
    EXPECT_TRUE(Get<KGPlayerService>().Player);
}

TEST_F(WorldsServiceTest, AFailedCreationGivesTheScreenBack)
{
    game.Start();
    Play("include common/worlds.inc");
    // The answers are a refusal, a success without any data, and something that isn't JSON. All
    // run on the same screen, so each tap also shows that the failure before it left the button
    // working.
    for (const char* answer : {R"({"Status":"Failed","Data":null})", R"({"Status":"Succeed"})", "<html>"}) {
        SCOPED_TRACE(answer);
        line.Answer("CreatePlayer", answer);
        Play("tap enterWorldButton\n until \"Something went wrong...\" 2\n wait 5\n expect openWorldSelection");
        EXPECT_FALSE(Get<KGPlayerService>().Player);
    }
    line.Restore("CreatePlayer");
    Play("include common/enter.inc");
    EXPECT_EQ(Profile().Server(), 4);
}

TEST_F(WorldsServiceTest, ANumberThatIsNoWorldSelectsTheNewest)
{
    game.Start();
    Play("include common/worlds.inc");
    Owner listener;
    int heard = 0;
    auto& signal = SignalBus::Get<WorldTileSelectedSignal>();
    signal.Subscribe(&listener,
        [&heard](const WorldTileSelectedSignalPayload& payload) { heard = payload.WorldNumber; });

    // Valid numbers stand between the invalid ones, so that a 4 can't simply be left over from the
    // step before. Asking for 0 or 5 gives 4, while 1 and 3 stay as they are.
    for (const auto& [asked, selected] : {std::pair{-1, 4}, {1, 1}, {0, 4}, {3, 3}, {5, 4}}) {
        signal.Invoke({asked});
        EXPECT_EQ(Get<WorldsService>().Server, selected);
        // The listener must hear the corrected number too, not the one that was asked for.
        EXPECT_EQ(heard, selected);
    }
}

TEST_F(WorldsServiceTest, SummariesAreOfThisWorldAndTheOwnOneIsCurrent)
{
    EnterHome();
    const WorldsService& worlds = Get<WorldsService>();
    const std::string me = Get<UserService>().User().hashUserId;
    Profile().SetName("Ann");
    CurrentPartition<Levels::LevelNamespace>().SetLevel(7);

    // No summaries are asked for after the changes, so the own name and level must come from the
    // live record.
    ASSERT_TRUE(worlds.GetPlayerMetadata(me));
    EXPECT_EQ(worlds.GetPlayerMetadata(me)->name, "Ann");
    EXPECT_EQ(worlds.GetPlayerMetadata(me)->level, 7);
    EXPECT_FALSE(worlds.GetPlayerMetadata("stranger"));

    // The answer takes 3 seconds and the world is left at once, so it arrives when its world is no
    // longer the current one and must be dropped.
    line.On("GetPlayersMetadata", [this](const auto& request) { return game.Serve(request).After(3); });
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    LeaveWorld();
    game.Pass(4);
    EXPECT_FALSE(worlds.GetAllPlayersMetadata());
}

// A screen that was still coming in used to swallow the worlds screen, which left the game on it without a player.
TEST_F(WorldsServiceTest, LeavingWhileAScreenComesInStillReachesTheWorldsScreen)
{
    EnterHome();
    Get<ScreenService>().OpenScreen(ScreenID::StoreScreen);
    // Without this the test could pass on a screen that had already finished coming in.
    ASSERT_TRUE(Get<ScreenService>().IsSwitching());
    LeaveWorld();
    EXPECT_EQ(Get<ScreenService>().currentScreen, ScreenID::WorldsSelectionScreen);
    Play("absent StoreScreen\nabsent LoaderView/loader");
    EnterWorld(4);
}

// A reward is granted as its pop-up shows. One still queued at a switch used to show on the worlds screen, with no
// player to take it.
TEST_F(WorldsServiceTest, RewardsStillToShowGoToThePlayerWhoLeaves)
{
    EnterHome();
    const std::int64_t gems = Currency().Gems();
    // Two rewards, so that at least one is still queued behind the other when the world is left.
    // Both must be in the last save: 10 + 20 = 30 more gems.
    for (const int amount : {10, 20})
        Get<PopUpService>().Open<Items::RewardsReceivedPopUpView>(
            Items::RewardsReceivedPopUpViewArgs{"GIFT", {Items::ItemState::CreateItem(Items::ItemType::Gems, amount)}});
    LeaveWorld();
    const Json saved = Json::Parse(line.Sent("SavePlayerData").back().At("PlayerData").AsString());
    EXPECT_EQ(saved.At("CoreCurrencyNamespace").At("Gems"), gems + 30);
}

// A reward that came while the switch was saving the record used to wait behind its loader, and show on the worlds
// screen with nobody to take it.
TEST_F(WorldsServiceTest, ARewardThatComesWhileLeavingStillGoesToThePlayer)
{
    EnterHome();
    const std::int64_t gems = Currency().Gems();
    line.On("SavePlayerData", [this](const auto& request) { return game.Serve(request).After(2); });
    // LeaveWorld can't be used here, as it would wait for the worlds screen. After half a second
    // the save of 2 seconds is still running, and the reward comes into that gap.
    Get<ButtonsService>().GetButtonAction(ButtonID::OpenServersSelection)();
    game.Pass(0.5);
    Get<PopUpService>().Open<Items::RewardsReceivedPopUpView>(
        Items::RewardsReceivedPopUpViewArgs{"GIFT", {Items::ItemState::CreateItem(Items::ItemType::Gems, 10)}});
    line.Restore("SavePlayerData");
    Play("include common/worlds.inc\n wait 0.5\n absent RewardsReceivedPopUpView");
    // The save that was running had been taken before the reward, so the last one sent must be a
    // later one with the 10 gems in it.
    const Json saved = Json::Parse(line.Sent("SavePlayerData").back().At("PlayerData").AsString());
    EXPECT_EQ(saved.At("CoreCurrencyNamespace").At("Gems"), gems + 10);
    EnterWorld(4);
    // The gems are read once more after a fresh load, which shows that the backend kept them.
    EXPECT_EQ(Currency().Gems(), gems + 10);
}

// The menu stays within reach while a duel's entry waits behind another fade: leaving then pulled the record from
// under the entry.
TEST_F(WorldsServiceTest, NoWorldIsLeftDuringADuelOrItsEntry)
{
    EnterHome();
    Get<Duels::DuelsService>().EnterDuels(Duels::DuelMode::PVE);
    // The first attempt falls into the duel's entry, the second, 3 seconds on, into the duel
    // itself. Both must leave the player and the duel's screen in place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Get<ButtonsService>().GetButtonAction(ButtonID::OpenServersSelection)();
        game.Pass(3);
        EXPECT_TRUE(Get<KGPlayerService>().Player);
        EXPECT_EQ(Get<ScreenService>().currentScreen, ScreenID::DuelsScreen);
    }
}

// The clan screen waits for the summaries under the busy indicator, so an unreadable answer must not be the last.
TEST_F(WorldsServiceTest, SummariesThatCannotBeReadAreAskedForAgain)
{
    EnterHome();
    int answers = 0;
    // The first answer breaks off in the middle of its JSON and the second is the real one. Two
    // answers in all show that the game stops asking once it can read one.
    line.On("GetPlayersMetadata", [this, &answers](const auto& request) {
        return ++answers == 1 ? Platform::HttpReply::Ok("{\"Status\": [") : game.Serve(request);
    });
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    EXPECT_TRUE(game.StepUntil([] { return Get<WorldsService>().GetAllPlayersMetadata().has_value(); }, 10));
    EXPECT_EQ(answers, 2);
    // Takes away whatever the broken answer made the game report, with no demand that there was
    // nothing.
    game.TakeFailures();
}

// Another client saved a level of 2.5 in its summary: every row of the rankings and the arena became "Player", and the
// answer was asked for again for good.
TEST_F(WorldsServiceTest, ASummaryThatCannotBeReadIsLeftOutAndTheOthersAreKept)
{
    EnterHome();
    std::size_t served = 0;
    line.On("GetPlayersMetadata", [this, &served](const auto& request) {
        // Starts from the backend's real answer and spoils two summaries in it: one gets a
        // fractional level, the next an avatar that doesn't exist.
        Json answer = Json::Parse(game.Serve(request).response->body);
        JsonObject& summaries = answer.At("data").AsObject();
        served = summaries.size();
        summaries.begin()->value.At("level") = Json::Parse("2.5");
        std::next(summaries.begin())->value.At("avatarID") = "NoSuchAvatar";
        return Platform::HttpReply::Ok(answer.ToString());
    });
    // Counted beforehand, since entering the world may have asked for summaries already. The 5
    // seconds that pass later would show a repeated request.
    const std::size_t asked = line.Sent("GetPlayersMetadata").size();
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    const WorldsService& worlds = Get<WorldsService>();
    ASSERT_TRUE(game.StepUntil([&] { return worlds.GetAllPlayersMetadata().has_value(); }, 10));
    game.Pass(5);
    EXPECT_EQ(line.Sent("GetPlayersMetadata").size(), asked + 1);
    // With two or fewer summaries none would remain, and the test could not tell leaving out two
    // from dropping them all.
    ASSERT_GT(served, 2U);
    EXPECT_EQ(worlds.GetAllPlayersMetadata()->size(), served - 2);
    EXPECT_TRUE(game.platform.console.Contains("2 summaries left out"));
}

// The newest world is new and the two before it recommended, however many there are.
TEST(WorldsConfiguration, EachWorldIsLabelledByItsDistanceFromTheNewest)
{
    using enum WorldStatusType;
    // Distance 0 is new, 1 and 2 are recommended, and anything further is full. With 5 worlds that
    // makes 5 new, 4 and 3 recommended, 2 and 1 full; with one world, new alone.
    const std::pair<int, std::vector<WorldStatusType>> cases[] = {
        {1, {NewServer}},
        {3, {Recommend, Recommend, NewServer}},
        {5, {Full, Full, Recommend, Recommend, NewServer}},
    };
    for (const auto& [worlds, statuses] : cases) {
        WorldsConfiguration configuration;
        configuration.worlds = worlds;
        std::vector<WorldStatusType> labelled;
        for (int world = 1; world <= worlds; ++world)
            labelled.push_back(configuration.StatusOf(world));
        EXPECT_EQ(labelled, statuses) << worlds << " worlds";
    }
}

} // namespace
