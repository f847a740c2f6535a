/*
 * On each tick, queues the features whose condition has come to hold, then opens a pop-up for each
 * one that asks for the current game state. The others stay in _waitingQueue for a tick in their
 * state.
 */
#include "ui/featureunlock/FeatureUnlockService.h"

#include "framework/startup/GameManager.h"
#include "framework/time/WorldTimeSignals.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/featureunlock/view/FeatureUnlockPopUp.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace KGInfrastructure {

void FeatureUnlockService::Initialize()
{
    Subscribe<TickSignal>(&FeatureUnlockService::Tick);
    Subscribe<WorldsScreenOpenedSignal>(&FeatureUnlockService::OnWorldsScreenOpened);
}

void FeatureUnlockService::Tick()
{
    if (!Player())
        return;

    QueueNewlyUnlocked();
    // The exchange empties the queue before a pop-up opens, so the loop runs over a list of its
    // own.
    for (const std::string& name : std::exchange(_waitingQueue[GameManager::Instance().GameState], {}))
        _popUpService->Open<FeatureUnlockPopUp>(_featureUnlocks.At(name));
}

void FeatureUnlockService::QueueNewlyUnlocked()
{
    std::vector<std::string>& seen = Data().AlreadySeenFeatures;
    for (const auto& [name, feature] : _featureUnlocks) {
        const auto isIn = [&name](const auto& names) { return std::ranges::find(names, name) != names.end(); };
        if (isIn(seen) || isIn(Configuration.blackList) || !IsConditionMet(feature.Condition))
            continue;
        // Recorded on queueing, not on showing, so that the next tick does not queue it again.
        seen.push_back(name);
        _waitingQueue[feature.State].push_back(name);
    }
}

} // namespace KGInfrastructure
