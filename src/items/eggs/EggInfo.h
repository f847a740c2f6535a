#pragma once

#include "base/Decimal.h"
#include "items/eggs/EggState.h"

namespace Engine {
class Sprite;
}

namespace Eggs {

struct EggConfig;
struct StarUpgradeConfigData;

// One egg as the game handles it. It finds its catalogue entry by the id in its state.
struct EggInfo {
    EggInfo() = default;
    explicit EggInfo(int id) : State{.id = id} {}

    // A copy whose duel factors are 1 again.
    EggInfo Clone() const
    {
        EggInfo clone;
        clone.State = State;
        return clone;
    }

    // Throws for an id that the catalogue lacks, and so does everything below that needs the entry. A refresh of the
    // settings replaces it: do not keep it across a wait.
    const EggConfig& Config() const;
    Sprite EggSprite() const;

    // The catalogue's values, grown by stars and level. Health and attack carry the duel factors.
    Decimal HP() const;
    Decimal ATK() const;
    Decimal SPD() const;
    int AOE() const;

    // The price of the next star, or of unlocking a locked egg. Null at the last star.
    const StarUpgradeConfigData* NextStar() const;

    // Whether the egg has the shards for being unlocked, or for its next star.
    bool IsUnlockAvailable() const;
    bool IsUpgradeAvailable() const;

    // Spends the shards for one more star. The caller tests first, and pays the gems.
    void UpgradeEgg();

    // Turns the gathered experience into as many levels as it is worth, and tells whether there were any.
    bool TryLevelUp(int& levelUpCounter);

    EggState State;

    // Only the copies that fight in a duel carry other values.
    Decimal DuelExtraHealthFactor = 1;
    Decimal DuelExtraDamageFactor = 1;

    RECORD(EggInfo, FIELD_AS(State, "state"));
};

} // namespace Eggs
