/*
 * Connects the store's settings, the player's purchase records and the store screen. Login and
 * each new day settle the list of daily deals, which is kept as ids in the player's data and
 * looked up in the settings when needed. The free deal among them is cached for the badge.
 * OpenStore rebuilds the screen from these sources, and its chest buttons lead back to
 * PurchaseChest, which then refreshes the chest levels. Other purchases reach this service as
 * signals, which it answers by asking for the state to be replicated.
 */
#include "events/store/StoreService.h"

#include "events/seasonpass/SeasonPassNamespace.h"
#include "events/store/StoreSignals.h"
#include "events/store/view/StoreItemWidget.h"
#include "events/store/view/StoreView.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/ListExtensions.h"
#include "items/chests/ChestsService.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/notifications/NotificationService.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>

namespace Store {
namespace {

using Items::ItemState;

// An item without rewards ranks as None, which keeps the sort of the deals from reading an empty
// list.
Items::Rarity RarityOf(const StoreItem& item)
{
    return item.rewards.empty() ? Items::Rarity::None : item.rewards.front().Rarity;
}

} // namespace

StoreService::StoreService(StoreView& view) : _view(view) {}

void StoreService::Initialize()
{
    Subscribe<ItemPurchasedSignal>(&StoreService::OnItemPurchased);
    Subscribe<PlayerLoggedInSignal>(&StoreService::OnPlayerLoggedIn);
    Subscribe<DayMoveOnSignal>(&StoreService::OnNewDay);
    Subscribe<InAppPurchaseSucceedSignal>(&StoreService::OnInAppPurchase);
}

void StoreService::OnInAppPurchase()
{
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("in_app_purchase");
}

void StoreService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.badgeData;
    _featureUnlockService->Register({.Name = "Store",
        .Description = "Visit the store to purchase items, boosts, and exclusive offers.",
        .Sprite = GameSprite::StoreBadge,
        .Condition = badge.Condition});
    // The badge gets functions, not values, so the red dot can follow the purchase records as they
    // change.
    _badgeService->RegisterBadge(_badge, badge, [this] { OpenStore(); }, [this] { return IsFreeDealWaiting(); });
    // Deals are drawn here only when none are stored, so logging in again on the same day does not
    // by itself shuffle them.
    if (Data().DailyOffersIds.empty())
        GenerateRandomDailyRewards(Data().DailyOffersIds);
    FindFreeDeal();
}

// Deals that the settings no longer hold are drawn anew, once; when the bucket has no free deal at all, there is none
// to point the red dot at.
void StoreService::FindFreeDeal()
{
    const auto find = [this]() -> std::optional<StoreItem> {
        for (const StoreItem& deal : DailyDeals())
            if (deal.IsFree())
                return deal;
        return std::nullopt;
    };
    _freeDailyRewardStoreItem = find();
    if (!_freeDailyRewardStoreItem) {
        // The redraw replaces the whole list, priced deals included, not just the free entry. The
        // second search may still find nothing, and then the cached deal stays empty.
        GenerateRandomDailyRewards(Data().DailyOffersIds);
        _freeDailyRewardStoreItem = find();
    }
}

bool StoreService::IsFreeDealWaiting() const
{
    // The player is tested before Data is read, as the badge may ask before anyone has logged in.
    if (!_freeDailyRewardStoreItem || !Player())
        return false;
    const auto& products = Data().PurchasedProducts;
    return std::ranges::find(products, _freeDailyRewardStoreItem->id, &Promotions::PurchasedItemData::Id) ==
        products.end();
}

std::vector<StoreItem> StoreService::DailyDeals() const
{
    std::vector<StoreItem> deals;
    // Walking the ids, not the bucket, keeps the drawn order: the free deal first, then the sorted
    // ones. The deals are copies, so changing them leaves the settings alone.
    for (const std::string& id : Data().DailyOffersIds)
        if (const auto deal = std::ranges::find(Configuration.dailyOffersBucket, id, &StoreItem::id);
            deal != Configuration.dailyOffersBucket.end())
            deals.push_back(*deal);
    return deals;
}

void StoreService::OnNewDay(KGDate)
{
    GenerateRandomDailyRewards(Data().DailyOffersIds);
    // Needed after the draw because the draw leaves the cached deal untouched when no free one
    // qualifies, and yesterday's would linger.
    FindFreeDeal();
}

void StoreService::OnItemPurchased()
{
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("item_purchased");
}

// A bucket without free or without priced deals gives a shorter list rather than none.
void StoreService::GenerateRandomDailyRewards(std::vector<std::string>& ids)
{
    // The list is usually the player's own stored one, so clearing it discards the previous deals
    // at once.
    ids.clear();
    std::vector<StoreItem> free;
    std::vector<StoreItem> priced;
    for (const StoreItem& deal : Configuration.dailyOffersBucket)
        if (IsConditionMet(deal.condition))
            (deal.IsFree() ? free : priced).push_back(deal);

    if (!free.empty()) {
        _freeDailyRewardStoreItem = ListExtensions::Random(free);
        ids.push_back(_freeDailyRewardStoreItem->id);
    }
    // One place of the amount belongs to the free deal, so an amount of 4 asks for 3 priced ones.
    // That place is not refilled when there is no free deal, and an amount below 2 leaves no room
    // for priced ones.
    if (priced.empty() || Configuration.dailyOffersAmount < 2)
        return;
    std::vector<StoreItem> picked = ListExtensions::Random(priced, Configuration.dailyOffersAmount - 1);
    // Sorts by the rarity of the first reward, in ascending order; deals of equal rarity stay in
    // the order they were picked.
    std::ranges::stable_sort(picked, {}, RarityOf);
    for (const StoreItem& deal : picked)
        ids.push_back(deal.id);
}

