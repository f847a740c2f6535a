#pragma once

#include "framework/services/IService.h"
#include "player/PlayerSignals.h"
#include "player/record/KGPlayer.h"

namespace KGInfrastructure {

// Holds the current player's record, broadcasts it when it becomes current, and saves it.
//
// Features ask for a save with ReplicateStateToBackendSignal. One save is on its way at a time, and is posted again
// until the backend accepts it; whatever is asked for meanwhile leads to one more. While a save is held up, the
// newest state is kept in the offline buffer, so that closing the game loses nothing.
class KGPlayerService : public IKGService, public Owner {
public:
    KGPlayerService(KGHttpService& httpService, KGConfigurationService& configurationService);
    ~KGPlayerService() override { EndLife(); }

    void Initialize();
    void Deinitialize();

    // Never waits.
    void Save(const std::string& source);

    // Ends when the backend has the record as it is now, or at once when there is nothing to save.
    Task<> AsyncSave(std::string source);

    // A partition that fails is logged, and the others still broadcast.
    void InvokeAllPlayerData();

    // Null until a world is entered, and between worlds.
    std::shared_ptr<KGPlayer> Player;

private:
    void OnGoToBackground();
    void OnGameClosed();

    Task<> RunSaveJob(std::string source);
    Task<std::string> PostSnapshot(std::string source);
    bool HasPlayerOnWorld() const;
    std::string TakeSnapshot();
    void KeepOfflineCopy();
    void CheckConfigurationVersion(std::string_view answer) const;

    KGHttpService& _httpService;
    KGConfigurationService& _configurationService;
    CancellationSource _posting;
    std::int64_t _lastSavedJobFrame = 0;
    bool _isSaving = false;
    bool _isDataDirty = false;
    bool _isOfflineCopyStale = false;
};

} // namespace KGInfrastructure
