#pragma once

#include "base/Enum.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Sprite.h"
#include "ui/View.h"

namespace Duels {

class DuelBoardSlotView;

// What a skill's effect looks like on a slot, beyond its mark among the slot's marks: a player must see at a glance
// that an egg cannot move, burns, is shielded, hides, or that an empty slot holds something.
#define SKILL_LOOK_VALUES(X) X(Badge) X(Frozen) X(Burning) X(Shielded) X(Marked) X(Veiled)
NAMED_ENUM(SkillLook, SKILL_LOOK_VALUES);

// How far a freeze has thawed: it shows full, then normal, then low, a third of its time each.
#define FROZEN_LOCK_STATE_VALUES(X) X(Full) X(Normal) X(Low)
NAMED_ENUM(FrozenLockState, FROZEN_LOCK_STATE_VALUES);

// One skill's mark on a slot: its icon among the slot's marks, placed by the skill's priority, and for the looks
// that call for it a tint over the whole slot. The task of the effect destroys it when the effect ends.
class SkillEffectView : public Box {
public:
    SkillEffectView(Sprite icon, int priority, SkillLook look);

    // Adds the view to the slot.
    static SkillEffectView& Show(DuelBoardSlotView& slot, Sprite icon, int priority, SkillLook look);

    // How strong a fading effect still is.
    void SetStrength(float strength);
    // Shows the freeze's stage. Throws std::out_of_range for a value that is no stage.
    void ActivateState(FrozenLockState state);

    SkillLook Look() const { return _look; }
    int Priority() const { return _priority; }
    Node* Overlay() const { return _overlay ? &*_overlay : nullptr; }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    Sprite _icon;
    int _priority;
    SkillLook _look;
    Ref<Node> _overlay;
};

} // namespace Duels
