/*
 * Plays the pirate event against a test backend: buying damage points with flags, ranking players
 * for a raid, boosts and the store. The flag balance lives in a database node per server and user,
 * apart from the player's own record, so the tests write and read that node directly and compare
 * it with the record. An upgrade has to keep the two in step: points are credited only once the
 * flags have been paid. The fixture also counts screen loaders, so an upgrade that ends in failure
 * must still give the screen back.
 */
#include "events/pirate/PirateService.h"

#include "events/pirate/view/RaidPlayerTile.h"
#include "framework/time/WorldTimeService.h"
#include "player/realtime/FirebaseService.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsSignals.h"
#include "support/BackendLine.h"
#include "support/GameTest.h"
#include "ui/loader/LoaderSignals.h"

namespace Pirate {
namespace {

class PirateServiceTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        SignalBus::Get<InstantiateScreenLoaderSignal>().Subscribe(&_listener,
            [this](const std::string&) { ++loaders; });
        // Opening adds one and closing takes one away, so a value of 0 means that every loader
        // shown was also removed.
        SignalBus::Get<DestroyScreenLoaderSignal>().Subscribe(&_listener, [this](const std::string&) { --loaders; });
    }

    static PirateService& Pirates() { return Get<PirateService>(); }
    static PirateNamespace& Data() { return Pirates().Data(); }
    static ProfileNamespace& Profile() { return CurrentPartition<ProfileNamespace>(); }

    // Built afresh on each call from the profile's current server, so it matches the node that the
    // service uses for an ordinary user id.
    std::string FlagsPath(std::string_view userId) const
    {
        return fmt::format("{}/Servers/{}/PirateFlags/{}.json", Get<FirebaseService>().Configuration.DatabaseUrl,
            Profile().Server(), userId);
    }

    // The body is raw JSON text, so "300" stores a number. The ASSERT leaves only this helper when
    // it fails; the calling test goes on.
    void SetFlags(std::string_view userId, std::string_view json)
    {
        const auto reply = game.Serve({.method = "PUT", .url = FlagsPath(userId), .body = std::string(json)});
        ASSERT_EQ(reply.response->status, 200);
    }

    // A node that was never written reads as JSON null, which is different from a stored 0.
    Json Flags(std::string_view userId) { return Json::Parse(game.Serve({.url = FlagsPath(userId)}).response->body); }

    // True buys attack points and false defense points. The task is stepped to its end, within a
    // limit of 20, before anything is checked, and the loader count must be back at 0 whether the
    // purchase worked or not.
    void Upgrade(bool damage, std::int64_t count)
    {
        const Task<> upgrade = Pirates().UpgradePirateDamageAndDefesne(damage, count);
        EXPECT_TRUE(game.StepUntil([&] { return upgrade.IsDone(); }, 20));
        EXPECT_EQ(loaders, 0);
    }

    // Toasts come one a tick, so this finds the newest soon after it was sent.
    void ExpectToast(std::string_view text) { Play(fmt::format("until \"{}\" 1", text)); }

    BackendLine line{game};
    int loaders = 0;

private:
    Owner _listener;
};

TEST_F(PirateServiceTest, AnUpgradeCostsAHundredFlagsAPointAndIsPaidOnlyOnce)
{
    SetFlags(Profile().UserId(), "300");
    Upgrade(true, 3);
    EXPECT_EQ(Data().AttackDamage, 3);
    EXPECT_EQ(Flags(Profile().UserId()), 0);
    // The player's record keeps its own copy of the balance, which must follow the database down
    // to 0.
    EXPECT_EQ(Data().Flags, 0);
    // The flags are spent at once, so the points are saved at once too.
    Play("wait 0.5\n absent \"Not enough Pirate Flags!\"");
    // PlayerData is a JSON document sent as a string inside the request, so it needs a parse of
    // its own.
    const Json saved = Json::Parse(line.Sent("SavePlayerData").back().At("PlayerData").AsString());
    EXPECT_EQ(saved.At("PirateNamespace").At("AttackDamage"), 3);

    // One flag short of 3 x 100. The purchase is refused whole, although 299 would pay for two
    // points.
    SetFlags(Profile().UserId(), "299");
    Upgrade(false, 3);
    EXPECT_EQ(Data().DefenseDamage, 0);
    EXPECT_EQ(Flags(Profile().UserId()), 299);
    ExpectToast("Not enough Pirate Flags!");
}

