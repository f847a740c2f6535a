#include "duels/DuelsConfiguration.h"

#include <stdexcept>

namespace Duels {

void DuelsConfiguration::Parse()
{
    if (Stages.empty() || Difficulties.empty() || WavesPerStage < 1)
        throw std::invalid_argument("There must be at least one stage, one difficulty and one wave");
    ValidateFormulas();
}

} // namespace Duels
