#pragma once

#include "framework/services/KGService.h"
#include "progression/energy/EnergyNamespace.h"
#include "ui/View.h"

namespace KGInfrastructure {
class HomeService;
class WorldTimeService;
} // namespace KGInfrastructure

namespace Reminders {
class PushNotificationService;
}

namespace Energy {

struct EnergyConfiguration : Configuration {
    // Before any upgrade, and without the membership.
    int maxEnergy = 0;

    // For one point. With 0 nothing refills.
    int energyFillDurationInSeconds = 0;

    RECORD(EnergyConfiguration, REMOTE_FIELD_AS(maxEnergy, "MaxEnergy"),
        REMOTE_FIELD_AS(energyFillDurationInSeconds, "EnergyFillDuration"));
};

// Keeps the energy's capacity up to date and refills it on the server's clock, which also makes up for time away.
// Energy is spent and granted as an item.
class EnergyService : public KGService<EnergyConfiguration, EnergyNamespace> {
public:
    static constexpr int PremiumCapacity = 5;

    // The texts count down to the next point.
    explicit EnergyService(std::vector<Ref<Text>> fillTexts);

    void Initialize() override;

    // 0 when it is full, and when it never will be.
    int GetLeftSecondsForMaxEnergy() const;

private:
    void OnPlayerLoggedIn();
    void Tick(std::int64_t now);
    void UpdateCapacity();
    void Refill(std::int64_t now);
    void ShowTimer(std::int64_t now);

    bool IsFull() const { return Data().Energy() >= Data().MaxEnergy(); }
    std::int64_t IntervalMilliseconds() const { return std::int64_t(Configuration.energyFillDurationInSeconds) * 1000; }

    Injected<HomeService> _homeService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Injected<Reminders::PushNotificationService> _pushNotificationService{this};
    std::vector<Ref<Text>> energyFillTexts;
};

} // namespace Energy
