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
    return (std::max(Progress, 1) - 1) % Settings().WavesPerStage + 1;
}

int DuelProgressData::Stage() const
{
    return TotalPassedStages() % int(Settings().Stages.size()) + 1;
}

int DuelProgressData::Difficulty() const
{
    return TotalPassedStages() / int(Settings().Stages.size());
}

int DuelProgressData::TotalPassedStages() const
{
    return (std::max(Progress, 1) - 1) / Settings().WavesPerStage;
}

} // namespace Duels
