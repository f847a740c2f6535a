/*
 * Checks what using an item does to the player's record, to the report of used items and to
 * analytics. A test builds an item with Item(), calls Use(), and compares the amount held, the
 * saved JSON and the list of used items that the fixture gathers. An item that is refused must
 * leave no trace in any of them. The equipment catalogue is filled by the tests that need it, so
 * that its ids and names are known.
 */
#include "events/seasonpass/SeasonPassService.h"
#include "items/ItemsTest.h"
#include "items/eggs/CollectionService.h"
#include "player/liveops/LiveOpsService.h"
#include "player/record/ProfileNamespace.h"
#include "progression/equipment/EquipmentsService.h"
#include "progression/missions/AchievementSignals.h"
#include "social/tournaments/TournamentService.h"
#include "support/BackendLine.h"

namespace {

using namespace Items;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ItemsServiceTest : public ItemsTest {
protected:
    static constexpr int Sword = 9001, Potion = 9002;

    // Parse() comes last, so that it sees both entries complete.
    static void StockEquipment()
    {
        auto& catalogue = Get<Equipments::EquipmentsService>().Configuration;
        catalogue.GameEquipments.emplace_back().Id = Sword;
        catalogue.GameEquipments.back().Name = "Iron Blade";
        catalogue.GamePotions.emplace_back().Id = Potion;
        catalogue.GamePotions.back().Name = "Gold Potion S";
        catalogue.Parse();
    }

    // Reads the record as it would be written, not the live object. A path that leads nowhere
    // gives a null value, which lets a test check that an entry is absent.
    static Json Saved(std::string_view pointer)
    {
        const Json record = Player().ToJson();
        const Json* value = record.FindPointer(pointer);
        return value ? *value : Json();
    }

    BackendLine line{game};
};

TEST_F(ItemsServiceTest, EachCounterIsKeptInItsOwnPlaceAndPaysOnlyWhatItHolds)
{
    using enum Items::ItemType;
    // Exp and SegmentedExp share one place. The loop leaves each counter at zero, so the second of
    // them starts from there.
    const std::pair<ItemType, std::string> counters[] = {{Gold, "/CoreCurrencyNamespace/Gold"},
        {SegmentedGold, "/CoreCurrencyNamespace/SegmentedGold"}, {Gems, "/CoreCurrencyNamespace/Gems"},
        {Energy, "/EnergyNamespace/Energy"}, {Exp, "/LevelNamespace/Exp"}, {SegmentedExp, "/LevelNamespace/Exp"},
        {TreasureKey, "/TreasureHuntNamespace/TreasureKeys"}, {VIPPoints, "/VIPNamespace/VIPPoints"},
        {ArenaTicket, "/ArenaNamespace/Tickets"}, {RedCrystal, "/LuckyWheelNamespace/Crystal"},
        {DamageBooster, "/DuelsNamespace/Boosters/DamageBooster"},
        {ManaBooster, "/DuelsNamespace/Boosters/ManaBooster"}, {TimerBooster, "/DuelsNamespace/Boosters/TimerBooster"},
        {ExperienceBooster, "/DuelsNamespace/Boosters/ExperienceBooster"}, {Fragment, "/EquipmentsNamespace/Fragments"},
        {WorldBossTicket, "/WorldBossNamespace/WorldBossTickets"}, {SkillPoints, "/SkillsTreeNamespace/SkillPoints"}};

    for (const auto& [type, place] : counters) {
        SCOPED_TRACE(NameOf(type));
        const double held = Held(type);
        Item(type, 2).Use();
        EXPECT_EQ(Saved(place), Json(held + 2));

        used.clear();
        // This asks for one more than is held: with 100 gold, 102 after the first use, it tries to
        // spend 103. The whole payment is refused, not cut down to what is there.
        Item(type, -held - 3).Use();
        EXPECT_EQ(Held(type), held + 2);
        EXPECT_THAT(used, IsEmpty());

        // Spending exactly what is held must pass and leave zero.
        Item(type, -held - 2).Use();
        EXPECT_EQ(Saved(place), Json(0));
        EXPECT_THAT(used, ElementsAre(Item(type, -held - 2)));
    }
}

TEST_F(ItemsServiceTest, OnlyGoldKeepsFractionsAndNothingOverflows)
{
    struct Case {
        ItemType type;
        double held, amount, left;
    };
    // An overdraft of 0.0005 is forgiven, while one of 0.5 is refused for gems. Experience cuts
    // -5.9 to -5 first and so can pay. Gems go beyond 32 bits, fragments stop at 2147483647, and
    // an amount that is not a number changes nothing.
    const Case cases[] = {{ItemType::Gems, 10, -10.0005, 0}, {ItemType::Gems, 10, -10.5, 10},
        {ItemType::Gems, 0, 2.9, 2}, {ItemType::Gems, 0, 5e9, 5e9}, {ItemType::Gold, 0.5, 0.5, 1},
        {ItemType::Gold, 7, std::nan(""), 7}, {ItemType::Exp, 5, -5.9, 0}, {ItemType::Fragment, 5, 1e12, 2147483647}};
    for (const auto& [type, held, amount, left] : cases) {
        // Brings the counter to the starting amount by using the difference, which may be
        // negative.
        Item(type, held - Held(type)).Use();
        Item(type, amount).Use();
        EXPECT_EQ(Held(type), left) << type << " " << amount;
    }
}

TEST_F(ItemsServiceTest, MembershipsAndFramesAreHadOnce)
{
    for (const ItemType type : {ItemType::PremiumMembership, ItemType::SeasonPassPremium}) {
        used.clear();
        // Of these two uses, with amounts 0 and 1, just one may be reported, and the membership
        // held stays at 1.
        Item(type, 0).Use();
        Item(type, 1).Use();
        EXPECT_EQ(Held(type), 1) << type;
        EXPECT_THAT(used, SizeIs(1)) << type;
    }

    Item(ItemType::AvatarFrame, 1, "Wild").Use();
    Item(ItemType::AvatarFrame, 1, "Wild").Use();
    EXPECT_THAT(Player().GetNamespace<ProfileNamespace>().OwnedAvatarFrameTypes, ElementsAre(KGAvatarFrameType::Wild));
}

TEST_F(ItemsServiceTest, SeasonTicketsClimbTheTiersThatTheyPayFor)
{
    auto& pass = Get<SeasonPass::SeasonPassService>();
    auto& tiers = pass.Configuration.seasonPassProgressInfo;
    tiers.resize(2);
    tiers[0].ticketsRequired = 10;
    tiers[1].ticketsRequired = 20;

    Item(ItemType::SeasonPassTicket, 29).Use();
    // The first tier takes 10 of the 29 tickets. The 19 left do not pay the 20 of the second.
    EXPECT_EQ(std::pair(pass.Data().Level(), pass.Data().Tickets()), std::pair(1, 19));
    Item(ItemType::SeasonPassTicket, 100).Use();
    // 19 and 100 make 119, less 20 for the second tier. With no tier left to pay for, the other 99
    // are kept.
    EXPECT_EQ(std::pair(pass.Data().Level(), pass.Data().Tickets()), std::pair(2, 99));
}

TEST_F(ItemsServiceTest, EquipmentThatDoesNotFitInTheBagIsNotReportedAsEarned)
{
    StockEquipment();
    // One place in the bag is enough for the swords, which share an entry, but not for the potion
    // beside them.
    Play("set /EquipmentsNamespace/BagSize 1");

    Item(ItemType::Equipment, 2, Sword).Use();
    Item(ItemType::Equipment, 1, Potion).Use();
    Item(ItemType::Equipment, 1, Sword).Use();

    Play(R"(until "Not enough space in the bag!")");
    EXPECT_THAT(used, ElementsAre(Item(ItemType::Equipment, 2, Sword), Item(ItemType::Equipment, 1, Sword)));
    // Three swords leave a single entry whose Pieces is 2.
    EXPECT_EQ(Saved("/EquipmentsNamespace/InventoryEquipments/0/Pieces"), Json(2));
    EXPECT_EQ(Saved("/EquipmentsNamespace/InventoryEquipments/1"), Json());
}

TEST_F(ItemsServiceTest, TrophiesCountFromZeroWhileNoRankingIsHeld)
{
    // Holding the answer back keeps the rankings unknown after the restart, which is the state
    // under test.
    line.On("GetLiveOpsData", [this](const auto& request) { return game.Serve(request).After(10); });
    Play("restart\ninclude common/home.inc");
    ASSERT_FALSE(Get<LiveOpsService>().IsRanked("Arena"));

    // With no ranking the count is zero, so even one trophy cannot be taken away.
    EXPECT_FALSE(Item(ItemType::ArenaTrophy, -1).ItCanBeUse());
    line.Restore("GetLiveOpsData");
    Item(ItemType::ArenaTrophy, 10).Use();
    // The grant made before the ranking arrived must show up once it is there.
    EXPECT_TRUE(game.StepUntil([] { return Held(ItemType::ArenaTrophy) == 10; }, 15));
}

TEST_F(ItemsServiceTest, TournamentScoreCountsOnlyWhileItsEventRuns)
{
    // A reference, not a copy: the changes below end and start the event for the service itself.
    std::vector<std::string>& running = Get<Tournaments::TournamentService>().Data().ActiveEvents;
    std::erase(running, "MeatFeast");
    Item(ItemType::TournamentScore, 3, "MeatFeast").Use();
    running.emplace_back("MeatFeast");
    Item(ItemType::TournamentScore, 4.5, "MeatFeast").Use();
    game.Pass(1);

    const auto scores = Get<LiveOpsService>().GetLiveOpCurrencies("MeatFeast");
    ASSERT_TRUE(game.StepUntil([&scores] { return scores.IsDone(); }, 1));
    // The 3 points from before the event are lost and 4.5 is cut to 4. Had both counted, this
    // would be 7.
    EXPECT_THAT(scores.Result().Values(), ElementsAre(4));
}

TEST_F(ItemsServiceTest, WhatNamesNothingFailsAndChangesNothing)
{
    const std::string before = Player().ToString();
    // In turn: a type with no counter, a card with no id, an unknown id, an id that is not a
    // number, a negative id, an unknown frame, and the id of a random chest given to a fixed one.
    for (const ItemState& item : {Item(ItemType::Mana, 1), Item(ItemType::EggCard, 1), Item(ItemType::EggCard, 1, 9999),
             Item(ItemType::EggCard, 1, "two"), Item(ItemType::Equipment, 1, -1),
             Item(ItemType::AvatarFrame, 1, "Plaid"), Item(ItemType::Chest, 1, "egg-common")})
        EXPECT_ANY_THROW(item.Use()) << item;
    EXPECT_EQ(Player().ToString(), before);
    EXPECT_THAT(used, IsEmpty());
    // Asking how much there is of such a type gives zero, where using it throws.
    EXPECT_EQ(Get<ItemsService>().GetTotalAvailable(ItemType::Mana), 0);
}

TEST_F(ItemsServiceTest, ReportsWhatIsEarnedAndSpent)
{
    std::vector<int> gemsSpent;
    SignalBus::Get<Achievements::GemsSpentMissionSignal>().Subscribe(&listener,
        [&gemsSpent](const Achievements::GemsSpentMissionPayload& payload) { gemsSpent.push_back(payload.Amount); });

    // From 50 gems: 2 are earned, 7 are spent, the zero is reported as spending nothing, and -999
    // is refused and so goes unreported.
    for (const double gems : {2.9, -7.9, 0.0, -999.0})
        Item(ItemType::Gems, gems).Use();
    Item(ItemType::Gold, -0.5).Use();

    // The signal carries the amount spent as a positive number, while analytics below keeps the
    // minus sign.
    EXPECT_THAT(gemsSpent, ElementsAre(7, 0));
    EXPECT_THAT(Reported("reward_earned", "amount"), ElementsAre("2"));
    // The last zero is the half gold, cut to a whole number for the report.
    EXPECT_THAT(Reported("reward_spent", "amount"), ElementsAre("-7", "0", "0"));
    EXPECT_THAT(Reported("reward_spent", "type"), ElementsAre("Gems", "Gems", "Gold"));
}

TEST_F(ItemsServiceTest, ItemsTakeNameAndIconFromWhatTheirIdNames)
{
    StockEquipment();
    const auto look = [](const ItemState& item) { return fmt::format("{}/{}", item.ItemName(), item.SpriteId()); };
    EXPECT_EQ(look(Item(ItemType::SegmentedGold, 1)), "Gold Bag/SegmentedGold");
    // An id written as text is accepted when it holds a number.
    EXPECT_EQ(look(Item(ItemType::EggCard, 1, "1")), "Flameclaw/Flameclaw");
    // In these cases the sprite is the name without its spaces.
    EXPECT_EQ(look(Item(ItemType::Equipment, 1, Sword)), "Iron Blade/IronBlade");
    EXPECT_EQ(look(Item(ItemType::Equipment, 1, Potion)), "Gold Potion S/GoldPotionS");

    // A piece without a name of its own is called after the potion that shares its id.
    Get<Equipments::EquipmentsService>().Configuration.GameEquipments.emplace_back().Id = Potion;
    EXPECT_EQ(Item(ItemType::Equipment, 1, Potion).ItemName(), "Gold Potion S");

    ItemState gift = Item(ItemType::RandomChest, 1, "egg-rare");
    EXPECT_EQ(look(gift), "Mystery Chest/RareEggChest");
    gift.name = "Gift";
    gift.SetSpriteId(GameSprite::HeartChest);
    EXPECT_EQ(look(gift), "Gift/HeartChest");
    // A clone keeps the sprite that was set but not the name, which falls back to the one of its
    // type.
    EXPECT_EQ(look(gift.Clone()), "Mystery Chest/HeartChest");
}

TEST_F(ItemsServiceTest, ExplainsAnEntityOnRequest)
{
    SignalBus::Get<ShowEntityInfoSignal>().Invoke(EntityType::ManaBooster);
    Play(R"(until nameText/"Mana Booster"
        expect descriptionText/"in a duel"
        tap okButton
        gone EntityInfoPopUp)");
}

TEST(ItemState, IsWrittenWithItsDefaultsAndNulls)
{
    // Unset fields are written too, and their order is part of the expected text.
    EXPECT_EQ(WriteJson(ItemState::CreateItem(ItemType::Gold, 100)),
        R"({"type":"Gold","amount":100,"rarity":"None","metadata":{},"spriteId":null,"name":null})");
}

TEST(ItemsConfiguration, JoinsTypesToEntitiesByNameAndRefusesARepeatedType)
{
    ItemsConfiguration settings;
    settings.Parse();
    EXPECT_EQ(settings.ItemTypeToEntityType.At(ItemType::Gold), EntityType::Gold);
    // Several types can lead to one entity, and a type may have none, as the frame below.
    EXPECT_EQ(settings.ItemTypeToEntityType.At(ItemType::LevelChest), EntityType::RandomChest);
    EXPECT_FALSE(settings.ItemTypeToEntityType.Contains(ItemType::AvatarFrame));

    // Two default entries carry the same type, which is the repeat that Parse() must refuse.
    settings.itemsConfig.resize(2);
    EXPECT_THROW(settings.Parse(), std::invalid_argument);
}

} // namespace