TEST_F(PirateServiceTest, NoCountMintsFlagsAndAMissingNodeHasNone)
{
    // A missing node is 0 flags: nothing is free.
    Upgrade(true, 1);
    EXPECT_EQ(Data().AttackDamage, 0);
    // The refused purchase must not create the node either, so it still reads as null rather than
    // 0.
    EXPECT_EQ(Flags(Profile().UserId()), nullptr);

    SetFlags(Profile().UserId(), "500");
    // Zero and negative counts must be refused before pricing: -5 would cost -500, and subtracting
    // that would add flags. The largest count overflows when multiplied by 100, and max / 100 + 1
    // is the smallest count that does. The minimum overflows on the negative side.
    for (const std::int64_t count : {std::int64_t(0), std::int64_t(-5), std::numeric_limits<std::int64_t>::max(),
             std::numeric_limits<std::int64_t>::max() / 100 + 1, std::numeric_limits<std::int64_t>::min()})
        Upgrade(true, count);
    EXPECT_EQ(Data().AttackDamage, 0);
    EXPECT_EQ(Flags(Profile().UserId()), 500);
}

TEST_F(PirateServiceTest, AnUpgradeThatCannotReachTheDatabaseCreditsNothing)
{
    SetFlags(Profile().UserId(), "300");
    // Set after the balance is stored, so the 300 flags are there to be read and it is the write
    // of the new balance that fails.
    line.On("PUT", [](const Platform::HttpRequest&) { return Platform::HttpReply::Answer(503, "Busy"); });
    Upgrade(true, 1);
    EXPECT_EQ(Data().AttackDamage, 0);
    EXPECT_EQ(Flags(Profile().UserId()), 300);
    ExpectToast("The pirates can't be reached. Try again later.");
}

// A write whose answer never comes ends with its timeout, and the busy indicator goes with it.
TEST_F(PirateServiceTest, AnUpgradeWhoseWriteIsNeverAnsweredGivesTheScreenBack)
{
    SetFlags(Profile().UserId(), "300");
    // With no reply at all, the task can finish within Upgrade's limit only if the request itself
    // times out.
    line.On("PUT", [](const Platform::HttpRequest&) { return Platform::HttpReply::Stall(); });
    Upgrade(true, 1);
    EXPECT_EQ(Data().AttackDamage, 0);
    ExpectToast("The pirates can't be reached. Try again later.");
}

TEST_F(PirateServiceTest, AUserIdIsOneKeyAndNeverAPath)
{
    SetFlags("victim", "1000");
    // Both ids contain a slash, which would add a segment to the database path if it were inserted
    // as it is. No points may be credited, and the balance of the other player has to stay at
    // 1000.
    Profile().SetUserId("../victim");
    Upgrade(true, 1);
    Profile().SetUserId("a/b");
    Upgrade(true, 1);
    EXPECT_EQ(Data().AttackDamage, 0);
    EXPECT_EQ(Flags("victim"), 1000);
}

TEST_F(PirateServiceTest, TheRaidRanksByFlagsThenProgressAndMissingPlayersCountNothing)
{
    // The name doubles as the id and the level is the same for everybody, leaving flags and
    // progress to decide the order.
    const auto summary = [](std::string_view name, int progress) {
        return JsonObject{{"name", name}, {"hashUserId", name}, {"progress", progress}, {"level", 3}};
    };
    // The answer is put in place before the signal below asks for the summaries.
    line.Answer("GetPlayersMetadata",
        JsonObject{{"data",
                       JsonObject{{"low", summary("low", 50)}, {"rich", summary("rich", 1)},
                           {"tied-ahead", summary("tied-ahead", 9)}, {"tied-behind", summary("tied-behind", 2)}}}}
            .ToString());
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();
    Pirates().OnPlayerLoggedIn();
    SetFlags("rich", "900");
    SetFlags("tied-ahead", "40");
    SetFlags("tied-behind", "40");
    game.Pass(3);

    const Task<> ranking = Pirates().GetPlayersByRanking();
    ASSERT_TRUE(game.StepUntil([&] { return ranking.IsDone(); }, 5));
    std::vector<std::string> names;
    for (int rank = 1; rank <= Pirates().RankingSize(); ++rank)
        names.push_back(Pirates().GetPlayerByRank(rank)->name);
    // "low" has the highest progress, 50, yet comes last because flags are compared first. The two
    // players with 40 flags are separated by progress, 9 before 2.
    EXPECT_THAT(names, testing::ElementsAre("rich", "tied-ahead", "tied-behind", "low"));
    EXPECT_EQ(Pirates().GetPlayerFlag("low"), 0);
    // Ranks run from 1 to RankingSize, here 4, so 0 and 5 lie just outside and give null.
    EXPECT_EQ(Pirates().GetPlayerByRank(0), nullptr);
    EXPECT_EQ(Pirates().GetPlayerByRank(5), nullptr);
}

