#pragma once

#include "items/eggs/EggInfo.h"
#include "ui/popups/IPopUp.h"

#include <optional>

namespace Eggs {

class EggInfoGenericComponent;

struct EggInfoFullScreenPopUpArgs {
    // What the arrows page through. A gap stands for an empty team slot.
    std::vector<std::optional<EggInfo>> Eggs{};
    int CurrentEggIndex = 0;

    // Whether these eggs may join the team.
    bool Unlocked = false;

    RECORD(EggInfoFullScreenPopUpArgs, FIELD(Eggs), FIELD(CurrentEggIndex), FIELD(Unlocked));
};

// One egg at full size, with the buttons that raise its stars and put it into the team or take it out. The egg is
// always shown as the player's record has it now.
class EggInfoFullScreenPopUp : public IPopUp {
public:
    void Initialize(const EggInfoFullScreenPopUpArgs& args);

    // The nearest egg on that side, or -1.
    int GetLeftEggIndex() const { return FindEgg(-1); }
    int GetRightEggIndex() const { return FindEgg(+1); }

    void UpgradeEgg();
    void SummonEgg();
    void RemoveEgg();

protected:
    void Build() override;

private:
    Element<Node> BuildFooter();
    int FindEgg(int direction) const;
    void ShowEgg(int index);

    EggInfoFullScreenPopUpArgs _args;
    EggInfo _currentEgg;

    BOUND(EggInfoGenericComponent, eggInfoComponent);
    BOUND(Button, leftEggButton);
    BOUND(Button, rightEggButton);
    BOUND(Button, upgradeEggButton);
    BOUND(Text, gemsUpgradeCostText);
    BOUND(Button, summonEggButton);
    BOUND(Button, removeEggButton);
};

} // namespace Eggs
