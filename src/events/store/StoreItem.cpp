/*
 * Decides whether a store item can be bought and carries the purchase out. Purchase first runs the
 * full eligibility check, then applies the price and the rewards, records the sale, and finally
 * tells the listeners and analytics. The purchase record closes the loop: what Purchase writes
 * there is what blocks the next attempt for offers and daily deals.
 */
#include "events/store/StoreItem.h"

#include "events/promotions/PromotionsNamespace.h"
#include "events/store/StoreService.h"
#include "events/store/StoreSignals.h"
#include "framework/time/WorldTimeService.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "ui/notifications/NotificationService.h"

#include <algorithm>

namespace Store {
namespace {

using Items::ItemState;
using Items::ItemType;

void Refuse(std::string message)
{
    ServiceLocator::Get<NotificationService>().NotifyMessage({std::move(message), ToastColor::Failure});
}

// Turns a missing player into an exception, so that callers can use the reference without a test
// of their own.
KGPlayer& CurrentPlayer()
{
    KGPlayer* player = ServiceLocator::Get<StoreService>().Player();
    if (!player)
        throw std::logic_error("No player is loaded.");
    return *player;
}

// Offers and deals stay bought while their record lasts; other packs may be bought again.
bool IsBlockedByRecord(const StoreItem& item)
{
    if (item.category != StoreItemCategory::Offers && item.category != StoreItemCategory::DailyDeals)
        return false;
    const auto& products = CurrentPlayer().GetNamespace<Promotions::PromotionsNamespace>().PurchasedProducts;
    // Only the presence of a record counts here. Its expiry is not compared with the clock, so an
    // item stays blocked until the record is removed.
    return std::ranges::find(products, item.id, &Promotions::PurchasedItemData::Id) != products.end();
}

} // namespace

bool CanPay(const std::vector<ItemState>& price)
{
    // Two entries of -60 coins would each pass with 100 coins in the purse; merged into -120 they
    // fail, as they should. Entries merge only when both type and metadata match.
    std::vector<ItemState> totals;
    for (const ItemState& entry : price) {
        const auto same = std::ranges::find_if(totals,
            [&](const ItemState& total) { return total.Type == entry.Type && total.Metadata == entry.Metadata; });
        if (same == totals.end())
            totals.push_back(entry);
        else
            same->amount += entry.amount;
    }
    return std::ranges::all_of(totals, &ItemState::ItCanBeUse);
}

bool HasRoomFor(const std::vector<ItemState>& rewards)
{
    double pieces = 0;
    for (const ItemState& reward : rewards)
        if (reward.Type == ItemType::Equipment)
            pieces += reward.amount;
    // Rewards without equipment need no bag, so this returns before the player is looked up.
    if (pieces <= 0)
        return true;
    const auto& bag = CurrentPlayer().GetNamespace<Equipments::EquipmentsNamespace>();
    // With 50 places and 48 taken, 2 pieces fit and 3 do not. The subtraction is done in doubles,
    // so an overfull bag gives a negative number instead of wrapping round.
    return double(bag.BagSize()) - double(bag.InventoryEquipments.size()) >= pieces;
}

bool StoreItem::IsEligibleToPurchase() const
{
    // This refusal shows no toast, unlike the two below.
    if (IsBlockedByRecord(*this))
        return false;
    if (!HasRoomFor(rewards)) {
        Refuse("Not enough space!");
        return false;
    }
    if (!CanPay(price)) {
        Refuse("Not enough resources");
        return false;
    }
    return true;
}

bool StoreItem::Purchase() const
{
    if (!IsEligibleToPurchase())
        return false;
    // Price amounts are negative, so using an entry takes it from the player. Everything was
    // checked beforehand, so that a purchase is not refused halfway through the payment.
    for (const ItemState& cost : price)
        cost.Use();
    for (const ItemState& reward : rewards)
        reward.Use();

    auto& record = CurrentPlayer().GetNamespace<Promotions::PromotionsNamespace>();
    switch (purchaseExpireType) {
    case PurchaseExpireType::Permanent: record.AddPurchasedProductToRecord({id, PermanentExpiry}); break;
    case PurchaseExpireType::Daily:
        record.AddPurchasedProductToRecord(
            {id, ServiceLocator::Get<WorldTimeService>().GetNextDayDateTime().ToUnixMilliseconds()});
        break;
    case PurchaseExpireType::None: break;
    }
    // Raised after the rewards and the record are in place, because the store answers it by
    // replicating the player's state.
    if (type == StoreItemType::IAP)
        SignalBus::Get<InAppPurchaseSucceedSignal>().Invoke();

    const bool isGift = type == StoreItemType::IAP;
    // Only the first price entry is reported, with its negative sign; a gift or a free item
    // reports 0.
    ServiceLocator::Get<AnalyticsService>().Send(AnalyticEvent::Purchased,
        {{"type", name}, {"price_type", isGift ? "IAP" : (price.empty() ? "" : NameOf(price.front().Type))},
            {"price_value", isGift || price.empty() ? 0.0 : price.front().amount}, {"rewards", WriteJson(rewards)}});
    return true;
}

} // namespace Store
