/*
 * Runs the debug options against a live game and checks that each changes what it names and
 * nothing beside it. The egg, tutorial and duel tests enter home first, call an option directly
 * and then read the player's record or the duel's progress. The last test needs no game, because
 * it only reads the list that the options build.
 */
#include "shell/debug/DebugOptions.h"
#include "duels/DuelsNamespace.h"
#include "duels/DuelsService.h"
#include "items/eggs/CollectionNamespace.h"
#include "player/accounts/UserService.h"
#include "player/record/CurrentPartition.h"
#include "support/GameTest.h"

namespace {

using Cheats::DebugOptions;
using DebugOptionsTest = GameTest;

TEST_F(DebugOptionsTest, AddShardsRaisesOnlyTheNamedEgg)
{
    EnterHome();
    auto& eggs = CurrentPartition<Eggs::CollectionNamespace>().Eggs;
    // This is a copy, while eggs refers to the live record, so the two can be compared after the
    // cheat has run.
    const auto before = eggs;
    DebugOptions options{.EggName = "Bluefin", .Shards = 25};
    options.AddShards();
    for (const auto& [id, egg] : eggs) {
        const int raise = id == 2 ? 25 : 0;
        EXPECT_EQ(egg.State.shards, before.At(id).State.shards + raise) << id;
    }

    // An unknown name must change nothing, so egg 2 stays at its first raise of 25 and does not
    // reach 50.
    options.EggName = "Nobody";
    options.AddShards();
    EXPECT_EQ(eggs.At(2).State.shards, before.At(2).State.shards + 25);
}

TEST_F(DebugOptionsTest, UnlockAllAndResetTutorials)
{
    EnterHome();
    DebugOptions options;
    options.UnlockAllEggs();
    for (const auto& [id, egg] : CurrentPartition<Eggs::CollectionNamespace>().Eggs)
        EXPECT_TRUE(egg.State.isUnlocked) << id;

    auto& user = Get<UserService>().User();
    user.alreadyShowedTutorialIds = {Tutorials::TutorialId::NewPlayer};
    options.ResetTutorials();
    EXPECT_THAT(user.alreadyShowedTutorialIds, testing::IsEmpty());
}

TEST_F(DebugOptionsTest, TriggerWinEndsOnlyARunningDuel)
{
    EnterHome();
    Play("include common/seen-features.inc\nrestart\ninclude common/home.inc");
    DebugOptions options;
    auto& duels = Get<Duels::DuelsService>();
    options.TriggerWin();
    Play("wait 2\nexpect enterButton");
    EXPECT_EQ(duels.Data().Progression.Progress, 1) << "outside a duel it does nothing";

    Play("tap enterButton\nuntil summonButton 10");
    // TriggerWin has an effect only while a duel exists, so the test stops here if none has
    // started.
    ASSERT_NE(duels.Duel(), nullptr);
    options.TriggerWin();
    Play("until \"VICTORY\" 5");
    EXPECT_EQ(duels.Data().Progression.Progress, 2);
}

TEST(DebugOptionsOrder, CategoriesStayTogetherAndKeylessOptionsComeLast)
{
    DebugOptions options;
    std::vector<std::string> names;
    for (const auto& option : options.Options())
        names.push_back(option.category + "/" + option.name);
    EXPECT_EQ(names.front(), "EggsCheats/EggName");
    // The positions pin the edges between the categories: 18 is still a duel option and 19 is
    // already a network one.
    EXPECT_EQ(names.at(4), "DuelCheats/IsOverride");
    EXPECT_EQ(names.at(18), "DuelCheats/TriggerWin");
    EXPECT_EQ(names.at(19), "NetworkCheats/ConfigurationNS");
    EXPECT_EQ(names.at(21), "NetworkCheats/WaitForConfiguration");
    EXPECT_EQ(names.back(), "Tutorial/ResetTutorials");
}

} // namespace
