#pragma once

#include "framework/Prelude.h"

namespace Duels {

// How far the player has come in the stage duels.
struct DuelProgressData {
    // Waves and stages count from 1. The difficulty counts from 0, and goes on past the last one that has a name.
    int Wave() const;
    int Stage() const;
    int Difficulty() const;
    int TotalPassedStages() const;

    // The shape of the ladder, from the duels' settings.
    int WavesPerStage() const;
    int StagesPerDifficult() const;
    int TotalLevelsPerDifficult() const;

    // The level of the next duel, from 1. Wave, stage and difficulty all follow from it.
    int Progress = 0;

    // A stage's last wave is won, and the stage must be completed before the next duel.
    bool IsWaitingForNextStage = false;

    RECORD(DuelProgressData, FIELD(Progress), FIELD(IsWaitingForNextStage));
};

} // namespace Duels
