#pragma once

#include "framework/services/KGService.h"
#include "player/worlds/WorldsConfiguration.h"
#include "player/worlds/WorldsSignals.h"

#include <optional>
#include <vector>

namespace Clans {
class ClanService;
}

namespace KGInfrastructure {

class NotificationService;
class OfflineBufferService;
class PopUpService;
class ScreenService;
class UserService;
class WorldTimeService;
class WorldsView;
struct PlayerMetadata;
struct WorldPlayersData;

// An account has at most one player on each world. This service runs the screen on which a world is chosen, loads or
// creates the player there, and raises PlayerLoggedInSignal. It then keeps the public summaries of the world's players.
class WorldsService : public KGService<WorldsConfiguration> {
public:
    explicit WorldsService(WorldsView& view);

    void Initialize() override;

    // Shows the worlds screen with the last played world selected. The current player has been saved and dropped.
    void Open();

    // Once the player's rewards have been shown, saves the player behind the loader, drops the record and the other
    // pop-ups, and opens the worlds screen.
    Task<> SwitchWorld();

    // None, and null, until the summaries have arrived and while they are being fetched anew. The second also attaches
    // the player's clan, and brings the own summary up to date.
    std::optional<std::vector<std::shared_ptr<PlayerMetadata>>> GetAllPlayersMetadata() const;
    std::shared_ptr<PlayerMetadata> GetPlayerMetadata(std::string_view hashUserId) const;

    // Null whenever GetAllPlayersMetadata gives none. A worker may look up its keys, which never change, but must leave
    // the summaries alone.
    std::shared_ptr<const WorldPlayersData> KnownPlayers() const;

    // The selected world's number, and after entry the current world's.
    int Server = 0;

private:
    void CountPopUp();
    void OpenWorldsList();
    void SelectWorld(const WorldTileSelectedSignalPayload& payload);
    const std::string* PlayerNameOn(int world) const;

    Task<> Load();
    Task<> EnterWorld();
    Task<bool> CreatePlayer(int server);
    Task<> StartPlay(int server);

    Task<> FetchWorldsPlayers();
    void ForgetPlayers();
    void RefreshFromRecord(PlayerMetadata& own) const;

    Injected<ScreenService> _screenService{this};
    Injected<UserService> _userService{this};
    Injected<WorldTimeService> _worldTimeService{this};
    Injected<NotificationService> _notificationService{this};
    Injected<OfflineBufferService> _offlineBufferService{this};
    Injected<Clans::ClanService> _clanService{this};
    Injected<PopUpService> _popUpService{this};
    Ref<WorldsView> _view;

    int _currentWorldSelectedNumber = 0;
    int _popUpsOpened = 0; // A pop-up that opens while the player is saved may grant what the save missed.
    std::shared_ptr<KGPlayer> _tempPlayer; // Loaded or created, and not yet current.
    bool _isUnreadable = false; // The stored record of the selected world can't be read.
    std::shared_ptr<WorldPlayersData> _worldPlayersData;
    CancellationSource _loading;
    CancellationSource _fetchingPlayers;
};

} // namespace KGInfrastructure
