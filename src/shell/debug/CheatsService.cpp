/*
 * Ties an empty handler to the signal of a successful save at start-up.
 */
#include "shell/debug/CheatsService.h"

#include "player/PlayerSignals.h"

namespace Cheats {

void CheatsService::Initialize()
{
    Subscribe<DataSavedSuccessfullySignal>(&CheatsService::OnDataSaved);
}

} // namespace Cheats
