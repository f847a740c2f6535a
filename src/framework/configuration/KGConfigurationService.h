#pragma once

#include "framework/Prelude.h"
#include "framework/services/IService.h"

namespace KGInfrastructure {

// Fetches the backend's document of overrides for the settings. Making the service starts the first download, which
// ends with ConfigurationDownloadedSignal.
class KGConfigurationService : public IKGService, public Owner {
public:
    explicit KGConfigurationService(KGHttpService& httpService);

    // Null until the first download has succeeded.
    const Json* GameConfiguration() const { return _document ? &*_document : nullptr; }

    // Throws without a document.
    std::int64_t ConfigVersion() const;

    // Downloads it again and raises nothing. An unreadable answer leaves the old document in place.
    Task<> RefreshConfiguration();

    // Set from the debug console, for a tester who wants to hold the game when a new configuration arrives. Nothing
    // honours them yet.
    bool pauseGameOnNewConfiguration = false;
    std::string pauseNS;

private:
    Task<> DownloadConfiguration();
    bool TryStore(const std::string& answer);

    KGHttpService& _httpService;
    std::optional<Json> _document;
};

} // namespace KGInfrastructure
