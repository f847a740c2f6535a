#pragma once

#include "engine/tweens/Tween.h"
#include "progression/equipment/EquipmentInfoData.h"
#include "ui/View.h"

#include <array>

namespace KGInfrastructure {
class KGRewardView;
}

namespace Equipments {

class EquipmentHolderView;
class EquipmentsNamespace;
class PotionHolderView;

// The equipment tab: the eight slots that the player wears, the running potions, the buttons that drop, equip and
// sort everything at once, and the bag below. It shows what it is given and knows no rules.
class EquipmentView : public Node {
public:
    // Draws it all afresh, scrolled to the top. The buttons are the service's to bind.
    void Open(const EquipmentsNamespace& data, int dropAllFragments);
    void Close();

    void ShowPotions(const std::vector<ActivePotionData>& potions, std::int64_t serverTimestamp);
    void ShowLock(bool isLocked, std::string_view condition);

    BOUND(Button, dropAllButton);
    BOUND(Button, autoEquipButton);
    BOUND(Button, sortButton);

protected:
    void Build() override;

private:
    Element<Node> Slots();
    Element<Node> Actions();
    Element<Node> LockOverlay();
    void AnimateBadge(const EquipmentInfoData* badge);

    std::array<Ref<EquipmentHolderView>, std::size_t(EquipmentType::Badge) + 1> _slots;
    std::vector<Ref<PotionHolderView>> _potionsPool;
    Tween _badgeTween;

    BOUND(ScrollView, equipmentScrollRect);
    BOUND(Node, equipmentContainer);
    BOUND(Image, badgeImage);
    BOUND(Node, potionsSection);
    BOUND(Node, potionsRow);
    BOUND(KGRewardView, dropAllRewards);
    BOUND(Text, bagText);
    BOUND(Node, inventoryHolder);
    BOUND(Node, badgeLockContainer);
    BOUND(Text, lockConditionText);
};

} // namespace Equipments
