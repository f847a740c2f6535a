#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/Prelude.h"

#include <string>

namespace Duels {

// Runs one skill, and presents it to the player.
class IDuelSkillManager {
public:
    virtual ~IDuelSkillManager() = default;

    virtual Sprite SkillIcon() const = 0;

    // Rich text, for an egg with that many stars.
    virtual std::string Description(int rank) const = 0;
};

} // namespace Duels
