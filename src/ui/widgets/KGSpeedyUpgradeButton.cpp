/*
 * Runs a cancellable coroutine for each press, which fires the listener, waits, then repeats at a
 * shrinking interval. A second coroutine raises the amount meanwhile. Leaving or disabling the
 * button cancels the hold's token, which both share.
 */
#include "ui/widgets/KGSpeedyUpgradeButton.h"

#include "base/Numbers.h"

#include <algorithm>

namespace KGInfrastructure {
namespace {

constexpr float HoldScale = 0.9f;
constexpr float HoldAnimDuration = 0.15f;
constexpr double GrowthPerSecond = 1.1;

} // namespace

KGSpeedyUpgradeButton::KGSpeedyUpgradeButton(std::string label) : FaceButton(kit::Palettes::Buy, std::move(label))
{
    pressedScale = HoldScale;
    animDuration = HoldAnimDuration;
}

void KGSpeedyUpgradeButton::OnDisable()
{
    FaceButton::OnDisable();
    _hold.Cancel();
}

void KGSpeedyUpgradeButton::OnPointerDown(const PointerEvent& event)
{
    FaceButton::OnPointerDown(event);
    if (!IsInteractable())
        return;
    _hold.Renew();
    HoldRoutine(_hold.Token()).Forget();
}

void KGSpeedyUpgradeButton::OnPointerExit(const PointerEvent& event)
{
    FaceButton::OnPointerExit(event);
    _hold.Cancel();
}

Task<> KGSpeedyUpgradeButton::HoldRoutine(CancellationToken token)
{
    // Each press starts again from 1, whatever an earlier hold had reached.
    _upgradeAmount = 1;
    _repeat = false;
    Fire();
    co_await Delay(initialDelay, token);
    _repeat = true;

    const Task<> growth = IncreaseUpgradeAmount(token);
    // The loop can also end because the button is no longer interactable; the token is not
    // cancelled then, so the endless growth task has to be stopped here.
    const ScopeGuard stopGrowth([&growth] { growth.Cancel(); });
    float interval = startInterval;
    float sinceSpeedup = 0;
    while (IsInteractable()) {
        Fire();
        co_await Delay(ToInt(interval * 1000) / 1000.0, token);
        sinceSpeedup += interval;
        if (sinceSpeedup >= speedupTime) {
            sinceSpeedup = 0;
            // With the defaults the interval goes 0.25, 0.125, 0.0625, then stops at 0.05 rather
            // than 0.03125.
            interval = std::max(interval / speedupFactor, minInterval);
        }
    }
}

Task<> KGSpeedyUpgradeButton::IncreaseUpgradeAmount(CancellationToken token)
{
    for (;;) {
        co_await Delay(1, token);
        _upgradeAmount *= GrowthPerSecond;
    }
}

void KGSpeedyUpgradeButton::Fire() const
{
    // A copy, since the listener may replace itself.
    const auto listener = OnSpeedyUpgrade;
    listener(ToInt(_upgradeAmount));
}

} // namespace KGInfrastructure