ChestPurchase StoreService::EggChests(int count) const
{
    // A count other than 1 gets the price for ten, so callers should pass only 1 or 10. Eggs do
    // not go into the equipment bag, hence no check for room.
    return {Configuration.eggChestId, count, count == 1 ? Configuration.x1EggChestCost : Configuration.x10EggChestCost,
        false};
}

ChestPurchase StoreService::EquipmentChests(int count) const
{
    return {Configuration.equipmentChestId, count,
        count == 1 ? Configuration.x1EquipmentChestCost : Configuration.x10EquipmentChestCost, true};
}

bool StoreService::PurchaseChest(const ChestPurchase& purchase)
{
    // Needs a loaded player, as the pointer is used without a test.
    const auto& bag = Player()->GetNamespace<Equipments::EquipmentsNamespace>();
    // With 50 places and 41 taken, ten chests would need 51 and are refused, while a single one
    // passes. Room is checked before the cost, so a player short of both hears about the space.
    if (purchase.needsBagRoom && bag.BagSize() < std::ssize(bag.InventoryEquipments) + purchase.count) {
        _notificationService->NotifyMessage({"Not enough space!", ToastColor::Failure});
        return false;
    }
    if (!purchase.cost.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not enough resources", ToastColor::Failure});
        return false;
    }
    // The cost is a negative amount, so using it pays. The chests are then created under their id
    // and used at once, without waiting for the player to open them.
    purchase.cost.Use();
    ItemState::CreateItem(Items::ItemType::LevelChest, purchase.count).AddMetadata({{"id", purchase.chestId}}).Use();
    Player()->GetNamespace<Chests::ChestsNamespace>().IncreaseXp(purchase.chestId, purchase.count);
    _analyticsService->Send(AnalyticEvent::ChestPurchased,
        {{"type", purchase.chestId}, {"size", std::to_string(purchase.count)}});
    // Comes after the experience is added, so that the screen shows the new level and progress.
    RefreshChestLevelAndXp();
    return true;
}

void StoreService::OpenStore()
{
    if (_screenService->currentScreen == ScreenID::StoreScreen)
        return;
    _screenService->OpenScreen(ScreenID::StoreScreen);
    // Tiles are added one by one below, so without this a second visit would show them twice.
    _view->Clear();

    const auto* pass = Player() ? &Player()->GetNamespace<SeasonPass::SeasonPassNamespace>() : nullptr;
    _view->ShowSeason(pass ? pass->Season() : 0);

    std::optional<StoreItem> seasonPassPackage;
    for (const StoreItem& item : Configuration.storeItems.Values()) {
        // Only the first offer in the settings' order is shown, in the season pass's place; later
        // offers get no tile here.
        if (item.category == StoreItemCategory::Offers && !seasonPassPackage)
            seasonPassPackage = item;
    }
    if (seasonPassPackage)
        _view->SeasonPassPackage().Initialize(*seasonPassPackage);

    for (const StoreItem& deal : DailyDeals())
        _view->AddTile(StoreItemCategory::DailyDeals).Initialize(deal);
    // The outer loop fixes the order of the categories, and within each one the items keep the
    // order of the settings.
    for (const StoreItemCategory category :
        {StoreItemCategory::GemsPacks, StoreItemCategory::GoldPacks, StoreItemCategory::FragmentsDeals})
        for (const StoreItem& item : Configuration.storeItems.Values())
            if (item.category == category)
                _view->AddTile(category).Initialize(item);
    InitializeChests();
}

void StoreService::InitializeChests()
{
    RefreshChestLevelAndXp();
    const auto bind = [this](StoreView::ChestButton button, ChestPurchase purchase) {
        // The purchase is captured by value because the button is tapped long after this function
        // has returned.
        _view->OfferChests(button, purchase.cost, [this, purchase] { PurchaseChest(purchase); });
    };
    bind(StoreView::ChestButton::X1Eggs, EggChests(1));
    bind(StoreView::ChestButton::X10Eggs, EggChests(10));
    bind(StoreView::ChestButton::X1Equipment, EquipmentChests(1));
    bind(StoreView::ChestButton::X10Equipment, EquipmentChests(10));
}

// A chest is at its top level when only one entry of its table is left: that last entry is never reached.
void StoreService::RefreshChestLevelAndXp()
{
    if (!Player())
        return;
    for (const std::string& id : {Configuration.equipmentChestId, Configuration.eggChestId}) {
        const auto& expPerLevel = _chestsService->GetLevelChest(id).ExpPerLevel;
        const int level = _chestsService->GetChestLevel(id);
        const int xp = _chestsService->Data().GetChestXp(id);
        // Levels count from 0 in the table and from 1 on the screen.
        ChestLevelState state{.chestId = id, .level = level + 1};
        // With a table of 5 entries, level 3 reads "MAX". At level 2 the third entry is the goal:
        // 12 experience of 30 reads "12/30" and fills 0.4 of the bar.
        if (std::ssize(expPerLevel) == level + 2) {
            state.xpText = "MAX";
            state.fill = 1;
        } else {
            const int needed = expPerLevel.at(level);
            state.xpText = fmt::format("{}/{}", xp, needed);
            state.fill = needed > 0 ? float(xp) / float(needed) : 1.0f;
        }
        _view->ShowChestLevel(id == Configuration.eggChestId, state);
    }
}

} // namespace Store
