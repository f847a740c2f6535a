#pragma once

#include "ui/kit/Buttons.h"

namespace KGInfrastructure {

// A buy button to hold down. A press fires once; holding on fires again, faster and faster, and for growing amounts,
// until the finger leaves or the button stops being interactable.
//
//     Make<KGSpeedyUpgradeButton>("Upgrade").AsColumn(0).Bind(upgradeButton).With(kit::Price())
class KGSpeedyUpgradeButton : public kit::FaceButton {
public:
    explicit KGSpeedyUpgradeButton(std::string label = {});

    // The one listener, which gets the amount to apply now. A press without one is a failure.
    std::function<void(int amount)> OnSpeedyUpgrade;

    // While the listener runs: whether this fire goes on with a hold, rather than starting a press.
    bool IsRepeat() const { return _repeat; }

    // In seconds. Each time that it has repeated for `speedupTime`, the interval is divided by `speedupFactor`.
    float initialDelay = 0.35f;
    float startInterval = 0.25f;
    float minInterval = 0.05f;
    float speedupTime = 1;
    float speedupFactor = 2;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Task<> HoldRoutine(CancellationToken token);
    Task<> IncreaseUpgradeAmount(CancellationToken token);
    void Fire() const;

    CancellationSource _hold;
    double _upgradeAmount = 1;
    bool _repeat = false;
};

} // namespace KGInfrastructure
