#pragma once

#include "base/Decimal.h"
#include "framework/conditions/KGCondition.h"
#include "items/eggs/EggInfo.h"
#include "ui/View.h"
#include "ui/widgets/KGLockerComponent.h"

#include <optional>

namespace KGInfrastructure {
class KGRewardView;
}

namespace Duels {

class DuelHolderItemView;

// The picture of a summoned egg, which the player drags onto the board.
class DraggableItem : public Node {
public:
    explicit DraggableItem(DuelHolderItemView& item) : _item(&item) {}

    DuelHolderItemView& Item() const { return *_item; }

    // Back in its place, and catching the pointer again.
    void EndDrag();

protected:
    void Awake() override { Listen({Gesture::Drag}); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override { EndDrag(); }

private:
    DuelHolderItemView* _item;
};

// One place of the holder: locked, free, or holding an egg that waits to be dropped.
class DuelHolderItemView : public Node {
public:
    static constexpr float Size = 172;

    void Initialize(std::optional<KGCondition> itemCondition);
    void Summon(const Eggs::EggInfo& egg);
    void TryUpdatePrice(Decimal factor);
    // The price turns red while the mana does not pay for the drop.
    void ShowAffordable(Decimal mana, Decimal factor);
    void OnPlaced();
    void Clear();

    bool IsBusy() const { return busyContainer->IsActive(); }
    bool IsLocked() const { return lockerContainer->IsActive(); }

    std::optional<Eggs::EggInfo> eggInfo;
    std::optional<KGCondition> condition;

protected:
    void Build() override;

private:
    BOUND(Node, busyContainer);
    BOUND(Node, availableContainer);
    BOUND(KGLockerComponent, lockerContainer);
    BOUND(DraggableItem, draggable);
    BOUND(Image, eggImage);
    BOUND(Text, raritySignText);
    BOUND(KGRewardView, equipCost);
};

// The row of places where summoned eggs wait.
class DuelHolderView : public Node {
public:
    static constexpr int Items = 5;

    // One condition for each place; a missing one leaves its place open.
    void Initialize(const std::vector<std::optional<KGCondition>>& holderItemsCondition);

    // Into the first free, open place. False when there is none.
    bool Summon(const Eggs::EggInfo& egg, Decimal dropPriceFactor);
    void RefreshView(Decimal factor);
    void RefreshAffordability(Decimal mana, Decimal factor);

    // The extra place of a skill. Null when no place is locked or one is open already.
    DuelHolderItemView* UnlockExtraSlot();
    void LockExtraSlot();
    void RefreshLockState(bool isLock);

    DuelHolderItemView& Item(int index) const { return *items.at(std::size_t(index)); }

protected:
    void Build() override;

private:
    std::vector<Ref<DuelHolderItemView>> items;
    bool _isExtraSlotWasUnlocked = false;
    Ref<DuelHolderItemView> _extraSlotAvailable;
    std::optional<KGCondition> _extraSlotCondition;
    BOUND(Node, lockerComponent);
};

} // namespace Duels
