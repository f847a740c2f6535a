#pragma once

#include "framework/Prelude.h"

namespace Duels {

// The combat stats of one side of a duel, which all its eggs share. Chances are in percent.
struct DuelOwnerData {
    double Health = 0;
    double Damage = 0;
    double DoubleDamageChance = 0;
    double TripleDamageChance = 0;
    double DodgeChance = 0;

    RECORD(DuelOwnerData, FIELD(Health), FIELD(Damage), FIELD(DoubleDamageChance), FIELD(TripleDamageChance),
        FIELD(DodgeChance));
};

} // namespace Duels