TEST_F(PirateServiceTest, ARaidWithoutSummariesIsEmptyAndTheScreenComesBack)
{
    int shown = 0;
    int hidden = 0;
    Owner listener;
    SignalBus::Get<ShowTransitionScreenSignal>().Subscribe(&listener, [&](TransitionScreenType) { ++shown; });
    SignalBus::Get<HideTransitionScreenSignal>().Subscribe(&listener, [&](const auto&) { ++hidden; });
    line.On("GetPlayersMetadata", [](const Platform::HttpRequest&) { return Platform::HttpReply::Stall(); });
    SignalBus::Get<FetchPlayersMetadataSignal>().Invoke();

    Play(
        "tap PirateBadge\n until adventuresContainer\n tap raidButton\n until raidEmpty\n absent raidContainer/item_0");
    // The summaries never arrive, but the transition must still end, and exactly once.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Pirates().RankingSize(), 0);
}

TEST_F(PirateServiceTest, ABoostBoughtWhileItRunsGainsADayFromItsEnd)
{
    const std::int64_t now = Get<WorldTimeService>().GetServerTimestamp();
    // This boost has 5 seconds left, so its new day is added to that end. The other one isn't
    // running, so its day counts from now.
    Data().XPowerEndTimestamp = now + 5000;
    Pirates().BuyProduct(PirateProductType::X5Damage);
    Pirates().BuyProduct(PirateProductType::IdlePirate);
    EXPECT_EQ(Data().XPowerEndTimestamp, now + 5000 + PirateService::BoostMilliseconds);
    EXPECT_EQ(Data().IdlePirateEndTimestamp, now + PirateService::BoostMilliseconds);
    EXPECT_THAT(GetActiveProducts(Data(), now),
        testing::ElementsAre(PirateProductType::X5Damage, PirateProductType::IdlePirate));
}

TEST_F(PirateServiceTest, AStoreTileAsksForTheUnitsTypedInAndForNoneWhenThatIsNoNumber)
{
    std::vector<PirateStoreItemPurchasedClickedPayload> asked;
    Owner listener;
    SignalBus::Get<PirateStoreItemPurchasedClicked>().Subscribe(&listener,
        [&](const PirateStoreItemPurchasedClickedPayload& payload) { asked.push_back(payload); });
    Play("tap PirateBadge\n tap storeButton\n until StoreItem_hull\n tap StoreItem_hull/inputField\n erase 1\n"
         "type \"12\"\n tap StoreItem_hull/purchaseButton\n tap StoreItem_hull/inputField\n type \"x\"\n"
         "tap StoreItem_hull/purchaseButton");
    // The second request holds 0 units because the text with an "x" in it is no number; the
    // earlier 12 must not be sent again.
    EXPECT_THAT(asked,
        testing::ElementsAre(PirateStoreItemPurchasedClickedPayload{"hull", 12},
            PirateStoreItemPurchasedClickedPayload{"hull", 0}));
    // Nothing takes up the request yet, so nothing is bought.
    EXPECT_THAT(Data().PirateItemsPurchased, testing::IsEmpty());
}

TEST(RaidPlayerTileTest, FlagsFallIntoTheirBrackets)
{
    // Both ends of a bracket belong to it: 100 is still in the first and 101 opens the second.
    // Above 1,000,000 there is no bracket, and the result is {0, 0}.
    const std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>> cases[] = {{0, {0, 100}}, {100, {0, 100}},
        {101, {101, 500}}, {5000, {1001, 5000}}, {250001, {250001, 1000000}}, {1000000, {250001, 1000000}},
        {1000001, {0, 0}}};
    for (const auto& [flags, range] : cases)
        EXPECT_EQ(RaidPlayerTile::GetRange(flags), range) << flags;
}

} // namespace
} // namespace Pirate
