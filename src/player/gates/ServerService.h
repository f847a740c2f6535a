#pragma once

#include "framework/http/KGHttpRequest.h"
#include "framework/services/KGService.h"

namespace Social {
class SocialService;
}

namespace KGInfrastructure {

class PopUpService;
class ProfileNamespace;

struct ServerConfiguration : Configuration {
    int serverStatusListenerInterval = 0; // Seconds.
    bool underMaintenance = false; // Not read: the backend answers for each world.

    RECORD(ServerConfiguration, REMOTE_FIELD_AS(serverStatusListenerInterval, "ServerStatusListenerInterval"),
        REMOTE_FIELD_AS(underMaintenance, "UnderMaintenance"));
};

// Asks whether a world is open, and puts up the maintenance notice when it is being worked on. Its listener runs from
// the start and asks only while a player is in a world.
class ServerService : public KGService<ServerConfiguration, ProfileNamespace> {
public:
    void Initialize() override;
    void Deinitialize() override;

    // Gives the backend's word: "online", "full" or "maintenance".
    Task<std::string> CheckServerStatus(int server);

    // Checks the current player's world at intervals until it is under maintenance. Replaces a running listener.
    void StartListener();

private:
    Task<> Listen();

    Injected<PopUpService> _popUpService{this};
    Injected<Social::SocialService> _socialService{this};
    Task<> _listener;
};

// Never sent: damage to the world boss is added as a live-ops score.
struct AttackServerBossRequestPayload {
    std::string UserId;
    int Server = 0;
    std::string PlayerName;
    std::int64_t TotalDamage = 0;

    RECORD(AttackServerBossRequestPayload, FIELD(UserId), FIELD(Server), FIELD(PlayerName), FIELD(TotalDamage));
};
using AttackServerBossRequest = KGHttpRequest<RequestID::AttackServerBoss, AttackServerBossRequestPayload>;

} // namespace KGInfrastructure
