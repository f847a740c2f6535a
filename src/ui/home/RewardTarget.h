#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"
#include "items/ItemType.h"

namespace KGInfrastructure {

// While its node is on the screen, rewards of its type fly there.
class RewardTarget : public Component {
public:
    explicit RewardTarget(Items::ItemType type) : RewardType(type) {}

    const Items::ItemType RewardType;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KGInfrastructure
