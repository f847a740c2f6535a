#pragma once

#include "events/farm/FarmConfiguration.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class PopUpService;
} // namespace KGInfrastructure

namespace Farm {

// The way into the farm: a timed duel against the scarecrow for gold and experience. The entry only shows the energy
// cost and hands over to the duels, which check and charge it.
class FarmService : public KGService<FarmConfiguration> {
public:
    void Initialize() override;

    void OpenEntrancePopUp();
    void EnterFarm();

private:
    void OnPlayerLoggedIn();

    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<PopUpService> _popUpService{this};
    BadgeSlot _badge;
};

} // namespace Farm
