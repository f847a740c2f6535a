/*
 * Derives wave, stage and difficulty from Progress by integer arithmetic on each call, so they
 * follow any change of the settings' ladder.
 */
#include "duels/DuelProgressData.h"

#include "duels/DuelsService.h"

#include <algorithm>

namespace Duels {
namespace {

const DuelsConfiguration& Settings()
{
    return ServiceLocator::Get<DuelsService>().Configuration;
}

} // namespace

int DuelProgressData::Wave() const
{
    // A Progress of 0 counts as 1. With 10 waves, level 10 is wave 10 and level 11 is wave 1.
    return (std::max(Progress, 1) - 1) % WavesPerStage() + 1;
}

int DuelProgressData::Stage() const
{
    // With 5 stages, 5 passed ones lead to stage 1 again, one difficulty up.
    return TotalPassedStages() % StagesPerDifficult() + 1;
}

int DuelProgressData::Difficulty() const
{
    return (std::max(Progress, 1) - 1) / TotalLevelsPerDifficult();
}

int DuelProgressData::TotalPassedStages() const
{
    return (std::max(Progress, 1) - 1) / WavesPerStage();
}

int DuelProgressData::WavesPerStage() const
{
    return Settings().WavesPerStage;
}

int DuelProgressData::StagesPerDifficult() const
{
    return int(Settings().Stages.size());
}

int DuelProgressData::TotalLevelsPerDifficult() const
{
    return WavesPerStage() * StagesPerDifficult();
}

} // namespace Duels
