#pragma once

#include "base/Decimal.h"
#include "duels/DuelsVulnerableEggAlgo.h"
#include "engine/widgets/Sprite.h"
#include "framework/Prelude.h"

#include <functional>
#include <string>
#include <vector>

namespace Duels {

class DuelBoardSlotView;
struct DuelOwnerData;

// Where a skill looks for its targets: its own egg, its own board, the other board, or nowhere on a board.
#define SKILL_TARGET_TYPE_VALUES(X) X(Self) X(Team) X(Enemies) X(External)
NAMED_ENUM(SkillTargetType, SKILL_TARGET_TYPE_VALUES);

// Runs one skill, and presents it to the player. The duel asks it when a slot's skill charge is full.
class IDuelSkillManager {
public:
    using TargetFinder = std::function<std::vector<DuelBoardSlotView*>()>;

    virtual ~IDuelSkillManager() = default;

    virtual Sprite SkillIcon() const = 0;

    // Rich text, for an egg with that many stars.
    virtual std::string Description(int rank) const = 0;

    // Duel seconds from one firing to the next, for an egg with that many stars.
    virtual Decimal ChargeDuration(int rank) const = 0;

    virtual SkillTargetType TargetType() const { return SkillTargetType::Self; }
    virtual bool Filter(const DuelBoardSlotView& /*slot*/) const { return true; }
    virtual int Targets(int /*rank*/) const { return 1; }
    virtual DuelsVulnerableEggAlgo LookupAlgo() const { return DuelsVulnerableEggAlgo::Random; }

    // The targets are chosen when the skill asks for them.
    virtual void Activate(const DuelOwnerData& ownerData, DuelBoardSlotView& source, TargetFinder targets) = 0;
};

} // namespace Duels
