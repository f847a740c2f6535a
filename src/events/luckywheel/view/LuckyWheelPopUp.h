#pragma once

#include "events/luckywheel/LuckyWheelService.h"
#include "ui/popups/IPopUp.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace LuckyWheel {

// The wheel, its prizes and the spin button. A spin is paid and granted at the tap; the wheel then turns to the prize,
// and the close button waits for it.
class LuckyWheelPopUp : public IPopUp {
public:
    static constexpr float WheelSize = 720;

    void Initialize(const DailySpinPopUpArgs& args);
    void StartSpin();

protected:
    void Build() override;

private:
    Element<Node> Wheel();
    void AddSegments();

    // The prize's counters wait until the wheel has stopped, or until the pop-up has gone.
    Task<> Turn(SpinOutcome outcome, int angle, float seconds);

    DailySpinPopUpArgs _args;
    bool _isSpinning = false;
    std::vector<Ref<Image>> _rewardsImages;
    std::vector<Ref<Text>> _amountTexts;

    BOUND(Node, _spinner);
    BOUND(Button, _spinButton);
    BOUND(KGRewardView, _spinCost);
};

} // namespace LuckyWheel
