/*
 * Declares the idle-rewards pop-up, which learns the time, rewards and premium state through the
 * functions in its arguments.
 */
#pragma once

#include "events/idlerewards/IdleRewardsService.h"
#include "ui/popups/IPopUp.h"

namespace Items {
class SquareItemRewardWidget;
}

namespace kit {
class Bar;
}

namespace IdleRewards {

class IdleRewardContainer;

// What has piled up since the last claim, drawn again every second while it is open.
class IdleRewardsPopUp : public IPopUp {
public:
    void Initialize(const IdleRewardsPopUpArgs& args);

    void Claim();
    void ClaimX2();

    void Close() override;
    void CloseSync() override;

protected:
    void Build() override;

private:
    void Redraw();
    Task<> Refresh();

    // Kept whole, because Redraw and ClaimX2 call its functions long after Initialize has
    // returned.
    IdleRewardsPopUpArgs _args;
    // Emptied and refilled by each Redraw; while it is empty, neither claim does anything.
    std::vector<Ref<Items::SquareItemRewardWidget>> _squares;
    // Ends the Refresh loop.
    bool _closed = false;
    // Set once Refresh has started, so that it starts only once.
    bool _refreshing = false;

    BOUND(Node, extraRewardsContent);
    BOUND(Text, maxIdleDurationText);
    BOUND(IdleRewardContainer, goldPerHour);
    BOUND(IdleRewardContainer, expPerHour);
    BOUND(Text, totalTimeText);
    BOUND(kit::Bar, totalTimeBar);
    BOUND(Button, claimButton);
    BOUND(Button, claimX2Button);
    BOUND(Node, lockX2);
    BOUND(Node, unlockX2);
};

} // namespace IdleRewards
