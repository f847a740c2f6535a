#pragma once

#include "base/Decimal.h"
#include "base/Record.h"
#include "framework/Prelude.h"

#include <string>
#include <vector>

// The settings that every skill shares. A skill's own record adds its lists; every list holds one entry for each of
// an egg's star counts, 0 to 12, and is read at the casting egg's stars.
namespace Duels {

// How many entries every per-rank list holds.
inline constexpr int SkillRanks = 13;

struct SkillConfigBase {
    // Duel seconds from one firing to the next.
    std::vector<Decimal> chargeDurationPerRank;
    // Where the skill's mark stands among the marks on one slot: lower first.
    int priority;
    // Rich text with {0}, {1}... for the skill's lists, in the order that its manager gives.
    std::string description;

    RECORD(SkillConfigBase, FIELD(chargeDurationPerRank), FIELD(priority), FIELD(description));
};

struct DurationSkillBase : SkillConfigBase {
    // Duel seconds that an effect lasts.
    std::vector<Decimal> durationPerRank;

    RECORD(DurationSkillBase, FIELDS_OF(SkillConfigBase), FIELD(durationPerRank));
};

// The same as DurationSkillBase, for the two guardian skills whose settings have always been shaped this way.
struct DurationSkillConfigBase : SkillConfigBase {
    std::vector<Decimal> durationPerRank;

    RECORD(DurationSkillConfigBase, FIELDS_OF(SkillConfigBase), FIELD(durationPerRank));
};

// Whether each side is running a skill that it may run only once at a time.
struct SkillActivationState {
    bool IsActiveByEnemy = false;
    bool IsActiveByPlayer = false;

    bool& Of(bool isEnemy) { return isEnemy ? IsActiveByEnemy : IsActiveByPlayer; }
};

} // namespace Duels
