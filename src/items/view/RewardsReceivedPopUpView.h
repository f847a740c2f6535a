#pragma once

#include "items/ItemState.h"
#include "items/RewardsContextType.h"
#include "ui/popups/IPopUp.h"

#include <memory>

namespace Items {

class RewardScreenContentView;

struct RewardsReceivedPopUpViewArgs {
    std::string Title;
    std::vector<ItemState> Rewards;
    RewardsContextType ContextType = RewardsContextType::None;

    // Shared with every copy, so that a pop-up that is interrupted and reopens grants nothing twice. Make a new record
    // for each opening.
    std::shared_ptr<bool> isGranted = std::make_shared<bool>(false);

    // Applied in the same moment as the first page's grant, so that no save holds the one without the other: what was
    // paid out ahead of the pop-up, and is now taken back to be granted again in the list.
    std::vector<ItemState> SettledWithGrant;

    RECORD(RewardsReceivedPopUpViewArgs, FIELD(Title), FIELD(Rewards), FIELD(ContextType));
};

// Grants a list of rewards as it opens, reveals them one by one, and closes on a tap or by itself. Rewards below 1 are
// dropped. A long list comes in pages, each granted when it opens.
//
//     _popUpService->Open<RewardsReceivedPopUpView>(
//         RewardsReceivedPopUpViewArgs{"VICTORY", rewards, RewardsContextType::DuelVictory});
class RewardsReceivedPopUpView : public IPopUp {
public:
    static constexpr bool MustBeShown = true;
    static constexpr int RewardsPerPage = 16;

    void Initialize(const RewardsReceivedPopUpViewArgs& args);

    void Close() override;
    void CloseSync() override;

protected:
    void Build() override;

private:
    static constexpr int UsualGap = 250;
    static constexpr int HurriedGap = 10;

    void MakeRoomFor(std::size_t rewards);
    void ShowBanner(RewardsContextType context, const std::string& title);
    Task<> Reveal(std::vector<ItemState> rewards, RewardsContextType context);
    void AddSquare(const ItemState& reward);
    void InviteTap();
    Task<> CountDown(int seconds);

    int _animationSpeed = UsualGap; // Milliseconds between two squares.
    CancellationSource _countDown;

    BOUND(Node, lights);
    BOUND(Node, bannerPlace);
    BOUND(Node, rewardsTitle);
    BOUND(Node, rewardsContainer);
    BOUND(Node, nothingText);
    BOUND(Text, tapToContinueText);
    BOUND(Text, autoCloseText);
    BOUND(Button, speedUpButton);
};

} // namespace Items
