#pragma once

#include "framework/Prelude.h"

namespace Eggs {

// What is saved of one of the player's eggs.
struct EggState {
    static constexpr int MaxStars = 12;

    void Unlock(int leftShards)
    {
        shards = leftShards;
        isUnlocked = true;
        level = 1;
        exp = 0;
    }

    int id = 0;
    bool isUnlocked = false;
    int shards = 0;
    int stars = 0;
    int level = 0;
    std::int64_t exp = 0;

    RECORD(EggState, FIELD(id), FIELD(isUnlocked), FIELD(shards), FIELD(stars), FIELD(level), FIELD(exp));
};

} // namespace Eggs
