#pragma once

#include "events/promotions/PromotionsNamespace.h"
#include "events/store/StoreConfiguration.h"
#include "framework/services/KGService.h"
#include "framework/time/KGDate.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
class NotificationService;
class ScreenService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Chests {
class ChestsService;
}

namespace Store {

class StoreView;

// The level chests that the store sells, singly or by ten.
struct ChestPurchase {
    std::string chestId;
    int count = 1;
    Items::ItemState cost;
    bool needsBagRoom = false;
};

// Runs the store: its catalogue and purchase records, today's deals, the level chests, its badge and its screen.
// The purchase records live in the promotions' partition, which the offers and promo codes share.
class StoreService : public KGService<StoreConfiguration, Promotions::PromotionsNamespace> {
public:
    explicit StoreService(StoreView& view);

    void Initialize() override;

    // Builds the screen afresh and shows it, unless it is showing already.
    void OpenStore();

    // Draws today's deals into `ids`: the free one first, then the priced ones by rarity.
    void GenerateRandomDailyRewards(std::vector<std::string>& ids);

    // Buys chests with the cost that the settings give. False, with a toast, when the bag or the purse is too small.
    bool PurchaseChest(const ChestPurchase& purchase);
    ChestPurchase EggChests(int count) const;
    ChestPurchase EquipmentChests(int count) const;

    void InitializeChests();
    void RefreshChestLevelAndXp();

    // Whether today's free deal is still to be taken. False when the bucket gives none.
    bool IsFreeDealWaiting() const;

    // The deals of the bucket with those ids, in their order. Unknown ids are skipped.
    std::vector<StoreItem> DailyDeals() const;

private:
    void OnPlayerLoggedIn();
    void OnNewDay(KGDate date);
    void OnItemPurchased();
    void OnInAppPurchase();
    void FindFreeDeal();

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<Chests::ChestsService> _chestsService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<ScreenService> _screenService{this};
    Ref<StoreView> _view;
    BadgeSlot _badge;
    std::optional<StoreItem> _freeDailyRewardStoreItem;
};

} // namespace Store
