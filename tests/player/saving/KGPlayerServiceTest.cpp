/*
 * Checks what single saves post and in which order their signals come. Earn changes the gems and
 * asks for a save, the fixture notes the gems of each posted record, and onSave decides the
 * answer. The events list takes the reason of each snapshot sent, "saved" for a success and
 * "refresh" for a configuration update.
 */
#include "SavingTest.h"
#include "framework/configuration/KGConfigurationService.h"
#include "framework/signals/FrameworkSignals.h"
#include "items/eggs/CollectionNamespace.h"
#include "player/record/ProfileNamespace.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class KGPlayerServiceTest : public SavingTest {
protected:
    void SetUp() override
    {
        // The world is entered first, so signals raised on the way in don't reach events.
        SavingTest::SetUp();
        SignalBus::Get<DataSaveRequestSentSignal>().Subscribe(&listener,
            [this](const std::string& reason) { events.push_back(reason); });
        SignalBus::Get<DataSavedSuccessfullySignal>().Subscribe(&listener, [this] { events.emplace_back("saved"); });
        SignalBus::Get<MidSessionUpdateSignal>().Subscribe(&listener, [this] { events.emplace_back("refresh"); });
    }

    std::vector<std::string> events;
};

TEST_F(KGPlayerServiceTest, TheBackendsNewPlayerIsExactlyWhatTheGameKnows)
{
    const auto answer = Get<KGHttpService>().PostUntilSuccess(CreatePlayerRequest({Get<UserService>().User().id, 3}));
    game.Pass(0.1);
    const Json record = Json::Parse(answer.Result()).At("Data");
    // A field that one side alone knows would fail the strict reading or be missing from one of
    // the two records.
    EXPECT_EQ(KGPlayer::FromJson(record, Strict).ToJson(), record);
}

TEST_F(KGPlayerServiceTest, RequestsDuringASaveLeadToOneMore)
{
    Earn(1, "first");
    Earn(2, "second");
    Earn(3, "third");
    game.Pass(1);
    // The second and third requests come while the first post is under way and share one
    // follow-up, which carries the latest gems, 3, under the first reason.
    EXPECT_THAT(postedGems, ElementsAre(1, 3));
    EXPECT_THAT(events, ElementsAre("first", "saved", "first", "saved"));
    EXPECT_FALSE(HasOfflineCopy());
}

TEST_F(KGPlayerServiceTest, AFailingSaveIsPostedUnchangedUntilItGetsThrough)
{
    onSave = [](const auto&) { return Reply::Answer(500, ""); };
    Earn(1);
    Earn(2);
    game.Pass(35);
    EXPECT_GT(postedGems.size(), KGHttpService::Retries);
    // Retries repeat the snapshot with 1 gem and raise no further event; the 2 waits until that
    // one is through.
    EXPECT_THAT(postedGems, Each(1));
    EXPECT_THAT(events, ElementsAre("test"));

    onSave = nullptr;
    postedGems.clear();
    game.Pass(6);
    EXPECT_THAT(postedGems, ElementsAre(1, 2));
}

TEST_F(KGPlayerServiceTest, OnlyANewerVersionInTheAnswerRefreshesTheConfiguration)
{
    const std::int64_t loaded = Get<KGConfigurationService>().ConfigVersion();
    const std::string newer = std::to_string(loaded + 1);
    // With version 5 loaded, the answers are "5", "ok", "6 eggs" and "6": the last alone is wholly
    // a number above 5.
    for (const std::string& answer : {std::to_string(loaded), std::string("ok"), newer + " eggs", newer}) {
        onSave = [&](const auto&) { return Reply::Ok(answer); };
        Earn(1);
        game.Pass(0.1);
    }
    EXPECT_THAT(events, ElementsAre("test", "saved", "test", "saved", "test", "saved", "test", "refresh", "saved"));
}

TEST_F(KGPlayerServiceTest, AnAwaitedSaveTakesItsOwnSnapshotAfterTheRunningOne)
{
    // Each save takes 2 seconds, so the first ends at 2 and the awaited one at 4: still open at 3,
    // done at 5.
    onSave = [this](const auto& request) { return game.Serve(request).After(2); };
    Earn(1);
    Currency().SetGems(2);
    const Task<> save = Players().AsyncSave("switch_server");
    game.Pass(3);
    EXPECT_FALSE(save.IsDone());
    game.Pass(2);
    EXPECT_TRUE(save.HasSucceeded());
    EXPECT_THAT(postedGems, ElementsAre(1, 2));
    EXPECT_THAT(events, ElementsAre("test", "saved", "switch_server", "saved"));
}

TEST_F(KGPlayerServiceTest, NothingIsSavedOffAWorldAndSavingGoesOnAfterwards)
{
    auto& profile = Players().Player->GetNamespace<ProfileNamespace>();
    const int world = profile.Server();
    profile.SetServer(0);
    Earn(1);
    game.Step(2);
    EXPECT_THAT(events, IsEmpty());

    profile.SetServer(world);
    Earn(2);
    game.Step(2);
    EXPECT_THAT(postedGems, ElementsAre(2));
}

TEST_F(KGPlayerServiceTest, ASnapshotListsTheSlottedEggsInTheCollectionsOrder)
{
    using namespace Eggs;
    auto& collection = Players().Player->GetNamespace<CollectionNamespace>();
    collection.Eggs = {{3, EggInfo(3)}, {1, EggInfo(1)}, {2, EggInfo(2)}};
    // Egg 2 sits in two slots and egg 1 in none, which gives 3, 2: the collection's order, each
    // egg once.
    collection.EggSlots = {{EggSlotStatus::Busy, 2}, {}, {EggSlotStatus::Busy, 3}, {EggSlotStatus::Busy, 2}};
    Earn(1);
    EXPECT_THAT(collection.ActiveEggs, ElementsAre(EggInfo(3), EggInfo(2)));
}

TEST_F(KGPlayerServiceTest, ADeletedPlayerIsNeverPostedAgain)
{
    onSave = [](const auto&) { return Reply::Fail(); };
    Earn(1);
    game.Pass(1);
    // One save is being retried and another waits behind it; the signal must end both, and a
    // restart must find no copy to post.
    Players().AsyncSave("waiting").Forget();
    SignalBus::Get<GameClosedSignal>().Invoke();

    onSave = nullptr;
    postedGems.clear();
    game.Pass(10);
    game.Quit();
    Crash();
    game.Start();
    game.Pass(10);
    EXPECT_THAT(postedGems, IsEmpty());
}

} // namespace
