#pragma once

#include "framework/services/KGService.h"
#include "framework/utils/BindableProperty.h"
#include "items/ItemType.h"
#include "items/convert/ConvertMasterConfiguration.h"

namespace Items {
class ItemsService;
}

namespace KGInfrastructure {
class AnalyticsService;
class BadgeService;
class FeatureUnlockService;
class KGBadgeView;
class PopUpService;
} // namespace KGInfrastructure

namespace ConvertMaster {

struct ConvertClaimedPayload;

// Turns the player's gold bags into gold, at a rate that grows with stage progress. It is entered through its badge.
class ConvertMasterService : public KGService<ConvertMasterConfiguration> {
public:
    void Initialize() override;

    void OpenConvertor();

    // The whole gold or experience that so many SegmentedGold or SegmentedExp bags are worth now, without any event.
    double Cast(double bags, Items::ItemType type) const;

private:
    void OnPlayerLoggedIn();
    void OnConvertClaimed(const ConvertClaimedPayload& claim);
    int Bags() const;

    Injected<Items::ItemsService> _itemsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<PopUpService> _popUpService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<AnalyticsService> _analyticsService{this};

    BindableProperty<Ref<KGBadgeView>> _badge;
};

} // namespace ConvertMaster
