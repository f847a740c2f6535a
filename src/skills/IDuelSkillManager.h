#pragma once

#include "base/Decimal.h"
#include "duels/DuelsVulnerableEggAlgo.h"
#include "engine/widgets/Sprite.h"
#include "framework/Prelude.h"
#include "skills/DuelSkill.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace Duels {

class DuelBoardSlotView;
struct DuelOwnerData;
struct DuelSkillsSettings;

// Where a skill looks for its targets: its own egg, its own board, the other board, or nowhere on a board.
#define SKILL_TARGET_TYPE_VALUES(X) X(Self) X(Team) X(Enemies) X(External)
NAMED_ENUM(SkillTargetType, SKILL_TARGET_TYPE_VALUES);

// Runs one skill, and presents it to the player. The duel asks it when a slot's skill charge is full.
class IDuelSkillManager {
public:
    using TargetFinder = std::function<std::vector<DuelBoardSlotView*>()>;

    virtual ~IDuelSkillManager() = default;

    virtual Sprite SkillIcon() const = 0;
    virtual DuelSkill Skill() const { return DuelSkill::None; }
    virtual SkillTargetType TargetType() const { return SkillTargetType::Self; }
    virtual DuelsVulnerableEggAlgo LookupAlgo() const { return DuelsVulnerableEggAlgo::Random; }

    // Where the skill's mark stands among the marks on one slot: lower first.
    virtual int VisualPriority() const { return 0; }

    // Duel seconds from one firing to the next, for an egg with that many stars.
    virtual Decimal ChargeDuration(int rank) const = 0;

    // How many slots the board is asked for; 20 asks for every slot that passes the filter.
    virtual int Targets(int /*rank*/) const { return 1; }
    virtual bool Filter(const DuelBoardSlotView& /*slot*/) const { return true; }

    // Rich text, for an egg with that many stars.
    virtual std::string Description(int rank) const = 0;

    // The targets are chosen when the skill asks for them.
    virtual void Activate(const DuelOwnerData& ownerData, DuelBoardSlotView& source, TargetFinder targets) = 0;

    // Takes the skill's record from the duel's settings, and checks it. Returns the manager that serves the skill.
    virtual IDuelSkillManager* Configure(const DuelSkillsSettings& /*settings*/) { return this; }

    // The value at the egg's stars, and in green the value at the next star. The green part is left out where it
    // would say nothing and break the sentence: at the last star, and where the next star brings the same value
    // ("Shocks 1 enemy", never "Shocks 1(1) enemy" or "for 4.4(Max)x damage").
    template <class T>
    static std::string GetSkillFullDescriptionFormat(int rank, const std::vector<T>& effectPerRank)
    {
        const T& value = effectPerRank.at(std::size_t(rank));
        if (rank > 11 || effectPerRank.at(std::size_t(rank + 1)) == value)
            return fmt::format("{}", value);
        return fmt::format("{}<color=#00FF00>({})</color>", value, effectPerRank.at(std::size_t(rank + 1)));
    }
};

} // namespace Duels
