#pragma once

#include "framework/services/KGService.h"
#include "progression/workshop/CombatStatAggregator.h"
#include "progression/workshop/WorkshopConfiguration.h"
#include "progression/workshop/WorkshopNamespace.h"
#include "ui/home/HomeMode.h"

namespace KGInfrastructure {
class AnalyticsService;
class FeatureUnlockService;
} // namespace KGInfrastructure

namespace Items {
class ItemsService;
}

namespace Workshop {

class WorkshopView;

// Sells the permanent upgrades, fills the workshop's tab while it is selected, and renews the player's combat stats
// once a frame.
class WorkshopService : public KGService<WorkshopConfiguration, WorkshopNamespace> {
public:
    WorkshopService(WorkshopView& view, Node& redIndicator);

    void Initialize() override;

    // Buys as many of `combo` levels as the player can pay for, and tells the tiles even when that is none. A purchase
    // is reported when something was bought and it is not the repeat of a held button: a hold is one purchase.
    void Upgrade(const WorkshopUpgradeConfig& config, int combo, bool repeat = false);

    // The stat that an upgrade raises, with every bonus, as its tile shows it.
    std::string GetTotalEffectValue(WorkshopUpgradeType type) const;

    void Tick(std::int64_t timestamp);

private:
    void OnPlayerLoggedIn();
    void OnHomeModeChanged(HomeMode mode);
    void OpenWorkshop();

    Injected<AnalyticsService> _analyticsService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<Items::ItemsService> _itemsService{this};
    CombatStatAggregator _aggregator{this};
    Ref<WorkshopView> _view;
    Ref<Node> _redIndicator;
};

} // namespace Workshop
