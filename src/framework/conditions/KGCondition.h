#pragma once

#include "framework/Prelude.h"

namespace KGInfrastructure {

#define KG_CONDITION_TYPE_VALUES(X) \
    X(MinimumLevel) \
    X(MaximumLevel) X(VIP) X(Progress) X(Premium) X(TreasureHuntActivation) X(PackagePurchased) X(ComingSoon)
NAMED_ENUM(KGConditionType, KG_CONDITION_TYPE_VALUES);

// What the player must have reached for something to be open: {"type": "MinimumLevel", "valueRequire": 5}.
// Settings hold one as a std::optional, and ask with the two functions below.
struct KGCondition {
    // Not met without a player, nor when the required value is not what the type needs.
    bool NotSafeIsMet() const;

    // "Level 12", "VIP 3"
    std::string GetDescription() const;

    KGConditionType type = KGConditionType::MinimumLevel;
    Json valueRequire; // A number or a text.

    RECORD(KGCondition, FIELD(type), FIELD(valueRequire));
};

namespace KGConditionExtensions {

// No condition at all is met.
inline bool IsConditionMet(const std::optional<KGCondition>& condition)
{
    return !condition || condition->NotSafeIsMet();
}

inline std::string Description(const std::optional<KGCondition>& condition)
{
    return condition ? condition->GetDescription() : "Lock";
}

} // namespace KGConditionExtensions

using KGConditionExtensions::IsConditionMet;

} // namespace KGInfrastructure
