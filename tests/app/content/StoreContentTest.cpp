#include "app/content/ContentTest.h"
#include "events/promotions/PromotionsService.h"
#include "events/seasonpass/SeasonPassService.h"
#include "events/store/StoreService.h"
#include "items/chests/ChestsService.h"

#include <algorithm>

namespace {

using Items::ItemType;
using Store::PurchaseExpireType;
using Store::StoreItem;
using Store::StoreItemCategory;
using Store::StoreItemType;
using StoreContentTest = ContentTest;

// What the game gives away costs nothing; so that the economy holds, whatever can be had again and again costs game
// currency, and a gift comes once a day or once for good.
TEST_F(StoreContentTest, GiftsComeOnceAndRepeatablePacksCostCurrency)
{
    const auto& store = Settings<Store::StoreService>();
    for (const StoreItem& item : store.storeItems.Values()) {
        SCOPED_TRACE(item.id);
        const bool once = item.purchaseExpireType != PurchaseExpireType::None &&
            (item.category == StoreItemCategory::Offers || item.category == StoreItemCategory::DailyDeals);
        if (item.type == StoreItemType::IAP || item.IsFree())
            EXPECT_TRUE(once);
        else
            EXPECT_TRUE(std::ranges::all_of(item.price, [](const Items::ItemState& cost) { return cost.amount < 0; }));
        ASSERT_FALSE(item.rewards.empty());
    }
    EXPECT_EQ(store.storeItems.At("season_pass_premium").rewards.at(0).Type, ItemType::SeasonPassPremium);

    // The draw needs a free deal, a priced one, and room for both.
    EXPECT_GE(store.dailyOffersAmount, 2);
    EXPECT_TRUE(std::ranges::any_of(store.dailyOffersBucket, &StoreItem::IsFree));
    EXPECT_FALSE(std::ranges::all_of(store.dailyOffersBucket, &StoreItem::IsFree));
    for (const std::string& chest : {store.eggChestId, store.equipmentChestId})
        EXPECT_NO_THROW(Get<Chests::ChestsService>().GetLevelChest(chest)) << chest;
}

// Dated offers would go stale; the pop-ups need as many places as the offers show.
TEST_F(StoreContentTest, OffersAreLocalAndFitTheirPopUps)
{
    const auto& promotions = Settings<Promotions::PromotionsService>();
    EXPECT_NO_THROW(promotions.GetPremiumOffer());
    for (const Promotions::OfferData& offer : promotions.offers) {
        SCOPED_TRACE(offer.EventId);
        EXPECT_TRUE(offer.IsLocalOffer);
        EXPECT_GT(offer.DurationInHours, 0);
        EXPECT_EQ(offer.BadgeData.EventId, offer.EventId);
        const bool privileged =
            offer.Gives(ItemType::PremiumMembership, true) || offer.Gives(ItemType::SeasonPassPremium, true);
        if (privileged)
            EXPECT_GE(offer.Rewards.size(), 3);
        else
            EXPECT_LE(offer.Rewards.size(), 6);
    }
}

TEST_F(StoreContentTest, TiersAreNumberedInOrder)
{
    const auto& tiers = Settings<SeasonPass::SeasonPassService>().seasonPassProgressInfo;
    ASSERT_FALSE(tiers.empty());
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_EQ(tiers[i].level, int(i) + 1);
        EXPECT_GT(tiers[i].ticketsRequired, 0);
    }
}

// Each of these is spent or counted somewhere, so the store sells it.
TEST_F(StoreContentTest, TheCurrenciesOfTheEventsHaveASourceInTheStore)
{
    const auto& store = Settings<Store::StoreService>();
    for (const ItemType type : {ItemType::RedCrystal, ItemType::SeasonPassTicket, ItemType::VIPPoints}) {
        const auto sells = [type](const StoreItem& item) { return item.rewards.at(0).Type == type; };
        EXPECT_TRUE(std::ranges::any_of(store.dailyOffersBucket, sells) ||
            std::ranges::any_of(store.storeItems.Values(), sells))
            << NameOf(type);
    }
}

} // namespace
