/*
 * Checks the store and its promotions, from whether a price can be paid to what the tiles, panels
 * and pop-ups show. Some tests call a purchase directly and compare items and records before and
 * after. Others put their own deals or offers into the configuration, fire a signal or open a
 * screen, and follow it with a script. Purchase records link the two services: a purchase through
 * the store leaves one in the data, and the promotions service removes it when its time has run
 * out.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "events/promotions/PromotionsService.h"
#include "events/store/StoreService.h"
#include "events/store/StoreSignals.h"
#include "events/store/view/PurchaseConfirmPopUp.h"
#include "events/store/view/StoreItemWidget.h"
#include "framework/time/WorldTimeSignals.h"
#include "items/ItemsTest.h"
#include "items/chests/ChestsService.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/vip/VIPNamespace.h"
#include "ui/home/HomeSignals.h"
#include "ui/kit/Buttons.h"
#include "ui/popups/IPopUp.h"
#include "ui/popups/PopUpService.h"
#include "ui/sprites/SpritesService.h"

namespace {

using Promotions::PromotionsService;
using Store::PurchaseExpireType;
using Store::StoreItem;
using Store::StoreItemCategory;
using Store::StoreService;
using testing::ElementsAre;

// A new player at home, with 100 gold and 50 gems.
class StoreTest : public ItemsTest {
protected:
    static StoreService& Store() { return Get<StoreService>(); }
    static PromotionsService& Promotions() { return Get<PromotionsService>(); }

    // Builds a daily deal whose price entries are negative amounts, and an empty price list makes
    // it free. The rarity is set on the reward, not on the deal.
    static StoreItem Deal(std::string id, std::vector<ItemState> price, ItemState reward,
        Items::Rarity rarity = Items::Rarity::Common)
    {
        reward.Rarity = rarity;
        return {.id = std::move(id),
            .name = "Deal",
            .category = StoreItemCategory::DailyDeals,
            .rewards = {reward},
            .price = std::move(price),
            .purchaseExpireType = PurchaseExpireType::Daily};
    }

    // Holds one reward that is shown and one that isn't, and a purchase must grant both.
    static Promotions::OfferData Offer()
    {
        return {.EventId = "gift",
            .IsLocalOffer = true,
            .DurationInHours = 24,
            .Rewards = {Item(ItemType::Gems, 100)},
            .UnVisibleRewards = {Item(ItemType::PremiumMembership, 1)}};
    }
};

TEST_F(StoreTest, TwoEntriesOfOneCurrencyMustBePayableTogether)
{
    // Each entry of 30 could be paid from 50 gems, but the two together cost 60. The entries have
    // to be added up before anything is taken, or the first would be charged for a purchase that
    // then fails.
    const StoreItem item =
        Deal("twice", {Item(ItemType::Gems, -30), Item(ItemType::Gems, -30)}, Item(ItemType::Gold, 5));
    EXPECT_FALSE(item.Purchase());
    EXPECT_EQ(Held(ItemType::Gems), 50);
    EXPECT_EQ(Held(ItemType::Gold), 100);

    // Twice 25 is exactly the 50 gems held, and a price equal to the balance is accepted.
    const StoreItem affordable =
        Deal("halves", {Item(ItemType::Gems, -25), Item(ItemType::Gems, -25)}, Item(ItemType::Gold, 5));
    EXPECT_TRUE(affordable.Purchase());
    EXPECT_EQ(Held(ItemType::Gems), 0);
}

TEST_F(StoreTest, EquipmentIsNotPaidForWithoutRoomInTheBag)
{
    Play("set /EquipmentsNamespace/BagSize 0");
    StoreItem sword = Deal("sword", {Item(ItemType::Gems, -10)}, Item(ItemType::Equipment, 1, 101));
    sword.category = StoreItemCategory::GemsPacks;
    EXPECT_FALSE(sword.Purchase());
    EXPECT_EQ(Held(ItemType::Gems), 50);
    // A refused purchase must leave no record behind, just as it takes no gems.
    EXPECT_THAT(Store().Data().PurchasedProducts, testing::IsEmpty());
    Play("until \"Not enough space!\"");

    Play("set /EquipmentsNamespace/BagSize 1");
    EXPECT_TRUE(sword.Purchase());
    EXPECT_EQ(Held(ItemType::Gems), 40);
    EXPECT_EQ(Player().GetNamespace<Equipments::EquipmentsNamespace>().InventoryEquipments.size(), 1);
}

TEST_F(StoreTest, ADealIsBoughtOnceUntilItsRecordRunsOut)
{
    const StoreItem free = Deal("free", {}, Item(ItemType::Gold, 50));
    EXPECT_TRUE(free.Purchase());
    EXPECT_FALSE(free.Purchase());
    EXPECT_EQ(Held(ItemType::Gold), 150);

    // The record lasts until the next midnight of the server's clock, and goes at that very millisecond.
    const std::int64_t midnight = Store().Data().PurchasedProducts.at(0).ExpiredTimestamp;
    // A day has 86,400,000 milliseconds, so a timestamp without remainder is a midnight in UTC.
    EXPECT_EQ(midnight % 86'400'000, 0);
    std::vector<std::string> expired;
    // The signal is subscribed to by the id of the item, so the expiry of another item wouldn't be
    // heard here.
    SignalBus::Get<Store::StoreItemExpiredSignal>().Subscribe("free", &listener, [&] { expired.push_back("free"); });
    // One millisecond early the record is kept and no signal is sent.
    Promotions().HandleExpiredProducts(midnight - 1);
    EXPECT_THAT(expired, testing::IsEmpty());
    Promotions().HandleExpiredProducts(midnight);
    EXPECT_THAT(expired, ElementsAre("free"));
    EXPECT_TRUE(free.Purchase());
}

TEST_F(StoreTest, TheDrawPutsTheFreeDealFirstAndTheRestByRarity)
{
    // Asks for more deals than the bucket's four, so all of them are drawn and the order is the
    // same in every run.
    Store().Configuration.dailyOffersAmount = 5;
    Store().Configuration.dailyOffersBucket = {
        Deal("epic", {Item(ItemType::Gems, -1)}, Item(ItemType::Gold, 1), Items::Rarity::Epic),
        Deal("gift", {}, Item(ItemType::Gold, 1)),
        Deal("common", {Item(ItemType::Gems, -1)}, Item(ItemType::Gold, 1), Items::Rarity::Common),
        Deal("rare", {Item(ItemType::Gems, -1)}, Item(ItemType::Gold, 1), Items::Rarity::Rare),
    };
    // An id from an earlier draw has to be replaced, not added to.
    std::vector<std::string> ids{"stale"};
    Store().GenerateRandomDailyRewards(ids);
    EXPECT_THAT(ids, ElementsAre("gift", "common", "rare", "epic"));
}

TEST_F(StoreTest, ABucketWithoutAFreeDealLeavesNoRedDot)
{
    // The only deal has a price, so the new day's draw can't include a free one.
    Store().Configuration.dailyOffersBucket = {Deal("priced", {Item(ItemType::Gems, -1)}, Item(ItemType::Gold, 1))};
    // An id that the bucket doesn't hold, which the new day must clear out.
    Store().Data().DailyOffersIds = {"gone"};
    SignalBus::Get<DayMoveOnSignal>().Invoke(KGDate(2030, 1, 1));
    EXPECT_THAT(Store().Data().DailyOffersIds, ElementsAre("priced"));
    EXPECT_FALSE(Store().IsFreeDealWaiting());
    game.Step(3);
}

TEST_F(StoreTest, AnOfferIsGrantedOnceAndKeepsTheRewardsWaitingInTheQueue)
{
    // A level-up's rewards wait behind the pop-up on the screen, which the offer then clears away.
    auto& popUps = Get<PopUpService>();
    popUps.Open<Store::PurchaseConfirmPopUp>(
        Store::PurchaseConfirmPopUpArgs{Item(ItemType::Gems, -1), Item(ItemType::Gold, 1), {}});
    popUps.Open<Items::RewardsReceivedPopUpView>(
        Items::RewardsReceivedPopUpViewArgs{"LEVEL UP", {Item(ItemType::Gold, 7)}, {}});
    Play("until PurchaseConfirmPopUp");
    // The 7 gold belong to the pop-up that is still waiting, and aren't granted before its turn.
    EXPECT_EQ(Held(ItemType::Gold), 100);

    Promotions().PurchasePackage(Offer());
    // The second call finds the offer already bought and must add neither gems nor a second
    // record.
    Promotions().PurchasePackage(Offer());
    Play("gone PurchaseConfirmPopUp\nwait 1");

    // The waiting pop-up was kept when the one before it was cleared away, so its 7 gold arrive on
    // top of the 100.
    EXPECT_EQ(Held(ItemType::Gold), 107);
    EXPECT_EQ(Held(ItemType::Gems), 150);
    EXPECT_TRUE(Player().GetNamespace<VIP::VIPNamespace>().IsPremium());
    // One record for two calls, under the offer's event id.
    EXPECT_THAT(Promotions().Data().PurchasedProducts,
        ElementsAre(Promotions::PurchasedItemData{"gift", Store::OfferExpiry}));
}

TEST_F(StoreTest, TheConfirmationTellsWhatTheRewardIs)
{
    // A level chest is told of as a random one; an avatar frame has no entity to tell of.
    const auto& entities = Get<Items::ItemsService>().Configuration.GameEntities;
    const std::pair<ItemState, std::string> cases[] = {
        {Item(ItemType::Gold, 10), entities.At(Items::EntityType::Gold).Description},
        {Item(ItemType::LevelChest, 1, "store-eggs"), entities.At(Items::EntityType::RandomChest).Description},
        {Item(ItemType::AvatarFrame, 1, "Gold"), ""},
    };
    for (const auto& [reward, description] : cases) {
        Get<PopUpService>().Open<Store::PurchaseConfirmPopUp>(
            Store::PurchaseConfirmPopUpArgs{Item(ItemType::Gems, -1), reward, {}});
        Play("until PurchaseConfirmPopUp");
        // The script above has waited for the pop-up, so Find has a node to return and the result
        // can be dereferenced.
        const Node& popUp = *game.GetRuntime().Root().Find("PurchaseConfirmPopUp");
        // The cast is to a reference, so a node of another type throws std::bad_cast instead of
        // giving null.
        EXPECT_EQ(dynamic_cast<const Text&>(*popUp.Find("_description")).GetText(), description) << NameOf(reward.Type);
        // Each pop-up is gone before the next case opens, or Find could return the old one with
        // the old description.
        Play("back\ngone PurchaseConfirmPopUp");
    }
}

TEST_F(StoreTest, AnOfferForARewardTypeIsChosenByWhatItShows)
{
    // Global offers that start in a year are on sale already, until their end.
    const auto offer = [](std::string id, std::vector<ItemState> shown, std::vector<ItemState> hidden = {}) {
        Promotions::OfferData data{.EventId = id,
            .StartDate = KGDate(2027, 12, 1),
            .DurationInHours = 24,
            .Rewards = std::move(shown),
            .UnVisibleRewards = std::move(hidden)};
        // The title repeats the id, which lets the script tell by the text on the screen which
        // offer was chosen.
        data.PopUpData.Title = id;
        return data;
    };
    auto& offers = Promotions().Configuration.offers;
    // One offer for each way to lose: "gems" matches only the second type asked for, "hidden" has
    // its tickets among the rewards that aren't shown, and "bought" is already on record. That
    // leaves "tickets", although it stands last.
    offers = {offer("gems", {Item(ItemType::Gems, 100)}),
        offer("hidden", {Item(ItemType::Gold, 5)}, {Item(ItemType::ArenaTicket, 3)}),
        offer("bought", {Item(ItemType::ArenaTicket, 9)}), offer("tickets", {Item(ItemType::ArenaTicket, 3)})};
    Promotions().Data().AddPurchasedProductToRecord({"bought", Store::OfferExpiry});
    auto& trigger = SignalBus::Get<Promotions::TriggerPromotionWithRewardTypeSignal>();

    trigger.Invoke({{ItemType::ArenaTicket, ItemType::Gems}, true});
    Play(R"(until PromotionPopUpView/"tickets"
        tap PromotionPopUpView/closeButton
        gone PromotionPopUpView)");

    // Removes "tickets". With no offer left for the first type, the choice moves on to the gems.
    offers.pop_back();
    trigger.Invoke({{ItemType::ArenaTicket, ItemType::Gems}, true});
    Play(R"(until PromotionPopUpView/"gems"
        tap PromotionPopUpView/closeButton
        gone PromotionPopUpView)");

    // No offer shows tickets now. The flag decides what follows: with false nothing opens, with
    // true the store opens instead.
    trigger.Invoke({{ItemType::ArenaTicket}, false});
    Play("wait 1\nabsent PromotionPopUpView\nabsent StoreView");
    trigger.Invoke({{ItemType::ArenaTicket}, true});
    Play("until StoreView");
}

TEST_F(StoreTest, AChestPanelReadsMaxOneLevelBeforeTheEndOfItsTable)
{
    // The table's last entry is never reached: the level before it is the top, and the one after it counts again.
    auto& chests = Get<Chests::ChestsService>();
    const std::string id = Store().Configuration.eggChestId;
    // The entries are totals, not steps between levels: 29 points have passed 10 and read 29/30 at
    // level 2.
    chests.Configuration.LevelChests.At(id).ExpPerLevel = {10, 30, 70, 150};
    Store().OpenStore();
    Play("until StoreView\nscroll storeScroll 1100\nwait 0.5");
    // The pairs sit on both sides of a threshold, 29 and 30, then 69 and 70. The last case goes
    // beyond the whole table and still reads level 4, against 150.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {0, "Lv. 1", "0/10"},
        {29, "Lv. 2", "29/30"},
        {30, "Lv. 3", "MAX"},
        {69, "Lv. 3", "MAX"},
        {70, "Lv. 4", "70/150"},
        {400, "Lv. 4", "400/150"},
    };
    for (const auto& [xp, level, progress] : cases) {
        chests.Data().ChestsXp.Set(id, xp);
        // The points are written straight into the data, so the panel is told to read them again.
        Store().RefreshChestLevelAndXp();
        Play(fmt::format("expect eggChestLevelText/\"{}\"\nexpect eggChestXp/\"{}\"", level, progress));
    }
}

// A price reads the same on its tile and in its confirmation, and its button is grey while it can't be paid.
TEST_F(StoreTest, APriceReadsInWholeUnitsOnItsTileAndInItsConfirmation)
{
    // Both amounts are in the thousands, but only the reward is shortened: the pop-up reads 1500
    // for the price and 20A for the gold.
    const StoreItem deal = Deal("dear", {Item(ItemType::Gems, -1500)}, Item(ItemType::Gold, 20000));
    // The tile is placed straight under the root, without the store's screen, and the script finds
    // it by the deal's id.
    auto& tile = game.GetRuntime().Root().Add(Make<Store::StoreItemWidget>());
    tile.Initialize(deal);
    Play("wait 0.1\nexpect dear/priceText/\"1500\"");
    const auto& button = dynamic_cast<const kit::FaceButton&>(*tile.Find("purchaseButton"));
    EXPECT_EQ(button.GetPalette().face, kit::Palettes::Disabled.face) << "50 gems don't pay 1500";
    // The tile isn't initialized again, so the button has to follow the change in gems by itself.
    Play("set /CoreCurrencyNamespace/Gems 1500\nwait 0.1");
    EXPECT_EQ(button.GetPalette().face, kit::Palettes::Buy.face);
    Play("tap dear/purchaseButton\nuntil PurchaseConfirmPopUp\n"
         "expect PurchaseConfirmPopUp/\"1500\"\nabsent \"1.5A\"\nexpect PurchaseConfirmPopUp/\"20A\"");
}

// The egg chest of the store is called one name on its panel and in its contents, and opens as its own picture.
TEST_F(StoreTest, TheStoresEggChestHasOneNameAndOnePicture)
{
    Store().OpenStore();
    Play("until StoreView\nscroll storeScroll 1100\nwait 0.5\ntap eggChest\nuntil \"Egg Chest\"#2\nabsent \"Royal "
         "Chest\"");
    // Taken from the configured chest id, so the test holds whichever chest the store is set to
    // sell.
    const auto& chest = Get<Chests::ChestsService>().GetLevelChest(Store().Configuration.eggChestId);
    Play("back\nwait 0.5\ntap x1EggsChestButton\nuntil ChestOpenedPopUp 8");
    const auto& picture =
        dynamic_cast<const Image&>(*game.GetRuntime().Root().Find("ChestOpenedPopUp")->Find("chestSprite"));
    // The expected picture is looked up through the chest's own sprite id, not written into the
    // test.
    EXPECT_EQ(picture.GetSprite(), SpritesService::GetSprite(chest.SpriteId));
}

TEST_F(StoreTest, PromoCodesAreTakenAsTypedAndOncePerPlayer)
{
    // The code is listed twice: the first entry pays its 10 gems, and the second must not make the
    // code usable again.
    Promotions().Configuration.promoCodes = {{"Gift", {Item(ItemType::Gems, 10)}},
        {"Gift", {Item(ItemType::Gems, 99)}}};
    // A different case, a trailing space and no text at all are refused, since the text is
    // compared exactly as typed.
    for (const std::string typed : {"gift", "Gift ", "", "GIFT"})
        EXPECT_FALSE(Promotions().RedeemPromoCode(typed)) << typed;
    EXPECT_TRUE(Promotions().RedeemPromoCode("Gift"));
    EXPECT_FALSE(Promotions().RedeemPromoCode("Gift"));
    EXPECT_EQ(Held(ItemType::Gems), 60);
    EXPECT_THAT(Promotions().Data().CollectedPromoCodes, ElementsAre("Gift"));
}

TEST_F(StoreTest, APromoCodePopUpClosesBeforeItsGiftFliesIn)
{
    Promotions().Configuration.promoCodes = {{"Gift", {Item(ItemType::Gems, 10)}}};
    // Both start empty and are filled in by the signal, so the checks below also fail when the
    // signal never comes.
    std::optional<bool> closingWhenFlown;
    std::optional<int> gemsWhenFlown;
    // Declared after the two optionals, so it is destroyed before them, while the variables that
    // its callback writes to still exist.
    Engine::Owner watcher;
    SignalBus::Get<TriggerHomeRewardsSignal>().Subscribe(&watcher, [&](const std::vector<ItemState>&) {
        const auto* popUp = dynamic_cast<const IPopUp*>(game.GetRuntime().Root().Find("EnterPromoCodePopUp"));
        // Find and the cast may both give null, in which case this records false instead of
        // reading a missing pop-up.
        closingWhenFlown = popUp && popUp->IsClosing();
        gemsWhenFlown = Held(ItemType::Gems);
    });
    Promotions().OpenPromoCodePopUp();
    Play("until EnterPromoCodePopUp\ntap promoCodeInputField\ntype \"Gift\"\ntap claimButton");
    EXPECT_EQ(closingWhenFlown, true);
    // At the time of the signal the pop-up is already closing and the gems still stand at 50; the
    // 10 from the code are added after it.
    EXPECT_EQ(gemsWhenFlown, 50) << "granted after the fly-in starts";
    EXPECT_EQ(Held(ItemType::Gems), 60);
    Play("gone EnterPromoCodePopUp");
}

} // namespace
