#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "ui/featureunlock/FeatureUnlockData.h"
#include "ui/featureunlock/FeatureUnlockNamespace.h"

namespace KGInfrastructure {

class PopUpService;

struct FeatureUnlockConfiguration : Configuration {
    // The features that are never announced.
    std::vector<std::string> blackList;

    RECORD(FeatureUnlockConfiguration, REMOTE_FIELD_AS(blackList, "BlackList"));
};

// Announces each feature once per player: when its condition first holds, or as soon after that as the game is in the
// state that the feature asks for. Features register on PlayerLoggedInSignal:
//
//     _featureUnlockService->Register({.Name = "Store", .Description = ..., .Sprite = ..., .Condition = ...});
class FeatureUnlockService : public KGService<FeatureUnlockConfiguration, FeatureUnlockNamespace> {
public:
    void Initialize() override;

    // In place of an earlier one of that name.
    void Register(const FeatureUnlockData& data) { _featureUnlocks[data.Name] = data; }

private:
    void Tick();
    void OnWorldsScreenOpened() { _waitingQueue.clear(); }
    void QueueNewlyUnlocked();

    Injected<PopUpService> _popUpService{this};
    OrderedMap<std::string, FeatureUnlockData> _featureUnlocks;
    OrderedMap<KGGameState, std::vector<std::string>> _waitingQueue;
};

} // namespace KGInfrastructure
