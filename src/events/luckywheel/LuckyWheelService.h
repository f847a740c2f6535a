#pragma once

#include "events/luckywheel/LuckyWheelConfiguration.h"
#include "events/luckywheel/LuckyWheelNamespace.h"
#include "framework/services/KGService.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class NotificationService;
class PopUpService;
} // namespace KGInfrastructure

namespace LuckyWheel {

struct DailySpinPopUpArgs {
    int AmountOfPrizes = 0;
    int Cost = 0;
    std::vector<Items::ItemState> Prizes;
    int SpinDuration = 0;

    RECORD(DailySpinPopUpArgs, FIELD(AmountOfPrizes), FIELD(Cost), FIELD(Prizes), FIELD(SpinDuration));
};

// What a paid spin drew. The prize has been granted already; its counters wait under `Key` for the wheel to stop.
struct SpinOutcome {
    int Index = 0;
    Items::ItemState Prize;
    int Key = 0;
};

// A prize wheel paid with red crystals. A spin is decided, paid, granted and saved at the tap; the wheel's turn only
// shows the outcome.
class LuckyWheelService : public KGService<LuckyWheelConfiguration, LuckyWheelNamespace> {
public:
    void Initialize() override;

    // The badge's action.
    void OpenSpinner();

    // Pays for a spin on a wheel as the pop-up shows it, and grants one of its prizes. Nothing when the crystals do not
    // suffice, which a toast says.
    std::optional<SpinOutcome> Spin(const DailySpinPopUpArgs& wheel);

    bool CanAffordSpin() const { return Data().RedCrystals() >= Configuration.CrystalCost; }

private:
    void OnPlayerLoggedIn();

    Injected<AnalyticsService> _analyticsService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<PopUpService> _popUpService{this};
    BadgeSlot _badge;
};

} // namespace LuckyWheel
