#pragma once

#include "framework/configuration/KGConfigurationService.h"
#include "framework/http/KGHttpService.h"
#include "framework/logging/KGLogService.h"
#include "framework/random/KGRandomService.h"
#include "framework/services/KGService.h"
#include "player/saving/KGPlayerService.h"

namespace KGInfrastructure {

// Owns the core services and the table of all services, and takes the features' services through their life.
//
// Making it starts the download of the configuration. When that arrives, each service in turn gets its collaborators
// and its remote settings and is initialized; GameLoadedSignal follows once every blocker is ready. A service that
// fails stops the start there.
class KGServicesInstaller : public Owner {
public:
    explicit KGServicesInstaller(std::string_view serverUrl);
    ~KGServicesInstaller() override;

    // Publishes the table, with these services in this order after the core ones.
    void Initialize(const std::vector<KGServiceBase*>& services);

    // Raises SessionEndedSignal, once. It is apart from Deinitialize so that the last posts have frames to get out in.
    void EndSession();
    void Deinitialize();

    void InjectGameServices(ServiceClient* client) const;

private:
    void OnConfigurationDownloaded();
    Task<> InstallServices();
    void Install(KGServiceBase& service);
    Task<> OnMidSessionUpdate();
    void ReleaseServices();
    void DeinitializeServices();

    KGServiceLocator _serviceLocator;
    KGLogService _logService;
    KGHttpService _httpService;
    KGConfigurationService _configurationService{_httpService};
    KGRandomService _randomService;
    KGPlayerService _playerService{_httpService, _configurationService};
    std::vector<KGServiceBase*> _services; // The features', in the table's order.
    bool _sessionHasEnded = false;
};

} // namespace KGInfrastructure
